#include "stats/ReportFormat.h"

#include "callsign/DxccEntity.h"
#include "logdb/OleDate.h"

#include <array>
#include <cmath>

QString PadRight(const QString& text, int width, int precision) {
    QString out = precision >= 0 ? text.left(precision) : text;
    if (out.size() < width)
        out += QString(width - out.size(), QLatin1Char(' '));
    return out;
}

QString PadLeft(const QString& text, int width, int precision) {
    QString out = precision >= 0 ? text.left(precision) : text;
    if (out.size() < width)
        out.prepend(QString(width - out.size(), QLatin1Char(' ')));
    return out;
}

QString Number(qint64 value, int width) {
    return PadLeft(QString::number(value), width);
}

namespace {

const QDate kOleEpoch(1899, 12, 30);
constexpr qint64 kMsecsPerDay = 86400000;

// The day and the milliseconds into it of a stored moment, as DateTimeFromOleDate reads them,
// without making a QDateTime (the reports format hundreds of thousands of them).
bool SplitOleDate(double days, QDate* date, qint64* msecs) {
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return false;
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * double(kMsecsPerDay));
    qint64 dayCount = qint64(whole);
    if (ms >= kMsecsPerDay) {
        ms -= kMsecsPerDay;
        dayCount += 1;
    }
    *date = kOleEpoch.addDays(dayCount);
    *msecs = ms;
    return true;
}

void PutTwoDigits(QChar* out, int value) {
    out[0] = QLatin1Char(char('0' + value / 10));
    out[1] = QLatin1Char(char('0' + value % 10));
}

} // namespace

QString QsoDateText(double oleDate) {
    QDate date;
    qint64 msecs = 0;
    if (!SplitOleDate(oleDate, &date, &msecs) || date.year() < 1000 || date.year() > 9999)
        return DateTimeFromOleDate(oleDate).date().toString(QStringLiteral("dd-MM-yyyy"));
    QString text(10, QLatin1Char('-'));
    QChar* out = text.data();
    PutTwoDigits(out, date.day());
    PutTwoDigits(out + 3, date.month());
    PutTwoDigits(out + 6, date.year() / 100);
    PutTwoDigits(out + 8, date.year() % 100);
    return text;
}

QString QsoTimeText(double oleDate) {
    QDate date;
    qint64 msecs = 0;
    if (!SplitOleDate(oleDate, &date, &msecs))
        return DateTimeFromOleDate(oleDate).time().toString(QStringLiteral("HH:mm"));
    QString text(5, QLatin1Char(':'));
    PutTwoDigits(text.data(), int(msecs / 3600000));
    PutTwoDigits(text.data() + 3, int(msecs / 60000 % 60));
    return text;
}

const QString& EntityNameText(int row) {
    static const std::array<QString, kEntityCount> names = [] {
        std::array<QString, kEntityCount> list;
        for (int r = 0; r < kEntityCount; ++r)
            list[size_t(r)] = EntityName(r);
        return list;
    }();
    return names[size_t(IsEntityRow(row) ? row : 0)];
}
