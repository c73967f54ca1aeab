/*
 * Converts between the radios' frequency encodings, the log's dotted frequency text and spot
 * kilohertz. The reply decoders build a digit string, insert dots at positions counted from the
 * end, strip leading zeros and cut the result to eight characters. The spot side normalizes
 * kilohertz to one decimal, then pads digits to a command's fixed width.
 */
#include "radio/CatText.h"

#include <QRegularExpression>

namespace {
// Inserts at index, counted from the start; an index before the start inserts at the start.
void InsertAt(QString& text, qsizetype index, QChar c) {
    // Clamping keeps numbers of four digits or fewer from giving a negative index; the second dot
    // then lands at the start.
    text.insert(qMax<qsizetype>(0, index), c);
}

void TrimLeading(QString& text, const QString& characters) {
    qsizetype n = 0;
    while (n < text.size() && characters.contains(text[n]))
        ++n;
    text.remove(0, n);
}

// Longer than eight characters: the first eight without a trailing '.'.
void CutToEight(QString& text) {
    if (text.size() <= 8)
        return;
    text.truncate(8);
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
}
} // namespace

QString HundredHertzText(qint64 hundredsOfHertz) {
    QString text = QString::number(hundredsOfHertz);
    // For 141985: the dot at 5 gives "14198.5", then the dot at 2 gives "14.198.5".
    InsertAt(text, text.size() - 1, QLatin1Char('.'));
    InsertAt(text, text.size() - 5, QLatin1Char('.'));
    return text;
}

std::optional<QString> BcdFrequencyText(QByteArrayView fourBytes) {
    if (fourBytes.size() != 4)
        return std::nullopt;
    QString text;
    for (const char c : fourBytes) {
        const int byte = quint8(c);
        // Each nibble must be 0..9, otherwise the byte is not BCD.
        if ((byte >> 4) > 9 || (byte & 15) > 9)
            return std::nullopt;
        // With both nibbles at most 9, the hex form equals the two decimal digits: 01 41 95 00
        // gives "01419500".
        text += QString::asprintf("%2.2x", byte);
    }
    // Dropping the 10 Hz digit gives "0141950"; dots at 3 and 7 make "014.195.0"; the trim leaves
    // "14.195.0". For 144.3 MHz the same steps give "144.300.0", which CutToEight makes "144.300".
    text.remove(7, 1);
    InsertAt(text, 3, QLatin1Char('.'));
    InsertAt(text, 7, QLatin1Char('.'));
    // Dots are stripped along with zeros, so an all-zero frequency ends up empty and is refused.
    TrimLeading(text, QStringLiteral("0."));
    CutToEight(text);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> KenwoodFrequencyText(QByteArrayView reply) {
    if (reply.size() < 13 || QByteArrayView(reply.first(2)).compare("IF", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (qsizetype i = 2; i < 13; ++i) {
        if (reply[i] < '0' || reply[i] > '9')
            return std::nullopt;
    }
    // Eleven characters are "IF" plus nine digits, so the 10 Hz and 1 Hz digits are dropped:
    // "IF00014195000" becomes "000141950", then "141950", then "14.195.0".
    QString text = QString::fromLatin1(reply.first(11));
    TrimLeading(text, QStringLiteral("IFif"));
    TrimLeading(text, QStringLiteral("0"));
    if (text.isEmpty())
        return std::nullopt;
    InsertAt(text, text.size() - 1, QLatin1Char('.'));
    InsertAt(text, text.size() - 5, QLatin1Char('.'));
    CutToEight(text);
    return text;
}

std::optional<QString> NormalizeKilohertz(const QString& text) {
    // Allows one to seven integer digits, an optional fraction and surrounding blanks.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]{1,7})(?:\\.([0-9]*))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString decimals = m.captured(2);
    // toLongLong drops leading zeros and only the first decimal is kept, truncated: " 3505.25 "
    // gives "3505.2", while "14195" and "14195." give "14195.0".
    return QStringLiteral("%1.%2")
        .arg(m.captured(1).toLongLong())
        .arg(decimals.isEmpty() ? QChar('0') : decimals[0]);
}

QString PaddedDigits(const QString& kilohertz, int zeros, int width) {
    QString digits = kilohertz;
    digits.remove(QLatin1Char('.'));
    digits += QString(zeros, QLatin1Char('0'));
    // An empty result means the frequency does not fit; callers take it as no command.
    if (digits.size() > width)
        return QString();
    return digits.rightJustified(width, QLatin1Char('0'));
}

quint8 Bcd(QChar tens, QChar units) {
    // Each digit value is masked to four bits and placed in its own nibble: '4' and '2' give 0x42.
    return quint8((tens.digitValue() & 15) * 16 + (units.digitValue() & 15));
}

bool IsLowerSideband(const QString& kilohertz) {
    // Only the integer part counts: "9999.9" is lower sideband, "10100.0" is not.
    return kilohertz.section(QLatin1Char('.'), 0, 0).toLongLong() < 10000;
}
