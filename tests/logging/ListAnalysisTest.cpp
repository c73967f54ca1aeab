#include "LoggingFixture.h"
#include "logging/QsoListAnalysis.h"

namespace {
constexpr int kGermany = 115; // EU
constexpr int kJapan = 159;   // AS
} // namespace

TEST(QsoListAnalysis, CountsModesContinentsBandsAndIota) {
    QsoListAnalysis a;
    auto add = [&](const char* call, int entity, int mode, const char* band, int rcvd, const char* iota) {
        QsoRecord q = MakeQso(QLatin1String(call), entity, mode, QLatin1String(band), rcvd);
        q.Iota = QLatin1String(iota);
        a.Add(q);
    };
    add("DL1AA", kGermany, 0, "20", 1, "EU-005");
    add("DL1AA", kGermany, 1, "40", 0, "EU-5"); // the same reference number
    add("DL2BB", kGermany, 0, "20", 0, "EU-047");
    add("JA1CC", kJapan, 8, "2", 1, "AS-007");
    add("JA1CC", kJapan, 8, "70", 0, "");  // a band outside the list
    add("NOENT", 0, 2, "20", 0, "XX-001"); // no entity, no IOTA group
    EXPECT_EQ(a.Total(), 6);
    EXPECT_EQ(a.Confirmed(), 2);
    EXPECT_EQ(a.DifferentCalls(), 4);
    const int modes[kModeCount] = {2, 1, 1, 0, 0, 0, 0, 0, 2};
    for (int m = 0; m < kModeCount; ++m)
        EXPECT_EQ(a.ModeCount(m), modes[m]) << m;
    // "Eu", "Na", "Sa", "Af", "As", "Oc": 3 of 5 in Europe is 60 %, 2 in Asia 40 %.
    EXPECT_EQ(a.ContinentCount(0), 3);
    EXPECT_EQ(a.ContinentPercent(0), 60);
    EXPECT_EQ(a.ContinentCount(4), 2);
    EXPECT_EQ(a.ContinentPercent(4), 40);
    // Bands 160 ... 2: 20 m 3, 40 m 1, 2 m 1 of 5 counted.
    EXPECT_EQ(a.BandCount(4), 3);
    EXPECT_EQ(a.BandPercent(4), 60);
    EXPECT_EQ(a.BandCount(2), 1);
    EXPECT_EQ(a.BandCount(10), 1);
    EXPECT_EQ(a.BandPercent(10), 20);
    // IOTA groups AF, AS, EU, NA, OC, SA.
    EXPECT_EQ(a.IotaWorked(2), 2);
    EXPECT_EQ(a.IotaConfirmed(2), 1);
    EXPECT_EQ(a.IotaWorked(1), 1);
    EXPECT_EQ(a.IotaConfirmed(1), 1);
    EXPECT_EQ(a.IotaWorked(0), 0);
}

TEST(QsoListAnalysis, PercentagesTruncateAndAnEmptyGroupShowsZero) {
    EXPECT_EQ(GroupPercent(1, 3), 33);
    EXPECT_EQ(GroupPercent(2, 3), 66);
    EXPECT_EQ(GroupPercent(0, 0), 0);
    QsoListAnalysis empty;
    for (int g = 0; g < QsoListAnalysis::kContinents; ++g)
        EXPECT_EQ(empty.ContinentPercent(g), 0);
    for (int b = 0; b < QsoListAnalysis::kBands; ++b)
        EXPECT_EQ(empty.BandPercent(b), 0);
}

TEST(QsoListAnalysis, IotaNumbers) {
    const struct {
        const char* reference;
        int number;
    } cases[] = {{"EU-005", 5}, {"OC-123", 123}, {"NA-1", 1}, {"AF", 0}, {"SA-01X", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(QsoListAnalysis::IotaNumber(QLatin1String(c.reference)), c.number) << c.reference;
}
