#include "interchange/DuplicateQsoTest.h"

#include "logdb/CDreloDbSet.h"
#include "logdb/OleDate.h"

namespace {

qint64 MinuteOf(double date) {
    const QDateTime when = DateTimeFromOleDate(date);
    return when.date().toJulianDay() * 1440 + when.time().hour() * 60 + when.time().minute();
}

// Start the seek this far (about 86 ms) before the minute, so that a stored value a rounding step
// below it is still seen.
constexpr double kSeekMargin = 1e-6;

} // namespace

bool IsDuplicateQso(CDreloDbSet& set, double date, const QString& call) {
    const qint64 target = MinuteOf(date);
    if (!set.Seek(QStringLiteral(">="), {date - kSeekMargin}))
        return false;
    for (; set.HasCurrent(); set.MoveNext()) {
        const qint64 minute = MinuteOf(set.m.Date);
        if (minute < target)
            continue;
        if (minute > target)
            return false;
        qsizetype n = set.m.Call.size();
        while (n > 0 && set.m.Call.at(n - 1) == u' ')
            --n;
        if (QStringView(set.m.Call).left(n) == call)
            return true;
    }
    return false;
}
