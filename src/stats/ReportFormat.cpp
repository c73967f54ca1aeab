/*
 * Fixed-width text helpers for the reports: padding, numbers, and dates and times from stored day
 * counts. The Append variants write into an existing line instead of building temporaries. Dates
 * are split straight from the stored double, with DateTimeFromOleDate as the fallback for values
 * outside the handled range.
 */
#include "stats/ReportFormat.h"

#include "callsign/DxccEntity.h"
#include "logdb/OleDate.h"

#include <array>
#include <cmath>

QString PadRight(const QString& text, int width, int precision) {
    // The cut comes first (negative precision means none), then the padding; text wider than
    // `width` is kept whole, so PadRight("abc", 5) gives "abc  " and PadRight("abcdef", 3) stays
    // "abcdef".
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

// Day 0 of the stored day count.
const QDate kOleEpoch(1899, 12, 30);
constexpr qint64 kMsecsPerDay = 86400000;

// The day and the milliseconds into it of a stored moment, as DateTimeFromOleDate reads them,
// without making a QDateTime (the reports format hundreds of thousands of them).
bool SplitOleDate(double days, QDate* date, qint64* msecs) {
    // Non-finite values, or values beyond 3e6 days either way, are refused, so the callers fall
    // back to DateTimeFromOleDate and addDays and llround stay in range.
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return false;
    const double whole = std::trunc(days);
    // The time of day is the fraction's size even for negative values: -1.25 gives day -1 and 0.25
    // * 86400000 = 21600000 ms, which is 06:00.
    qint64 ms = std::llround(std::fabs(days - whole) * double(kMsecsPerDay));
    qint64 dayCount = qint64(whole);
    // Rounding can reach a whole day (a fraction within half a millisecond of 1), which is carried
    // into the next day at 00:00.
    if (ms >= kMsecsPerDay) {
        ms -= kMsecsPerDay;
        dayCount += 1;
    }
    *date = kOleEpoch.addDays(dayCount);
    *msecs = ms;
    return true;
}

// Only a value in 0..99 gives two digits.
void PutTwoDigits(QChar* out, int value) {
    out[0] = QLatin1Char(char('0' + value / 10));
    out[1] = QLatin1Char(char('0' + value % 10));
}

} // namespace

void AppendQsoDate(QString& line, double oleDate) {
    QDate date;
    qint64 msecs = 0;
    // A year outside 1000..9999 would not fit four digits, so it takes the fallback along with
    // refused values.
    if (!SplitOleDate(oleDate, &date, &msecs) || date.year() < 1000 || date.year() > 9999) {
        line += DateTimeFromOleDate(oleDate).date().toString(QStringLiteral("dd-MM-yyyy"));
        return;
    }
    const qsizetype at = line.size();
    // Filling with '-' puts the separators at positions 2 and 5 ahead of time; the digit pairs are
    // written around them as dd-MM-yyyy.
    line.resize(at + 10, QLatin1Char('-'));
    QChar* out = line.data() + at;
    PutTwoDigits(out, date.day());
    PutTwoDigits(out + 3, date.month());
    // The year is written as two pairs: year 1234 gives "12" then "34".
    PutTwoDigits(out + 6, date.year() / 100);
    PutTwoDigits(out + 8, date.year() % 100);
}

void AppendQsoTime(QString& line, double oleDate) {
    QDate date;
    qint64 msecs = 0;
    if (!SplitOleDate(oleDate, &date, &msecs)) {
        line += DateTimeFromOleDate(oleDate).time().toString(QStringLiteral("HH:mm"));
        return;
    }
    const qsizetype at = line.size();
    line.resize(at + 5, QLatin1Char(':'));
    // Seconds are dropped, not rounded: 45000000 ms gives hour 12 and 750 % 60 = 30 minutes, shown
    // as "12:30".
    PutTwoDigits(line.data() + at, int(msecs / 3600000));
    PutTwoDigits(line.data() + at + 3, int(msecs / 60000 % 60));
}

QString QsoDateText(double oleDate) {
    QString text;
    text.reserve(10);
    AppendQsoDate(text, oleDate);
    return text;
}

QString QsoTimeText(double oleDate) {
    QString text;
    text.reserve(5);
    AppendQsoTime(text, oleDate);
    return text;
}

QStringView WithoutTrailingBlanks(QStringView text) {
    // Only spaces are trimmed. The returned view points into `text`, so it must not outlive the
    // string it came from.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.first(end);
}

const QString& EntityNameText(int row) {
    static const std::array<QString, kEntityCount> names = [] {
        std::array<QString, kEntityCount> list;
        for (int r = 0; r < kEntityCount; ++r)
            list[size_t(r)] = EntityName(r);
        return list;
    }();
    // A row that is not an entity row gets row 0's name.
    return names[size_t(IsEntityRow(row) ? row : 0)];
}

void AppendPadRight(QString& line, QStringView text, int width, int precision) {
    // The text is cut only when precision is not negative and the text is longer than it.
    const QStringView shown = precision >= 0 && text.size() > precision ? text.left(precision) : text;
    line += shown;
    for (qsizetype i = shown.size(); i < width; ++i)
        line += QLatin1Char(' ');
}

void AppendPadLeft(QString& line, QStringView text, int width, int precision) {
    const QStringView shown = precision >= 0 && text.size() > precision ? text.left(precision) : text;
    for (qsizetype i = shown.size(); i < width; ++i)
        line += QLatin1Char(' ');
    line += shown;
}

void AppendNumber(QString& line, qint64 value, int width) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic handles the most negative qint64 too, since 0 minus the
    // value wraps to its magnitude.
    quint64 v = negative ? quint64(0) - quint64(value) : quint64(value);
    // Digits are collected lowest first and written back in reverse. The do-while makes 0 yield
    // "0".
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        digits[n++] = '-';
    // The padding counts the sign: -42 in width 4 gives " -42".
    for (int i = n; i < width; ++i)
        line += QLatin1Char(' ');
    while (n)
        line += QLatin1Char(digits[--n]);
}
