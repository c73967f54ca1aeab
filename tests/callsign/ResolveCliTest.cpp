#include "support/CliRunner.h"

#include <gtest/gtest.h>

namespace {

QList<QByteArray> Lines(const QByteArray& out) {
    QList<QByteArray> lines = out.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(ResolveCli, PrintsSixColumnsPerCallsign) {
    const CliResult r = RunCli({QStringLiteral("resolve"), QStringLiteral("W1AW"), QStringLiteral("UA9ABC"),
                                QStringLiteral("W1AW/MM"), QStringLiteral("w1aw")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> expected = {
        "W1AW\t331\t291\t05\tU.S.A. Connecticut\t",
        "UA9ABC\t19\t15\t17\tAsiatic Russia\t55",
        "W1AW/MM\t0\t\t00\t\t",
        "w1aw\t0\t\t00\t\t",
    };
    EXPECT_EQ(Lines(r.out), expected);
}

TEST(ResolveCli, ReadsStandardInputLineByLine) {
    QByteArray input = "VE3ABC\r\n\nUR5AA\n";
    input += QByteArray(100000, 'Q') + "\nEU1A"; // an overlong line, then one without a line end
    const CliResult r = RunCli({QStringLiteral("resolve"), QStringLiteral("-")}, input);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "VE3ABC\t56\t1\t04\tCanada-Ontario\t");
    EXPECT_EQ(lines[1], "\t0\t\t00\t\t");
    EXPECT_EQ(lines[2], "UR5AA\t327\t288\t16\tUkraine\t130");
    EXPECT_TRUE(lines[3].endsWith("\t0\t\t00\t\t"));
    EXPECT_TRUE(lines[3].startsWith(QByteArray(60000, 'Q')));
    EXPECT_LT(lines[3].size(), 70000); // cut to the longest line read
    EXPECT_EQ(lines[4], "EU1A\t34\t27\t16\tBelarus\t156");
}

TEST(ResolveCli, WithoutCallsignsItIsAUsageError) {
    const CliResult r = RunCli({QStringLiteral("resolve")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("usage: drelo-cli resolve"));
}

} // namespace
