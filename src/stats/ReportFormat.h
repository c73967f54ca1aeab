#pragma once
#include <QString>
#include <QStringView>

// printf-like pieces of the fixed-layout report lines, on QStrings: field widths and
// precisions count characters.

// "%-W.Ps": cut to `precision` characters (when >= 0), then padded with blanks on the right to
// `width`.
QString PadRight(const QString& text, int width, int precision = -1);
// "%W.Ps": the same, padded on the left.
QString PadLeft(const QString& text, int width, int precision = -1);
// "%Wd".
QString Number(qint64 value, int width);

// The same pieces appended to a line being built, for reports of many lines.
void AppendPadRight(QString& line, QStringView text, int width, int precision = -1);
void AppendPadLeft(QString& line, QStringView text, int width, int precision = -1);
void AppendNumber(QString& line, qint64 value, int width);
void AppendQsoDate(QString& line, double oleDate);
void AppendQsoTime(QString& line, double oleDate);

// A stored QSO moment as the reports show it: "%d-%m-%Y" ("07-03-2021") and "%H:%M" ("14:05").
QString QsoDateText(double oleDate);
QString QsoTimeText(double oleDate);

// Text of a fixed-width column without its trailing blanks.
QStringView WithoutTrailingBlanks(QStringView text);

// The entity name of a row without trailing blanks (as EntityName), made once per row.
const QString& EntityNameText(int row);

// A string of `count` copies of `c` (the rule lines).
inline QString Rule(char c, int count) {
    return QString(count, QLatin1Char(c));
}
