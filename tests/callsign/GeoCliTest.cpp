#include "support/CliRunner.h"

#include <gtest/gtest.h>

TEST(GeoCli, BandPrintsOneLinePerFrequency) {
    CliResult r = RunCli(
        {"band", "14.012.0", "7050", "", "7.31", "14..0", "1e9", "-7", "abc", QString(100, u'9'), "1296"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QByteArray("20\n40\n\n\n20\n\n\n\n\n23\n"));
    EXPECT_EQ(RunCli({"band"}).exitCode, 2);
}

TEST(GeoCli, LocatorPrintsTheCentreOrInvalid) {
    CliResult r = RunCli({"locator", "JO22", "JO22AA", "jo22", "JO22A", "SS00", ""});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              QByteArray("52.500000 -5.000000\n52.020836 -4.041667\ninvalid\ninvalid\ninvalid\ninvalid\n"));
    EXPECT_EQ(RunCli({"locator"}).exitCode, 2);
}

TEST(GeoCli, DistanceToALocator) {
    CliResult r = RunCli({"distance", "52.37", "-4.90", "FN30AS"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8("  5855 km  3638 miles, sp 291°, lp 111°\n"));

    CliResult invalid = RunCli({"distance", "52.37", "-4.90", "fn30as"});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_EQ(invalid.err, QByteArray(" No valid locator\n"));

    struct Case {
        QStringList args;
    } usage[] = {
        {{"distance", "52.37", "-4.90"}},   {{"distance", "91", "0", "JO22"}},
        {{"distance", "0", "181", "JO22"}}, {{"distance", "abc", "0", "JO22"}},
        {{"distance", "1,5", "0", "JO22"}}, {{"distance", "nan", "0", "JO22"}},
    };
    for (const Case& c : usage)
        EXPECT_EQ(RunCli(c.args).exitCode, 2) << c.args.join(' ').toStdString();
}

TEST(GeoCli, DistanceToAnEntityRow) {
    CliResult r = RunCli({"distance", "52.37", "-4.90", "1"});
#if __has_include("callsign/DxccEntity.h")
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8("  5364 km  3333 miles, sp  85°, lp 265°\n"));
    EXPECT_EQ(RunCli({"distance", "52.37", "-4.90", "457"}).exitCode, 1);
    EXPECT_EQ(RunCli({"distance", "52.37", "-4.90", QString(100, u'9')}).exitCode, 1);
#else
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QByteArray("entity rows need the entity table\n"));
#endif
}

TEST(GeoCli, GridGivesTheDialogsLocator) {
    CliResult r = RunCli({"grid", "52", "30", "N", "5", "0", "E"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QByteArray("JO22mm\n"));
    EXPECT_EQ(RunCli({"grid", "33", "52", "s", "151", "12", "e"}).out, QByteArray("QF56od\n"));

    CliResult range = RunCli({"grid", "91", "0", "N", "5", "0", "E"});
    EXPECT_EQ(range.exitCode, 1);
    EXPECT_EQ(range.err, QByteArray("grid: latitude degrees must be 0 to 90, not 91\n"));
    EXPECT_EQ(RunCli({"grid", "0", "0", "N", "0", "60", "W"}).exitCode, 1);
    EXPECT_EQ(RunCli({"grid", "0", "0", "N", "-1", "0", "W"}).exitCode, 1);

    struct Case {
        QStringList args;
    } usage[] = {
        {{"grid", "52", "30", "N", "5", "0"}},      {{"grid", "52", "30", "X", "5", "0", "E"}},
        {{"grid", "52", "30", "N", "5", "0", "N"}}, {{"grid", "5.5", "30", "N", "5", "0", "E"}},
        {{"grid", "52", "", "N", "5", "0", "E"}},   {{"grid", "52", "30", "N", "99999999999", "0", "E"}},
    };
    for (const Case& c : usage)
        EXPECT_EQ(RunCli(c.args).exitCode, 2) << c.args.join(' ').toStdString();
}
