#pragma once

class WindowKindRegistry;

// The transceiver window and the "Get trx freq" command.
void RegisterRadioWindows(WindowKindRegistry& registry);
