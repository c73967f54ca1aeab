#include "logging/UtcCorrection.h"

UtcMoment CorrectedUtcMoment(const QDateTime& localNow, int offsetHours, int offsetMinutes) {
    // Plain clock arithmetic on the wall-clock reading, free of time-zone rules.
    const QDateTime wall(localNow.date(), localNow.time(), Qt::UTC);
    const QDateTime forDate = wall.addSecs(qint64(offsetHours) * 3600);
    const QDateTime forTime = forDate.addSecs(qint64(offsetMinutes) * 60);
    const QTime t = forTime.time();
    return {forDate.date(), QTime(t.hour(), t.minute())};
}
