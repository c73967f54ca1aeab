/*
 * Maps U.S. state abbreviations to consecutive entity rows and lets a callbook's state narrow an
 * entity that already resolved to a state row. The table is built once, on the first lookup.
 */
#include "callbook/UsStateRows.h"

#include "callsign/DxccEntity.h"

#include <QHash>

int UsStateRow(const QString& abbreviation) {
    // Rows run from kFirstUsState in listed order, so moving a state in the list moves every state
    // after it.
    static const QHash<QString, int> rows = [] {
        const char* const order[] = {"CT", "ME", "MA", "NH", "RI", "VT", "NJ", "NY", "DE", "DC", "PA", "AL",
                                     "FL", "GA", "KY", "NC", "SC", "TN", "VA", "AR", "LA", "MS", "NM", "OK",
                                     "TX", "CA", "AZ", "ID", "MT", "NV", "OR", "UT", "WA", "WY", "MI", "OH",
                                     "WV", "IL", "IN", "WI", "CO", "IA", "KS", "MN", "MO", "NE", "ND", "SD"};
        QHash<QString, int> table;
        int row = kFirstUsState;
        for (const char* state : order) {
            table.insert(QLatin1String(state), row);
            // Maryland shares the row of the District of Columbia.
            if (QLatin1String(state) == QLatin1String("DC"))
                table.insert(QStringLiteral("MD"), row);
            ++row;
        }
        return table;
    }();
    // Trims and upper-cases, so " ny" finds NY; unknown text gives -1.
    return rows.value(abbreviation.trimmed().toUpper(), -1);
}

int EntityWithState(int entity, const QString& state) {
    // Entities outside the state rows are returned unchanged; an unknown state keeps the resolved
    // row.
    if (entity < kFirstUsState || entity > kLastUsState)
        return entity;
    const int row = UsStateRow(state);
    return row >= 0 ? row : entity;
}
