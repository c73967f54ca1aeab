#include "logdb/OleDate.h"

#include <cmath>

namespace {
const QDate kOleEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
} // namespace

double OleDateFromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return 0;
    const QDateTime utc = dateTime.toUTC();
    const double days = double(kOleEpoch.daysTo(utc.date()));
    const double fraction = utc.time().msecsSinceStartOfDay() / kMsecsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DateTimeFromOleDate(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return QDateTime(kOleEpoch, QTime(0, 0), Qt::UTC);
    const double whole = std::trunc(days);
    qint64 msecs = qint64(std::llround(std::fabs(days - whole) * kMsecsPerDay));
    qint64 dayCount = qint64(whole);
    if (msecs >= qint64(kMsecsPerDay)) {
        msecs -= qint64(kMsecsPerDay);
        dayCount += 1;
    }
    return QDateTime(kOleEpoch.addDays(dayCount), QTime::fromMSecsSinceStartOfDay(int(msecs)), Qt::UTC);
}
