#include "callsign/DxccEntity.h"

// Placeholder names until the real entity table is merged.
QString EntityName(int row) {
    if (row <= 0 || row >= kEntityCount)
        return QStringLiteral("-");
    return QStringLiteral("Entity %1").arg(row, 3, 10, QLatin1Char('0'));
}
