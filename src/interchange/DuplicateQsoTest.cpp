#include "interchange/DuplicateQsoTest.h"

#include "logdb/DaoDatabase.h"
#include "logdb/OleDate.h"

#include <QDateTime>
#include <sqlite3.h>

namespace {

qint64 MinuteOf(double date) {
    const QDateTime when = DateTimeFromOleDate(date);
    return when.date().toJulianDay() * 1440 + when.time().hour() * 60 + when.time().minute();
}

// Widen the date range by this much (about 86 ms) on each side, so that a stored value a rounding
// step outside the minute is still looked at; the minute itself is then compared exactly.
constexpr double kMargin = 1e-6;

// The stored call may carry trailing blanks up to the column's width.
constexpr int kCallWidth = 12;

QByteArray Query() {
    QByteArray in;
    for (int i = 0; i <= kCallWidth; ++i)
        in += (i ? ", ?" : "?") + QByteArray::number(i + 3);
    return "SELECT Date, Call FROM logbook WHERE Call IN (" + in + ") AND Date >= ?1 AND Date <= ?2";
}

} // namespace

DuplicateAnswer FindDuplicateQso(DaoDatabase& db, double date, const QString& call, QString* error) {
    const QDateTime when = DateTimeFromOleDate(date);
    const QDateTime minute(when.date(), QTime(when.time().hour(), when.time().minute()), Qt::UTC);
    // Before 1899-12-30 the engine's day fraction counts backwards, so the ends may swap.
    const double a = OleDateFromDateTime(minute);
    const double b = OleDateFromDateTime(minute.addSecs(60));
    SqliteStatement* stmt = db.Cached(Query());
    if (!stmt) {
        *error = db.LastError();
        return DuplicateAnswer::ReadFailed;
    }
    stmt->BindDouble(1, qMin(a, b) - kMargin);
    stmt->BindDouble(2, qMax(a, b) + kMargin);
    // The column compares without regard to case; the exact comparison is made below.
    QString padded = call;
    for (int i = 0; i <= kCallWidth; ++i, padded += u' ')
        stmt->BindText(i + 3, padded);
    const qint64 target = MinuteOf(date);
    int rc;
    while ((rc = stmt->Step()) == SQLITE_ROW) {
        if (MinuteOf(stmt->ColumnDouble(0)) != target)
            continue;
        QString stored = stmt->ColumnText(1);
        qsizetype n = stored.size();
        while (n > 0 && stored.at(n - 1) == u' ')
            --n;
        if (QStringView(stored).left(n) == call) {
            stmt->Reset();
            return DuplicateAnswer::Yes;
        }
    }
    if (rc != SQLITE_DONE)
        *error = db.LastError();
    stmt->Reset();
    return rc == SQLITE_DONE ? DuplicateAnswer::No : DuplicateAnswer::ReadFailed;
}
