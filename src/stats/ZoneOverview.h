#pragma once
#include "stats/EntityStats.h"

#include <QString>
#include <QStringList>
#include <array>

class CDreloDoc;

// "Zones Worked/Confirmed by band": per band and CQ zone 1..40 a blank (never worked), "W"
// (worked) or "C" (confirmed), counted from the QSOs themselves.
struct ZoneOverview {
    static constexpr int kZones = 40;
    std::array<std::array<char, kZones>, kStatsBandCount> cells;

    ZoneOverview() {
        for (auto& band : cells)
            band.fill(' ');
    }
    char Cell(int band, int zone) const { return cells[size_t(band)][size_t(zone - 1)]; }
    // The dialog's text of a band row: each zone's character followed by a tab.
    QString RowText(int band) const;
    // The grid as drelo-cli writes it: a title line with the zone numbers, then one line per
    // band ("160", the 40 cells), tab-separated.
    QStringList GridLines() const;
};

// Walks every QSO of the logbook in table order with the status progress "Reading all records".
// False for an empty logbook, which has nothing to show.
bool CountZones(CDreloDoc& doc, ZoneOverview* overview);
