#include "stats/ReportFormat.h"

#include "logdb/OleDate.h"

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

QString QsoDateText(double oleDate) {
    return DateTimeFromOleDate(oleDate).date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString QsoTimeText(double oleDate) {
    return DateTimeFromOleDate(oleDate).time().toString(QStringLiteral("HH:mm"));
}
