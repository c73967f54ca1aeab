/*
 * Turns single fixed-column lines of Cabrillo or TR-log files into ContestQso values. Each parser
 * checks a prefix and a minimum length, reads its fields by column position and writes *qso only
 * when it returns true. The mode pointer changes only when the line names CW or a phone mode, so a
 * caller must pass the same variable for every line of a file. Dates and times go through
 * ParsedUtc; an invalid result marks the QSO as undated and does not reject the line. Cabrillo
 * takes its frequency from the line, while TR-log derives it from the band column.
 */
#include "interchange/ContestLogParser.h"

#include "callsign/Bands.h"
#include "callsign/Modes.h"

#include <QStringList>
#include <QTimeZone>

namespace {

QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// The call of a QSO line: its columns without blanks, in capitals, no wider than the columns
// (upper-casing may lengthen a text: a sharp s gives two letters).
QString UpperCall(const QString& columns) {
    // The final left() cuts the result to the width of the raw columns, 12 for Cabrillo and 11 for
    // TR-log, after trimming and upper-casing.
    return TrimmedRight(columns).trimmed().toUpper().left(columns.size());
}

bool AllDigits(const QString& text) {
    // Empty text does not count as digits, so CabrilloFrequencyText returns it unchanged.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Date and time are read apart, so that no clock change of the local zone can move or drop a
// moment: the log is in UTC.
QDateTime ParsedUtc(const QString& text, const QStringList& dateFormats, bool twoDigitYear) {
    const QString datePart = text.section(QLatin1Char(' '), 0, 0);
    const QString timePart = text.section(QLatin1Char(' '), 1).trimmed();
    // The "HH:mm" form is tried first and the packed "HHmm" form second; if neither parses, the
    // whole stamp is invalid.
    QTime time = QTime::fromString(timePart, QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(timePart, QStringLiteral("HHmm"));
    if (!time.isValid())
        return {};
    for (const QString& format : dateFormats) {
        QDate date = QDate::fromString(datePart, format);
        if (!date.isValid())
            continue;
        // Two-digit years are this century up to 49 and the last one from 50.
        if (twoDigitYear && date.year() < 1950)
            date = date.addYears(100);
        return QDateTime(date, time, QTimeZone::utc());
    }
    return {};
}

} // namespace

QString CabrilloFrequencyText(const QString& kilohertz) {
    const QString khz = kilohertz.trimmed();
    if (!AllDigits(khz) || khz.size() < 4)
        return khz.left(8);
    // "14025" gives "14" + "." + "025" + ".0" = "14.025.0", and "1830" gives "1.830.0". Non-digit
    // text and texts of fewer than 4 digits are returned trimmed, at most 8 characters.
    return khz.left(khz.size() - 3) + QLatin1Char('.') + khz.right(3) + QStringLiteral(".0");
}

bool ParseCabrilloLine(const QString& line, int* mode, ContestQso* qso) {
    if (!line.startsWith(QLatin1String("QSO:")) || line.size() < 61)
        return false;
    ContestQso q;
    q.freq = CabrilloFrequencyText(line.mid(5, 5));
    q.band = FrequencyToBand(q.freq);
    const QString mo = line.mid(11, 2);
    if (mo == QLatin1String("CW"))
        *mode = kModeCw;
    else if (mo == QLatin1String("PH"))
        *mode = kModeSsb;
    q.mode = *mode;
    // The time columns 25..28 get a colon inserted, so the "HH:mm" form of ParsedUtc matches.
    const QString stamp =
        line.mid(14, 10) + QLatin1Char(' ') + line.mid(25, 2) + QLatin1Char(':') + line.mid(27, 2);
    q.when = ParsedUtc(stamp, {QStringLiteral("yyyy-MM-dd")}, false);
    q.call = UpperCall(line.mid(55, 12));
    q.rcvd = line.mid(69, 3).trimmed();
    q.sent = line.mid(44, 3).trimmed();
    *qso = q;
    return true;
}

bool ParseTrLogLine(const QString& line, int* mode, ContestQso* qso) {
    static const QStringList bands = {QStringLiteral("160"), QStringLiteral(" 80"), QStringLiteral(" 40"),
                                      QStringLiteral(" 30"), QStringLiteral(" 20"), QStringLiteral(" 17"),
                                      QStringLiteral(" 15"), QStringLiteral(" 12"), QStringLiteral(" 10"),
                                      QStringLiteral("  6"), QStringLiteral("  2")};
    // The band column is compared with its leading blanks intact, so " 80" matches and "80 " does
    // not.
    if (line.size() < 52 || !bands.contains(line.left(3)))
        return false;
    ContestQso q;
    const QString mo = line.mid(3, 3);
    if (mo == QLatin1String("CW "))
        *mode = kModeCw;
    else if (mo == QLatin1String("SSB"))
        *mode = kModeSsb;
    q.mode = *mode;
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QString stamp = line.mid(7, 15);
    // Month names become two-digit numbers ("Mar" gives "03"), so the numeric dd-MM-yy formats
    // apply; "d-MM-yy" accepts a one-digit day left after trimming.
    for (int m = 0; m < 12; ++m)
        stamp.replace(QLatin1String(months[m]), QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0')));
    stamp = stamp.trimmed();
    q.when = ParsedUtc(stamp, {QStringLiteral("dd-MM-yy"), QStringLiteral("d-MM-yy")}, true);
    q.call = UpperCall(line.mid(29, 11));
    const QString band = line.left(3).trimmed();
    // TR-log lines carry no frequency, so a default one is taken from the band: SSB uses the phone
    // column and every other mode uses the CW column.
    q.freq = DefaultFrequency(band, *mode == kModeSsb ? FrequencyColumn::Phone : FrequencyColumn::Cw);
    q.band = FrequencyToBand(q.freq);
    q.rcvd = line.mid(44, 3).trimmed();
    q.sent = line.mid(49, 3).trimmed();
    *qso = q;
    return true;
}

bool ParseContestLine(ContestLogType type, const QString& line, int* mode, ContestQso* qso) {
    return type == ContestLogType::Cabrillo ? ParseCabrilloLine(line, mode, qso)
                                            : ParseTrLogLine(line, mode, qso);
}
