/*
 * Maps frequency texts to band texts, and band texts to band indexes and default frequencies.
 * FrequencyToBand reads one text twice, as MHz and as kHz, and walks kRanges in order.
 * IsValidFrequency adds a notation check by regular expression. DefaultFrequency goes through
 * BandIndexOf into kDefaults, so "70" and "23", which FrequencyToBand can return, have no default
 * frequency.
 */
#include "callsign/Bands.h"

#include "callsign/LeadingNumber.h"

#include <QRegularExpression>
#include <array>

namespace {

// Each band has both readings, so a text may match either way: "14012" as MHz is past every MHz
// range, but as kHz it falls in the 20 m range.
struct BandRange {
    const char* band;
    float lo, hi;    // MHz, compared in single precision
    qint64 klo, khi; // kHz
};

// Tried in this order; the first band whose MHz or kHz range holds the frequency wins. The 40 m kHz
// range really reaches 7340 while its MHz range stops at 7.3.
constexpr std::array<BandRange, 13> kRanges{{
    {"160", 1.8f, 2.0f, 1800, 2000},
    {"80", 3.5f, 4.0f, 3500, 4000},
    {"40", 7.0f, 7.3f, 7000, 7340},
    {"30", 10.1f, 10.15f, 10100, 10150},
    {"20", 14.0f, 14.5f, 14000, 14500},
    {"17", 18.068f, 18.168f, 18068, 18168},
    {"15", 21.0f, 21.5f, 21000, 21500},
    {"12", 24.89f, 24.99f, 24890, 24990},
    {"10", 28.0f, 29.7f, 28000, 29700},
    {"6", 50.0f, 54.0f, 50000, 54000},
    {"2", 144.0f, 148.0f, 144000, 148000},
    {"70", 430.0f, 450.0f, 430000, 450000},
    {"23", 1240.0f, 1300.0f, 1240000, 1300000},
}};

// One row per band index, with texts in the dotted notation that IsFrequencyText accepts;
// FrequencyColumn picks the field.
struct BandFrequencies {
    const char* normal;
    const char* cw;
    const char* phone;
};

// In band index order.
constexpr std::array<BandFrequencies, kBandCount> kDefaults{{
    {"1.810.0", "1.810.0", "1.845.0"},
    {"3.500.0", "3.500.0", "3.700.0"},
    {"7.000.0", "7.000.0", "7.050.0"},
    {"10.100.0", "10.100.0", "10.140.0"},
    {"14.000.0", "14.000.0", "14.200.0"},
    {"18.068.0", "18.068.0", "18.120.0"},
    {"21.000.0", "21.000.0", "21.300.0"},
    {"24.890.0", "24.890.0", "24.940.0"},
    {"28.000.0", "28.000.0", "28.500.0"},
    {"50.110.0", "50.090.0", "50.110.0"},
    {"144.050.0", "144.050.0", "144.300.0"},
}};

} // namespace

// The static list is built on the first call; its order defines the band indexes, and kDefaults
// must follow the same order.
const QStringList& BandTexts() {
    static const QStringList texts{"160", "80", "40", "30", "20", "17", "15", "12", "10", "6", "2"};
    return texts;
}

QString BandText(int index) {
    return index >= 0 && index < kBandCount ? BandTexts().at(index) : QString();
}

// Only trailing blanks are stripped: "20  " gives 4, but " 20" gives -1.
int BandIndexOf(const QString& band) {
    qsizetype length = band.size();
    while (length > 0 && band.at(length - 1) == u' ')
        --length;
    return int(BandTexts().indexOf(band.left(length)));
}

QString FrequencyToBand(const QString& frequency) {
    QString text = frequency;
    // A comma decimal separator is made a point, so "14,012" reads like "14.012".
    text.replace(u',', u'.');
    // The decimal reading stops at the second point: "14.012.0" is 14.012 MHz, and 14 as an integer.
    const float megahertz = LeadingSingle(text);
    // The integer reading of the same text is the kHz candidate.
    const qint64 kilohertz = LeadingInteger(text);
    // The first range that matches wins. "7.320" reads as 7.32 MHz, past 7.3f, and as integer 7,
    // so it has no band; "7320" is 40 m by kHz.
    for (const BandRange& range : kRanges) {
        if ((range.lo <= megahertz && megahertz <= range.hi) ||
            (range.klo <= kilohertz && kilohertz <= range.khi))
            return QString::fromLatin1(range.band);
    }
    return {};
}

bool IsFrequencyText(const QString& frequency) {
    // Up to two separators, each followed by digits; the expression is compiled once.
    static const QRegularExpression notation(QStringLiteral("^\\s*[0-9]+(?:[.,][0-9]+){0,2}\\s*$"));
    return notation.match(frequency).hasMatch();
}

bool IsValidFrequency(const QString& frequency) {
    return IsFrequencyText(frequency) && !FrequencyToBand(frequency).isEmpty();
}

QString DefaultFrequency(const QString& band, FrequencyColumn column) {
    const int index = BandIndexOf(band);
    if (index < 0)
        return {};
    // Safe to index here: BandIndexOf returns only positions in the eleven-entry list, which
    // kDefaults matches.
    const BandFrequencies& row = kDefaults[size_t(index)];
    // Any column other than Cw or Phone falls to the normal text; for example "6" with Cw gives
    // "50.090.0".
    switch (column) {
    case FrequencyColumn::Cw:
        return QString::fromLatin1(row.cw);
    case FrequencyColumn::Phone:
        return QString::fromLatin1(row.phone);
    case FrequencyColumn::Default:
        break;
    }
    return QString::fromLatin1(row.normal);
}
