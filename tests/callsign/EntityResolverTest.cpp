#include "callsign/EntityResolver.h"
#include "callsign/DxccEntity.h"
#include "callsign/PrefixList.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* call;
    int row;
    const char* why;
};

// Each case is resolved by the index and by the plain scan of the lists; both must agree with it.
void ExpectResolves(const Case& c) {
    const QString call = QString::fromUtf8(c.call);
    EXPECT_EQ(ResolveEntity(call), c.row) << c.call << ": " << c.why;
    EXPECT_EQ(ResolveEntityLinear(call), c.row) << c.call << ": " << c.why << " (reference)";
}

class Resolution : public ::testing::Test {
protected:
    void SetUp() override { ResetPrefixLists(); }
    void TearDown() override { ResetPrefixLists(); }
};

TEST_F(Resolution, PlainCallsFindTheirEntity) {
    const Case cases[] = {
        {"W1AW", 331, "area 1 goes to the first state of the area"},
        {"KB1ABC", 331, "two-letter block with area digit"},
        {"AA1A", 331, "A-block with area digit"},
        {"W6ABC", 356, "area 6"},
        {"K0ABC", 371, "area 0"},
        {"KZZZ", kEntityUsa, "K and a letter that starts no longer token"},
        {"K", kEntityUsa, "the bare one-letter token"},
        {"AH6AB", 141, "the H block is Hawaii's"},
        {"KL7AB", 4, "Alaska"},
        {"KP4AB", 253, "Puerto Rico"},
        {"VE3ABC", 56, "Canadian calls go straight to their province"},
        {"VY2AB", 54, "Prince Edward Island"},
        {"VO1AB", 63, "Newfoundland"},
        {"VE0ABC", kEntityCanada, "no province for area 0"},
        {"CY0AA", 263, "Sable I. wins over Canada's CY by length"},
        {"UA9ABC", kEntityAsiaticRussia, "UA9"},
        {"RA3ABC", kEntityEuropeanRussia, "R"},
        {"UA2ABC", kEntityKaliningrad, "UA2"},
        {"G3ABC", 107, "one-letter token"},
        {"2E0ABC", 107, "digit first"},
        {"CE9AA", 13, "CE9 is listed by rows 13 and 287: the lower row wins"},
        {"KC4AAA", 13, "KC4 is listed by rows 13 and 342"},
        {"KG4AB", 135, "KG4 is listed by rows 135 and 342"},
        {"4U1ABC", 126, "4U is listed by rows 126 and 306"},
        {"4U1ITU", 155, "the longer token of the ITU wins"},
        {"4U1WB", kEntityUsa, "a whole-call token"},
        {"4U1WBA", 126, "a whole-call token never matches a longer call"},
        {"4U1W", 126, "nor a shorter one"},
        {"E51M", 232, "whole call of North Cook"},
        {"E51", 282, "shorter than the whole call: the E5 of South Cook"},
        {"QQ1ABC", 0, "no entity"},
    };
    for (const Case& c : cases)
        ExpectResolves(c);
}

TEST_F(Resolution, MobileQrpAndSeparators) {
    const Case cases[] = {
        {"W1AW/MM", 0, "maritime mobile belongs to no entity"},
        {"VE3ABC/MM", 0, "whatever the call"},
        {"W1AW/M", 331, "/M is dropped"},
        {"W1AW/M/M", 107, "only one /M goes; the other is a suffix M, a token of England"},
        {"W1AW/QRP", 331, "/QRP is dropped"},
        {"W1/QRPAW", 331, "wherever it stands"},
        {"W1AW/QRP/QRP", 331, "every time"},
        {"W1AW/QRP/M", 331, "/M first, then /QRP"},
        {"/W1AW/", 331, "leading and trailing separators"},
        {"\\W1AW-", 331, "backslash and hyphen too"},
        {"--//W1AW\\\\", 331, "any number of them"},
    };
    for (const Case& c : cases)
        ExpectResolves(c);
}

TEST_F(Resolution, PortablePrefixesAndSuffixes) {
    const Case cases[] = {
        {"F/W1AW", 119, "prefix before the call, a complete token"},
        {"VE3/W1AW", 56, "separator in the first half: the prefix decides"},
        {"W1AW/VE3", 56, "separator in the second half: the suffix decides"},
        {"W1AW/F", 119, "even a one-letter suffix decides when it is a token"},
        {"W1AW/4", 331, "a portable digit is no token: the whole call decides"},
        {"W1AW/P", 331, "P is no token"},
        {"W1AW/A", 331, "A is no token"},
        {"VE3X/W1AWXX", 56, "prefix part no complete token: its own longest token decides"},
        {"XX/W1AW", 0, "prefix part without any token: the whole call, which begins with no token"},
        {"W1AW/XX", 331, "suffix without any token: the whole call"},
        {"4U1WB/P", 126, "a whole-call token does not match the call with a suffix"},
        {"A/B", 0, "nothing anywhere"},
    };
    for (const Case& c : cases)
        ExpectResolves(c);
}

TEST_F(Resolution, BadInputResolvesToSomething) {
    const QString longCall = QStringLiteral("W1") + QString(998, QLatin1Char('A'));
    const QString longSlashes(1000, QLatin1Char('/'));
    const QString longCommas(1000, QLatin1Char(','));
    const QString longMixed = QString(QStringLiteral("VE3/,$")).repeated(170);
    const std::pair<QString, int> cases[] = {
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("/"), 0},
        {QStringLiteral("/M"), 0},
        {QStringLiteral("-\\/"), 0},
        {QStringLiteral("w1aw"), 0}, // lower case matches no token
        {QStringLiteral("ve3abc"), 0},
        {QStringLiteral("W1AW\u00e9"), 331},
        {QStringLiteral("\u00c4W1"), 0},
        {QString::fromUtf8("\xff\xfe\x80W1"), 0},
        {QStringLiteral("W1AW\u0000X"), 331},
        {longCall, 331},
        {longSlashes, 0},
        {longCommas, 0},
        {longMixed, 56},
    };
    for (const auto& [call, row] : cases) {
        EXPECT_EQ(ResolveEntity(call), row) << call.left(20).toStdString();
        EXPECT_EQ(ResolveEntityLinear(call), row) << call.left(20).toStdString();
    }
}

// Replaced lists may break the usual rules of the compiled-in ones; resolution then follows what
// the list strings say, in both ways of computing it.
TEST_F(Resolution, ListQuirksAreHonoured) {
    struct ListCase {
        int row;
        const char* list;
        const char* call;
        int expected;
        const char* why;
    };
    const ListCase cases[] = {
        {5, ",QZ9,QZ,", "QZ1A", 0, "QZ is hidden behind the earlier QZ9"},
        {5, ",QZ9,QZ,", "QZ9A", 5, "QZ9 itself matches"},
        {5, ",QZ", "QZ1A", 0, "text after the last comma is no token"},
        {5, "QZ,", "QZ1A", 0, "text before the first comma is no token"},
        {5, ",QZ$,", "QZ", 5, "whole-call token"},
        {5, ",QZ$,", "QZ1", 0, "whole-call token, longer call"},
        {5, ",QZ$X,", "QZ", 5, "only the character after the text counts"},
        {0, ",W1A,", "W1AW", 0, "row 0 matching the longest prefix makes the result 0"},
        {5, ",Q,Z,", "Q,Z", 5, "a comma inside the call spans two tokens"},
        {5, ",Q,ZX,", "Q,Z", 5, "the one-letter match stands when the longer text fails"},
        {5, ",W1AW,", "W1AW/F", 119, "the suffix still decides first"},
        {5, ",W1AW,", "W1AW", 5, "a longer token than W1"},
        {400, ",W1,", "W1AW", 331, "the same token in a higher row loses"},
        {400, ",W1AW,", "W1AW", 400, "a longer token wins, even in a deleted row"},
    };
    for (const ListCase& c : cases) {
        ResetPrefixLists();
        SetPrefixList(c.row, QString::fromLatin1(c.list));
        ExpectResolves({c.call, c.expected, c.why});
    }
}

// A replaced list may be long and hold any characters; the index copes as the scan does.
TEST_F(Resolution, HugeReplacedListsStillResolve) {
    QString wide = QStringLiteral(",");
    for (char16_t ch = 0x100; ch < 0xD000; ++ch)
        wide += QChar(ch) + QStringLiteral("1,");
    SetPrefixList(5, wide);
    SetPrefixList(6, QLatin1Char(',') + QString(2000, QLatin1Char('Q')) + QLatin1Char(','));
    const std::pair<QString, int> cases[] = {
        {QString(QChar(0x4E00)) + QStringLiteral("1ABC"), 5},
        {QString(QChar(0x4E00)) + QStringLiteral("2ABC"), 0},
        {QString(2000, QLatin1Char('Q')), 6},
        {QString(1999, QLatin1Char('Q')), 0},
        {QStringLiteral("W1AW"), 331},
    };
    for (const auto& [call, row] : cases) {
        EXPECT_EQ(ResolveEntity(call), row) << call.left(8).toStdString();
        EXPECT_EQ(ResolveEntityLinear(call), row) << call.left(8).toStdString();
    }
}

} // namespace
