/*
 * Tests the band helpers, which read a frequency typed in the log and map it to a band name.
 * FrequencyToBand takes megahertz or kilohertz, with '.' or ',' between digit groups.
 * IsFrequencyText checks the notation alone, and IsValidFrequency requires both the notation and a
 * band. BandIndexOf and BandText convert between a band name and its place in a fixed list.
 * DefaultFrequency gives a starting frequency for each band, with a variant for each column.
 */
#include "callsign/Bands.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Bands, FrequencyToBandReadsMegahertzAndKilohertz) {
    struct Case {
        QString frequency;
        const char* band;
    } cases[] = {
        {"14.012.0", "20"},
        {"14,012", "20"},
        {"14012", "20"},
        {"7.050.0", "40"},
        {"7050", "40"},
        {"7,050,0", "40"},
        {"1.8", "160"},
        {"2", "160"},
        {"1800", "160"},
        {"2000", "160"},
        {"3.5", "80"},
        {"4000", "80"},
        {"7.3", "40"},
        {"7340", "40"},
        {"10.15", "30"},
        {"10100", "30"},
        {"14500", "20"},
        {"14.5", "20"},
        {"18.068", "17"},
        {"18.168", "17"},
        {"21.5", "15"},
        {"24.89", "12"},
        {"24.99", "12"},
        {"29.7", "10"},
        {"28000", "10"},
        {"50.110.0", "6"},
        {"54", "6"},
        {"144.300.0", "2"},
        {"148000", "2"},
        {"432.100.0", "70"},
        {"430", "70"},
        {"1296", "23"},
        {"1296000", "23"},
        {"1300000", "23"},
        {"  14.2", "20"},
        {"1.4e1", "20"},
        {"14..0", "20"},
        // Outside every band, or no number at all.
        {"7.31", ""},
        {"7341", ""},
        {"14501", ""},
        {"10.151", ""},
        {"1.79", ""},
        {"2.01", ""},
        {"1300001", ""},
        {"0", ""},
        {"", ""},
        {".", ""},
        {"1e9", ""},
        {"-7", ""},
        {"-14.012", ""},
        {"abc", ""},
        {"MHz 14", ""},
        {QString(100, u'9'), ""},
        {QString(100, u'1'), ""},
        {QStringLiteral("1") + QString(99, u'0'), ""},
    };
    // The cases show both readings. "1296" falls in 23 read as megahertz, while "2000" falls in
    // 160 read as kilohertz. Band edges are inclusive: 7.3 and 7340 are in, 7.31 and 7341 are out.
    // "1.4e1" and "14..0" still give a band even though their notation is rejected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency.toStdString());
        EXPECT_EQ(FrequencyToBand(c.frequency), QString::fromLatin1(c.band));
        // A text without a band is never a valid frequency.
        if (*c.band == '\0') {
            EXPECT_FALSE(IsValidFrequency(c.frequency));
        }
    }
}

TEST(Bands, ValidFrequencyIsWrittenInTheFormsNotationAndInABand) {
    struct Case {
        QString frequency;
        bool notation; // digits in up to three groups parted by points or commas
        bool valid;    // and in a band
    } cases[] = {
        {"14.012.0", true, true},       {"14,012", true, true},  {"14012", true, true},
        {"7,050,0", true, true},        {"  14.2 ", true, true}, {"1296", true, true},
        {"14.0x5", false, false},       {"1.4e1", false, false}, {"14..0", false, false},
        {"14.", false, false},          {".5", false, false},    {"14.012.0.0", false, false},
        {"abc", false, false},          {"", false, false},      {"-14.012", false, false},
        {"14 012", false, false},       {"7.31", true, false},   {"0", true, false},
        {"14.012.0 MHz", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency.toStdString());
        // Notation and validity differ only for "7.31" and "0", which are well written but lie
        // outside every band.
        EXPECT_EQ(IsFrequencyText(c.frequency), c.notation);
        EXPECT_EQ(IsValidFrequency(c.frequency), c.valid);
    }
}

TEST(Bands, BandIndexOfFollowsTheFixedOrder) {
    const char* order[] = {"160", "80", "40", "30", "20", "17", "15", "12", "10", "6", "2"};
    // order lists eleven bands, and the check requires BandTexts to have the same count,
    // kBandCount.
    ASSERT_EQ(BandTexts().size(), kBandCount);
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_EQ(BandIndexOf(QString::fromLatin1(order[i])), i);
        EXPECT_EQ(BandText(i), QString::fromLatin1(order[i]));
    }
    // Trailing blanks are accepted. Leading blanks, a tab, a unit letter, a leading zero, and 70
    // or 23 give -1, as the cases below show.
    EXPECT_EQ(BandIndexOf(QStringLiteral("20   ")), 4); // trailing blanks of a fixed-width column
    struct Case {
        const char* text;
    } noBand[] = {{"70"}, {"23"}, {""}, {" 20"}, {"20m"}, {"20M"}, {"020"}, {"20\t"}};
    for (const Case& c : noBand) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BandIndexOf(QString::fromLatin1(c.text)), -1);
    }
    // An index outside 0 to kBandCount-1 gives an empty text, not an error.
    EXPECT_EQ(BandText(-1), QString());
    EXPECT_EQ(BandText(kBandCount), QString());
}

TEST(Bands, DefaultFrequenciesPerColumn) {
    struct Row {
        const char* band;
        const char* normal;
        const char* cw;
        const char* phone;
    } rows[] = {
        {"160", "1.810.0", "1.810.0", "1.845.0"},     {"80", "3.500.0", "3.500.0", "3.700.0"},
        {"40", "7.000.0", "7.000.0", "7.050.0"},      {"30", "10.100.0", "10.100.0", "10.140.0"},
        {"20", "14.000.0", "14.000.0", "14.200.0"},   {"17", "18.068.0", "18.068.0", "18.120.0"},
        {"15", "21.000.0", "21.000.0", "21.300.0"},   {"12", "24.890.0", "24.890.0", "24.940.0"},
        {"10", "28.000.0", "28.000.0", "28.500.0"},   {"6", "50.110.0", "50.090.0", "50.110.0"},
        {"2", "144.050.0", "144.050.0", "144.300.0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.band);
        const QString band = QString::fromLatin1(r.band);
        // For every band except 6 the default column equals the CW column; for 6 it equals the
        // phone column.
        EXPECT_EQ(DefaultFrequency(band), QString::fromLatin1(r.normal));
        EXPECT_EQ(DefaultFrequency(band, FrequencyColumn::Cw), QString::fromLatin1(r.cw));
        EXPECT_EQ(DefaultFrequency(band, FrequencyColumn::Phone), QString::fromLatin1(r.phone));
        // Every default lies in its own band.
        for (FrequencyColumn column : {FrequencyColumn::Default, FrequencyColumn::Cw, FrequencyColumn::Phone})
            EXPECT_EQ(FrequencyToBand(DefaultFrequency(band, column)), band);
    }
    // 70 and 23 map from a frequency but have no default, because they are not in the band list.
    for (const char* unknown : {"70", "23", "", "20m", "abc"})
        EXPECT_EQ(DefaultFrequency(QString::fromLatin1(unknown)), QString()) << unknown;
}
