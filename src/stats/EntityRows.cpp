/*
 * Small queries on one entity's counters, plus a test of whether there is any QSO to report on.
 */
#include "stats/EntityRows.h"

#include "stats/CDreloDoc.h"

// Inclusive cell range, for example 0..98 for all modes and bands. Any counter of at least 1
// answers true.
bool AnyWorked(const EntityStats& stats, int firstCell, int lastCell) {
    for (int cell = firstCell; cell <= lastCell; ++cell)
        if (stats.counters[size_t(cell)] >= 1)
            return true;
    return false;
}

bool AnyConfirmed(const EntityStats& stats, int firstCell, int lastCell) {
    // Confirmed counters sit 100 after their worked counters, so cells 22..32 become 122..132.
    return AnyWorked(stats, firstCell + kStatsConfirmedOffset, lastCell + kStatsConfirmedOffset);
}

bool WorkedOnBand(const EntityStats& stats, int band) {
    for (int mode = 0; mode < kStatsModeCount; ++mode)
        if (stats.Worked(mode, band) >= 1)
            return true;
    return false;
}

bool ConfirmedOnBand(const EntityStats& stats, int band) {
    for (int mode = 0; mode < kStatsModeCount; ++mode)
        if (stats.Confirmed(mode, band) >= 1)
            return true;
    return false;
}

bool LogbookIsEmpty(CDreloDoc& doc) {
    // A missing record set counts as empty as well as a closed logbook.
    return !doc.IsOpen() || !doc.QsoSet() || doc.QsoSet()->GetRecordCount() == 0;
}
