#pragma once
#include "stats/EntityStats.h"

#include <QString>
#include <array>
#include <vector>

class CDreloDoc;

// The three worked/confirmed grids: how many entities (U.S. states, Canadian provinces) are
// worked and confirmed per band and mode, per mode, per band and at all, from the statistics.
enum class GridKind { Dxcc, UsaStates, CanadaProvinces };

struct WorkedConfirmed {
    int worked = 0;
    int confirmed = 0;
    QString Text() const { return QStringLiteral("%1/%2").arg(worked).arg(confirmed); }
};

struct DxccGridCounts {
    std::array<std::array<WorkedConfirmed, kStatsBandCount>, kStatsModeCount> cells{}; // [mode][band]
    std::array<WorkedConfirmed, kStatsModeCount> modeTotals{};
    std::array<WorkedConfirmed, kStatsBandCount> bandTotals{};
    WorkedConfirmed mixed;
    long totalQsos = 0;
    int maximum = 0;
};

struct GridInfo {
    const char* dialogTitle; // "Dxcc"
    const char* titleLine;   // "Countries Worked/Confirmed by band and mode"
    const char* maxLabel;    // "Max Countries"
};
const GridInfo& GridInfoOf(GridKind kind);

// The entity rows a grid counts: the DXCC entities of today (rows 1..398 without the state and
// province rows), Alaska, Hawaii and the 48 state rows, or the 13 province rows.
std::vector<int> GridRows(GridKind kind);

DxccGridCounts CountGrid(CDreloDoc& doc, GridKind kind);
