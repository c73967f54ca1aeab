#include "stats/AwardCredits.h"
#include "ReportFixture.h"
#include "logdb/LogbookFile.h"
#include "support/CliRunner.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int kNiue = 230, kNicaragua = 227, kSpain = 289, kTexas = 355, kUsa = 330;

std::vector<int> Rows(const std::vector<MissingEntity>& list) {
    std::vector<int> rows;
    for (const MissingEntity& e : list)
        rows.push_back(e.row);
    return rows;
}

class AwardCreditsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(log.doc.OpenCreditFile()); }
    void Credit(int row, int category, bool on) {
        ASSERT_TRUE(log.doc.ReadCredit(row));
        log.doc.CreditBuffer().flags[size_t(category)] = on ? 'x' : ' ';
        ASSERT_TRUE(log.doc.WriteCredit(row));
    }
    TempLogbook log;
};

} // namespace

TEST_F(AwardCreditsTest, CanIGetListsConfirmedEntitiesNotYetCredited) {
    // Niue: confirmed on 20 m SSB only. Nicaragua: confirmed only in FM on 40 m. Spain: worked,
    // not confirmed. Texas: a confirmed state QSO, which counts for the U.S.A.
    ASSERT_TRUE(log.Add(MakeQso("E6AA", kNiue, 1, "20", 1)));
    ASSERT_TRUE(log.Add(MakeQso("YN1AA", kNicaragua, 3, "40", 1)));
    ASSERT_TRUE(log.Add(MakeQso("EA1AA", kSpain, 0, "20", 0)));
    ASSERT_TRUE(log.Add(MakeQso("W5AA", kTexas, 0, "10", 1)));
    struct Case {
        const char* award;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"mixed", {kNicaragua, kNiue, kUsa}},
        {"cw", {kUsa}},
        {"phone", {kNiue}},
        {"rtty", {}},
        {"20", {kNiue}},
        {"40", {kNicaragua}},
        {"10", {kUsa}},
        {"160", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.award);
        const int category = CanIGetCategoryOf(c.award);
        ASSERT_GE(category, 0);
        EXPECT_EQ(Rows(CanIGet(log.doc, category)), c.rows);
    }
    // Ticking MIXED for Niue takes it off the Mixed list at once, and only that list.
    Credit(kNiue, kCreditMixed, true);
    EXPECT_EQ(Rows(CanIGet(log.doc, kCreditMixed)), (std::vector<int>{kNicaragua, kUsa}));
    EXPECT_EQ(Rows(CanIGet(log.doc, kCreditPhone)), (std::vector<int>{kNiue}));
    EXPECT_EQ(CanIGet(log.doc, kCreditMixed).back().name, "United States of America");
}

TEST_F(AwardCreditsTest, CommandNamesAndTotals) {
    ASSERT_EQ(CanIGetCategories().size(), 15u);
    struct Case {
        int category;
        const char* menu;
        const char* cli;
    };
    const Case cases[] = {{kCreditMixed, "Dxcc Mixed ?", "mixed"},
                          {kCreditRtty, "Dxcc Rtty ?", "rtty"},
                          {kCredit160, "Dxcc 160 meter ?", "160"},
                          {kCredit2, "Dxcc 2 meter ?", "2"},
                          {kCredit160 + 4, "Dxcc 20 meter ?", "20"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CanIGetMenuText(c.category), c.menu);
        EXPECT_EQ(CanIGetCliName(c.category), c.cli);
        EXPECT_EQ(CanIGetCategoryOf(c.cli), c.category);
        EXPECT_EQ(CanIGetStatusText(c.category), QStringLiteral("Can I get ") + c.menu);
    }
    EXPECT_EQ(CanIGetCategoryOf("satel"), -1);

    Credit(1, kCreditMixed, true);
    Credit(2, kCreditMixed, true);
    Credit(456, kCredit2, true);
    Credit(kTexas, kCreditSatel, true);
    const auto totals = CreditTotals(log.doc);
    EXPECT_EQ(totals[kCreditMixed], 2);
    EXPECT_EQ(totals[kCredit2], 1);
    EXPECT_EQ(totals[kCreditSatel], 1);
    EXPECT_EQ(totals[kCreditCw], 0);
}

TEST_F(AwardCreditsTest, LookupListsTheConfirmingQsosNewestFirst) {
    ASSERT_TRUE(log.Add(MakeQso("W5AA", kTexas, 1, "20", 1, 1, QsoDate(2020, 5, 1, 12, 30))));
    ASSERT_TRUE(log.Add(MakeQso("K1ZZ", kUsa, 1, "40", 1, 1, QsoDate(2020, 5, 2, 8, 0))));
    ASSERT_TRUE(log.Add(MakeQso("W1AW", 333, 0, "20", 1, 1, QsoDate(2020, 5, 3, 9, 15))));
    ASSERT_TRUE(log.Add(MakeQso("W5BB", kTexas, 1, "20", 0, 1, QsoDate(2020, 5, 4, 9, 15)))); // not confirmed
    QsoRecord withFreq = MakeQso("E6AA", kNiue, 0, "20 ", 1, 1, QsoDate(2021, 1, 1, 0, 5));
    withFreq.Freq = "14.025.0";
    withFreq.Sent = "579";
    withFreq.Rcvd = "559";
    ASSERT_TRUE(log.Add(withFreq));

    auto calls = [&](int row, int category) {
        std::vector<std::string> out;
        for (const ConfirmedQso& q : ConfirmedQsos(log.doc, row, category))
            out.push_back(q.call.toStdString());
        return out;
    };
    // The U.S.A. takes in its own row, then its state rows in order; each QSO found goes on top.
    EXPECT_EQ(calls(kUsa, kCreditMixed), (std::vector<std::string>{"W5AA", "W1AW", "K1ZZ"}));
    EXPECT_EQ(calls(kUsa, kCreditPhone), (std::vector<std::string>{"W5AA", "K1ZZ"}));
    EXPECT_EQ(calls(kUsa, kCredit160 + 4), (std::vector<std::string>{"W5AA", "W1AW"}));
    EXPECT_EQ(calls(kTexas, kCreditMixed), (std::vector<std::string>{"W5AA"}));

    const std::vector<ConfirmedQso> niue = ConfirmedQsos(log.doc, kNiue, kCredit160 + 4);
    ASSERT_EQ(niue.size(), 1u);
    const ConfirmedQso& q = niue[0];
    EXPECT_EQ(QStringList({q.date, q.time, q.call, q.sent, q.rcvd, q.freq, q.mode}),
              QStringList({"01-01-2021", "00:05", "E6AA", "579", "559", "14.025.0", "CW"}));
    const ApplicationLine line = ApplicationLineOf(q, "Niue");
    EXPECT_EQ(line, (ApplicationLine{"E6AA", "01-01-2021", "20", "CW", "Niue"}));
}

TEST(ApplicationFileTest, LinesRoundTripAndShortLinesLoad) {
    TempLogbook log(TempLogbook::kNothing);
    const QString path = log.FilePath(kApplicationFileName);
    const QList<ApplicationLine> lines = {{"E6AA", "01-01-2021", "20", "CW", "Niue"},
                                          {"W5AA", "01-05-2020", "", "SSB", "United States of America"},
                                          {"K1ZZ", "02-05-2020", "40", "SSB", ""}};
    ASSERT_TRUE(WriteApplicationFile(path, lines));
    EXPECT_EQ(TempLogbook::Read(path), QByteArray("E6AA\t01-01-2021\t20\tCW\tNiue\r\n"
                                                  "W5AA\t01-05-2020\t\tSSB\tUnited States of America\r\n"
                                                  "K1ZZ\t02-05-2020\t40\tSSB\t\r\n"));
    QList<ApplicationLine> read;
    ASSERT_TRUE(ReadApplicationFile(path, &read));
    QList<ApplicationLine> expected = lines;
    EXPECT_EQ(read, expected);

    struct Case {
        const char* text;
        ApplicationLine line;
    };
    const Case cases[] = {
        {"E6AA", {"E6AA", "", "", "", ""}},
        {"E6AA\t01-01-2021", {"E6AA", "01-01-2021", "", "", ""}},
        {"a\tb\tc\td\te\tf", {"a", "b", "c", "d", "e\tf"}},
        {"", {"", "", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseApplicationLine(c.text), c.line) << c.text;

    // Short lines, LF only, binary bytes and an over-long line: each line loads, nothing breaks.
    QByteArray odd = "E6AA\nW5AA\t01\n\x01\x02\xff\t\t\n" + QByteArray(10000, 'A') + "\nLAST\tx\ty\tz\tw\n";
    log.Write(kApplicationFileName, odd);
    ASSERT_TRUE(ReadApplicationFile(path, &read));
    ASSERT_EQ(read.size(), 5);
    EXPECT_EQ(read[1], (ApplicationLine{"W5AA", "01", "", "", ""}));
    EXPECT_EQ(read[4], (ApplicationLine{"LAST", "x", "y", "z", "w"}));

    EXPECT_FALSE(ReadApplicationFile(log.FilePath("none.txt"), &read));
    EXPECT_FALSE(WriteApplicationFile(log.FilePath("no/dir/DxccAppl.txt"), lines));
}

TEST(CreditFileTest, ReadOnlyAndShortCreditFiles) {
    TempLogbook log;
    const QString credits = CreditFilePath(log.path);

    // Cut short: the missing records read blank and the file gets its full length.
    QByteArray shortFile(16 * 3, ' ');
    shortFile[16 * 2] = 'x'; // row 3, MIXED
    log.Write(QFileInfo(credits).fileName(), shortFile);
    ASSERT_TRUE(log.doc.OpenCreditFile());
    ASSERT_TRUE(log.doc.ReadCredit(3));
    EXPECT_TRUE(log.doc.CreditBuffer().Granted(kCreditMixed));
    ASSERT_TRUE(log.doc.ReadCredit(400));
    EXPECT_EQ(QByteArray(log.doc.CreditBuffer().flags.data(), 16), QByteArray(16, ' '));
    EXPECT_EQ(QFileInfo(credits).size(), 7296);
    log.doc.CloseCreditFile();

    // Read-only: no credit file, as the award list tells.
    QFile::setPermissions(credits, QFile::ReadOwner);
    if (QFile(credits).open(QIODevice::ReadWrite))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_FALSE(log.doc.OpenCreditFile());
    EXPECT_FALSE(log.doc.CreditFileOpen());
    // Without credits nothing counts as credited.
    ASSERT_TRUE(log.Add(MakeQso("E6AA", kNiue, 0, "20", 1)));
    EXPECT_EQ(Rows(CanIGet(log.doc, kCreditMixed)), std::vector<int>{kNiue});
    const CliResult cli = RunCli({"can-i-get", log.path, "mixed"});
    EXPECT_EQ(cli.exitCode, 1);
}

TEST(CanIGetCli, PrintsTheMissingEntitiesOfAnAward) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(MakeQso("E6AA", kNiue, 1, "20", 1)));
    ASSERT_TRUE(log.Add(MakeQso("W5AA", kTexas, 0, "20", 1)));
    log.doc.CloseDocument();
    const QString credits = CreditFilePath(log.path);

    CliResult cli = RunCli({"can-i-get", log.path, "20"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_EQ(cli.out, "230\tNiue\n330\tUnited States of America\n");
    EXPECT_FALSE(QFile::exists(credits)); // a query makes no credit file

    QByteArray file(7296, ' ');
    file[(kNiue - 1) * 16 + kCredit160 + 4] = 'x';
    log.Write(QFileInfo(credits).fileName(), file);
    cli = RunCli({"can-i-get", log.path, "20"});
    EXPECT_EQ(cli.out, "330\tUnited States of America\n");
    EXPECT_EQ(RunCli({"can-i-get", log.path, "PHONE"}).out, "230\tNiue\n");

    const CliResult help = RunCli({"can-i-get", "--help"});
    for (int category : CanIGetCategories())
        EXPECT_TRUE(
            help.out.contains((CanIGetCliName(category) + "\t" + CanIGetMenuText(category)).toUtf8()));
    EXPECT_EQ(RunCli({"can-i-get", log.path, "satel"}).exitCode, 2);
}
