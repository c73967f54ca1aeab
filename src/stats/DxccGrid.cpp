/*
 * Builds the worked/confirmed grids. GridRows picks the entity rows that a grid covers. CountGrid
 * then loads each row's counters through the document, one row at a time, and adds at most one per
 * entity to every cell, mode total, band total and overall total that the entity reaches. A
 * counter only tells whether an entity is worked or confirmed there, so an entity with 50 CW QSOs
 * on 20 m still adds 1. GridInfoOf supplies the fixed dialog texts for each kind.
 */
#include "stats/DxccGrid.h"

#include "callsign/DxccEntity.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"

namespace {

// Linear search by stored name that returns -1 when no row carries the name, in which case
// GridRows leaves that entity out of the USA grid.
int RowNamed(const char* name) {
    for (int row = 1; row < kEntityCount; ++row)
        if (EntityName(row) == QLatin1String(name))
            return row;
    return -1;
}

} // namespace

const GridInfo& GridInfoOf(GridKind kind) {
    // Indexed by the enum's value, so the entries must stay in the order Dxcc, UsaStates,
    // CanadaProvinces.
    static const GridInfo infos[] = {
        {"Dxcc", "Countries Worked/Confirmed by band and mode", "Max Countries"},
        {"Usa States", "USA States Worked/Confirmed by band and mode", "Max States"},
        {"Canada Provinces", "Canada Provinces Worked/Confirmed by band and mode", "Max Provinces"},
    };
    return infos[int(kind)];
}

std::vector<int> GridRows(GridKind kind) {
    std::vector<int> rows;
    switch (kind) {
    case GridKind::Dxcc:
        // State and province rows are skipped because their QSOs are already counted on their
        // country rows and would add a second entity.
        for (int row = 1; row <= kLastCurrentEntity; ++row)
            if (!IsStateOrProvinceRow(row))
                rows.push_back(row);
        break;
    case GridKind::UsaStates:
        for (const char* name : {"Alaska", "Hawaii"})
            if (int row = RowNamed(name); row > 0)
                rows.push_back(row);
        for (int row = kFirstUsState; row <= kLastUsState; ++row)
            rows.push_back(row);
        break;
    case GridKind::CanadaProvinces:
        for (int row = kFirstCanadianProvince; row <= kLastCanadianProvince; ++row)
            rows.push_back(row);
        break;
    }
    return rows;
}

DxccGridCounts CountGrid(CDreloDoc& doc, GridKind kind) {
    DxccGridCounts counts;
    const std::vector<int> rows = GridRows(kind);
    // The grid's maximum is the length of its row list, not the number of entities actually
    // worked.
    counts.maximum = int(rows.size());
    counts.totalQsos = doc.QsoSet() ? doc.QsoSet()->GetRecordCount() : 0;
    for (int row : rows) {
        // The document refills one shared buffer on each call, so the stats reference below must
        // be taken after this read and used only within this pass.
        doc.ReadEntityStats(row);
        const EntityStats& stats = doc.EntityStatsBuffer();
        // Per-entity flags, so a band counts once for the entity however many modes reached it: CW
        // and SSB on 20 m add 1 to the 20 m band total, not 2.
        std::array<bool, kStatsBandCount> bandWorked{}, bandConfirmed{};
        bool anyWorked = false, anyConfirmed = false;
        for (int mode = 0; mode < kStatsModeCount; ++mode) {
            bool modeWorked = false, modeConfirmed = false;
            for (int band = 0; band < kStatsBandCount; ++band) {
                const bool w = stats.Worked(mode, band) > 0;
                const bool c = stats.Confirmed(mode, band) > 0;
                counts.cells[size_t(mode)][size_t(band)].worked += w;
                counts.cells[size_t(mode)][size_t(band)].confirmed += c;
                modeWorked |= w;
                modeConfirmed |= c;
                bandWorked[size_t(band)] = bandWorked[size_t(band)] || w;
                bandConfirmed[size_t(band)] = bandConfirmed[size_t(band)] || c;
            }
            counts.modeTotals[size_t(mode)].worked += modeWorked;
            counts.modeTotals[size_t(mode)].confirmed += modeConfirmed;
            anyWorked |= modeWorked;
            anyConfirmed |= modeConfirmed;
        }
        for (int band = 0; band < kStatsBandCount; ++band) {
            counts.bandTotals[size_t(band)].worked += bandWorked[size_t(band)];
            counts.bandTotals[size_t(band)].confirmed += bandConfirmed[size_t(band)];
        }
        // The mixed total counts an entity once if any mode and band is worked or confirmed.
        counts.mixed.worked += anyWorked;
        counts.mixed.confirmed += anyConfirmed;
    }
    return counts;
}
