/*
 * Finds the aggregate country row for a state or province row from the stored entity names.
 */
#include "stats/EntityStats.h"

#include "callsign/DxccEntity.h"

#include <QString>

int StatsAggregateRow(int entity) {
    // Decided by the stored names, once for all rows.
    static const std::array<int, kStatsEntityCount> parents = [] {
        std::array<int, kStatsEntityCount> rows{};
        for (int row = 0; row < kStatsEntityCount; ++row) {
            const QString name = EntityName(row);
            rows[size_t(row)] = name.startsWith(QLatin1String("U.S.A."))    ? kEntityUsa
                                : name.startsWith(QLatin1String("Canada-")) ? kEntityCanada
                                                                            : -1;
        }
        return rows;
    }();
    // Out-of-range rows get -1, the same as rows without an aggregate.
    return entity >= 0 && entity < kStatsEntityCount ? parents[size_t(entity)] : -1;
}
