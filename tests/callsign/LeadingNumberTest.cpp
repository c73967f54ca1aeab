#include "callsign/LeadingNumber.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(LeadingNumber, DecimalReadsTheLeadingNumberOnly) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"14.012.0", 14.012}, {"  7.05", 7.05}, {"-7", -7.0},    {"+3.5x", 3.5},
        {".5", 0.5},          {"5.", 5.0},      {"1.4e1", 14.0}, {"2E-1", 0.2},
        {"14.0e", 14.0},      {"3e+", 3.0},     {"", 0.0},       {".", 0.0},
        {"-", 0.0},           {"abc", 0.0},     {"e5", 0.0},     {"14..0", 14.0},
        {"1e-400", 0.0},      {"0x1A", 0.0},    {"\t\n 2", 2.0}, {"- 2", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LeadingDecimal(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(LeadingNumber, HugeNumbersBecomeInfiniteOrSaturate) {
    const QString hundredDigits = QString(100, u'9');
    EXPECT_DOUBLE_EQ(LeadingDecimal(hundredDigits), 1e100);
    EXPECT_TRUE(std::isinf(LeadingSingle(hundredDigits)));
    EXPECT_TRUE(std::isinf(LeadingDecimal(QStringLiteral("1e400"))));
    EXPECT_TRUE(std::isinf(LeadingDecimal(QString(400, u'7'))));
    EXPECT_LT(LeadingSingle(QStringLiteral("-1e300")), 0.0f);
    EXPECT_TRUE(std::isinf(LeadingSingle(QStringLiteral("-1e300"))));
    EXPECT_EQ(LeadingInteger(hundredDigits), std::numeric_limits<qint64>::max());
    EXPECT_EQ(LeadingInteger(QStringLiteral("-") + hundredDigits), std::numeric_limits<qint64>::min());
}

TEST(LeadingNumber, IntegerStopsAtTheFirstNonDigit) {
    struct Case {
        const char* text;
        qint64 value;
    } cases[] = {
        {"14012", 14012}, {"14.012.0", 14},
        {" 7050", 7050},  {"-7", -7},
        {"+21", 21},      {"", 0},
        {".5", 0},        {"1e9", 1},
        {"abc", 0},       {"9223372036854775807", 9223372036854775807},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingInteger(QString::fromLatin1(c.text)), c.value);
    }
}
