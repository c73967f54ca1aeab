#include "callsign/Locator.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Locator, ValidityCheck) {
    for (const char* valid : {"JO22", "JO22AA", "AA00", "RR99", "RR99XX", "AR09XA", "IO91WM", "JJ00"})
        EXPECT_TRUE(IsValidLocator(QString::fromLatin1(valid))) << valid;
    const QString invalid[] = {
        "",
        "J",
        "JO",
        "JO2",
        "JO22A",
        "JO22AAA",
        "JO22AA00",
        "jo22",
        "Jo22",
        "JO22aa",
        "JO22Aa",
        "SO22",
        "JS22",
        "ZZ00",
        "JOA2",
        "JO2A",
        "JO22YA",
        "JO22AY",
        "JO22ZZ",
        "JO 2",
        "JO22 A",
        " JO22",
        "JO22 ",
        "@O22",
        "J[22",
        "JO/2",
        "JO2:",
        "JO22@A",
        QString::fromUtf8("ＪＯ22"),
        QString(1000, u'A'),
    };
    for (const QString& text : invalid)
        EXPECT_FALSE(IsValidLocator(text)) << text.toStdString();
}

TEST(Locator, CentreOfSquareAndSubsquare) {
    struct Case {
        const char* locator;
        double latitude;
        double longitude; // west positive
    } cases[] = {
        {"JO22", 52.5, -5.0},
        {"JO22AA", 52.020833, -4.041667},
        {"AA00", -89.5, 179.0},
        {"RR99", 89.5, -179.0},
        {"JJ00", 0.5, -1.0},
        {"AA00AA", -89.979167, 179.958333},
        {"RR99XX", 89.979167, -179.958333},
        {"IO91WM", 51.520833, 0.125},
        {"FN30AS", 40.770833, 73.958333},
        {"QF56OD", -33.854167, -151.208333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locator);
        const QString locator = QString::fromLatin1(c.locator);
        EXPECT_NEAR(LocatorLatitude(locator), c.latitude, 1e-5);
        EXPECT_NEAR(LocatorLongitude(locator), c.longitude, 1e-4);
    }
    // Whole squares are exact in single precision.
    EXPECT_EQ(LocatorLatitude(QStringLiteral("JO22")), 52.5f);
    EXPECT_EQ(LocatorLongitude(QStringLiteral("JO22")), -5.0f);
}

TEST(Locator, SubsquaresUseTheSinglePrecisionSixtieth) {
    // (52 * 60 + 1.25) * 0.016666668 rounds to a float just above 52.020833...
    const float latitude = LocatorLatitude(QStringLiteral("JO22AA"));
    EXPECT_GT(double(latitude), 3121.25 / 60.0);
    EXPECT_EQ(latitude, 52.020836f);
}

TEST(Locator, InvalidTextGivesZero) {
    for (const char* text : {"", "jo22", "JO22A", "SS00", "JO22YY"}) {
        EXPECT_EQ(LocatorLatitude(QString::fromLatin1(text)), 0.0f) << text;
        EXPECT_EQ(LocatorLongitude(QString::fromLatin1(text)), 0.0f) << text;
    }
}

TEST(Locator, PositionToLocatorAndBack) {
    const struct {
        double latitude;
        double longitude; // west positive
        const char* locator;
    } cases[] = {
        {52.5, -5.0, "JO22MM"},          // 5 east
        {52.020833, -4.041667, "JO22AA"}, // a subsquare's centre
        {51.5, 0.12, "IO91WM"},          // London, just west of Greenwich
        {-33.9, -18.4, "JF96EC"},        // Cape Town
        {40.7, 74.0, "FN30AQ"},          // on the line of 74 west: the square east of it
        {-90.0, 180.0, "AA00AA"},        // the corners of the grid
        {90.0, -180.0, "RR99XX"},
        {0.0, 0.0, "JJ00AA"},
    };
    for (const auto& c : cases) {
        const QString locator = LocatorOfPosition(c.latitude, c.longitude);
        EXPECT_EQ(locator, QLatin1String(c.locator)) << c.latitude << " " << c.longitude;
        EXPECT_TRUE(IsValidLocator(locator)) << c.locator;
    }
    // Every subsquare's centre leads back to the subsquare.
    for (const char* locator : {"JO22MM", "AA00AA", "RR99XX", "FN42HL", "QF56OD", "GG87JD"}) {
        const QString text = QLatin1String(locator);
        EXPECT_EQ(LocatorOfPosition(LocatorLatitude(text), LocatorLongitude(text)), text) << locator;
    }
    for (auto [lat, lon] : {std::pair{90.5, 0.0}, {0.0, -180.5}, {std::nan(""), 0.0}})
        EXPECT_EQ(LocatorOfPosition(lat, lon), QString()) << lat << " " << lon;
}
