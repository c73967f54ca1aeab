#pragma once
#include "callsign/DxccEntity.h"
#include "stats/EntityStats.h"

class CDreloDoc;

// Which entity rows the DXCC counts look at. The U.S. state rows 331..378 and the Canadian
// province rows 52..64 are counted on their country rows 330 and 51 as well, so lists that count
// DXCC entities leave them out.
inline bool IsStateOrProvinceRow(int row) {
    return (row >= kFirstUsState && row <= kLastUsState) ||
           (row >= kFirstCanadianProvince && row <= kLastCanadianProvince);
}
// Rows 1..456 without the state and province rows.
inline bool IsCountedEntityRow(int row) {
    return row >= 1 && row < kEntityCount && !IsStateOrProvinceRow(row);
}

// Questions on one entity's counters (cell = mode * 11 + band).
bool AnyWorked(const EntityStats& stats, int firstCell, int lastCell);
bool AnyConfirmed(const EntityStats& stats, int firstCell, int lastCell);
bool WorkedOnBand(const EntityStats& stats, int band);
bool ConfirmedOnBand(const EntityStats& stats, int band);

// No QSO in the logbook (or no logbook open).
bool LogbookIsEmpty(CDreloDoc& doc);
