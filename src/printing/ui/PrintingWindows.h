#pragma once

class WindowKindRegistry;

// Printing in the logbook: File, Print and Print Preview of the entry form print the QSL cards
// or labels of the QSOs marked for them; the envelope window with its own menu and printing.
void RegisterPrintingWindows(WindowKindRegistry& registry);
