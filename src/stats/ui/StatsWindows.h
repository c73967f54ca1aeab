#pragma once

class WindowKindRegistry;

// The statistics windows and commands of the active logbook: the "Dxcc" menu (award grids, the
// award-credit list, the worked/confirmed window), the "Reports" menu (text reports, zones, QSO
// rate, club lists), the report, rate and list windows, "Rebuild dxcc stat" and "Check logbook".
void RegisterStatsWindows(WindowKindRegistry& registry);
