#pragma once

class WindowKindRegistry;

// The statistics commands of the active logbook: "Rebuild dxcc stat" and "Check logbook".
void RegisterStatsWindows(WindowKindRegistry& registry);
