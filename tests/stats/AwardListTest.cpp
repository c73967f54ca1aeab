#include "stats/AwardList.h"
#include "ReportFixture.h"
#include "callsign/DxccEntity.h"
#include "stats/AwardFile.h"
#include "support/CliRunner.h"

#include <gtest/gtest.h>

namespace {

QsoRecord Full(const QString& call, int entity, int mode, const QString& band, int qslRcvd, double date) {
    QsoRecord q = MakeQso(call, entity, mode, band, qslRcvd, 2, date);
    q.Sent = "599";
    q.Rcvd = "579";
    q.Freq = "14.025.0";
    q.Name = "Hans";
    q.Qth = "Town";
    q.Power = "100";
    q.Cqzone = "14";
    q.Grid = "JO40";
    q.Remarks = "rem";
    q.Qslmgr = "DL9ZZ";
    return q;
}

} // namespace

TEST(AwardFileTest, MemberLinesAndRefusedFiles) {
    TempLogbook log(TempLogbook::kNothing);
    struct Case {
        const char* name;
        QByteArray bytes;
        AwardFileResult result;
        QStringList members;
    };
    QByteArray many = "#Award\n";
    for (int i = 0; i < 100000; ++i)
        many += QByteArray::number(i) + "\tDL" + QByteArray::number(i) + "AA\n";
    const Case cases[] = {
        {"plain", "#Award\n1\tDL1AA\n# a comment\n2\tF5BB\n", AwardFileResult::Ok, {"1\tDL1AA", "2\tF5BB"}},
        {"crlf", "#Award\r\n1\tDL1AA\r\n\r\n", AwardFileResult::Ok, {"1\tDL1AA", ""}},
        {"notabs", "#Award\nDL1AA\n", AwardFileResult::Ok, {"DL1AA"}},
        {"lower", "#award\n1\tDL1AA\n", AwardFileResult::NotAnAwardFile, {}},
        {"trailing", "#Award list\n1\tDL1AA\n", AwardFileResult::NotAnAwardFile, {}},
        {"empty", "", AwardFileResult::NotAnAwardFile, {}},
        {"binary", QByteArray("\x00\x01\xff\xfe#Award\n", 12), AwardFileResult::NotAnAwardFile, {}},
        {"binarybody",
         QByteArray("#Award\n\x00\xff\t\x01\n", 12),
         AwardFileResult::Ok,
         {QString::fromUtf8(QByteArray("\x00\xff\t\x01", 4))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = log.Write(QStringLiteral("%1.awd").arg(c.name), c.bytes);
        QStringList members{"stale"};
        EXPECT_EQ(ReadAwardFile(path, &members), c.result);
        EXPECT_EQ(members, c.members);
    }
    QStringList members;
    EXPECT_EQ(ReadAwardFile(log.Write("many.awd", many), &members), AwardFileResult::Ok);
    EXPECT_EQ(members.size(), 100000);
    EXPECT_EQ(ReadAwardFile(log.FilePath("missing.awd"), &members), AwardFileResult::CannotRead);
    EXPECT_EQ(AwardFileMessage(AwardFileResult::CannotRead), "Can't open/read file...\n");
    EXPECT_EQ(AwardFileMessage(AwardFileResult::NotAnAwardFile),
              "The file you choose is not a good one...\n");
    log.Write("notes.txt", "x");
    EXPECT_EQ(AwardTitles(log.dir.path()), (QStringList{"binary", "binarybody", "crlf", "empty", "lower",
                                                        "many", "notabs", "plain", "trailing"}));

    struct Split {
        const char* line;
        const char* number;
        const char* call;
    };
    const Split splits[] = {{"12\tDL1AA", "12", "DL1AA"},
                            {"12\tx\tDL1AA", "12", "DL1AA"},
                            {"DL1AA", "DL1AA", "DL1AA"},
                            {" 7 \t dl1aa ", "7", "DL1AA"},
                            {"\t", "", ""}};
    for (const Split& s : splits) {
        const AwardMember m = SplitMember(s.line);
        EXPECT_EQ(m.number, s.number) << s.line;
        EXPECT_EQ(m.call, s.call) << s.line;
    }
}

TEST(AwardListTest, ListsEveryQsoOfEveryMemberInFileOrder) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(Full("DL1AA", 230, 0, "20", 1, QsoDate(2020, 1, 3, 10, 0))));
    ASSERT_TRUE(log.Add(Full("DL1AA", 230, 1, "40", 0, QsoDate(2020, 1, 1, 9, 5))));
    ASSERT_TRUE(log.Add(Full("DL1AA", 230, 0, "20", 1, QsoDate(2020, 1, 2, 23, 59))));
    ASSERT_TRUE(log.Add(Full("DL1AAB", 230, 0, "15", 0, QsoDate(2020, 1, 1, 0, 0)))); // a longer call
    ASSERT_TRUE(log.Add(Full("JA1XX", 150, 8, "10", 1, QsoDate(2020, 2, 1, 0, 0))));
    ASSERT_TRUE(log.Add(Full("W5AA", 355, 2, "6", 0, QsoDate(2020, 2, 2, 0, 0))));

    const QStringList members = {"7\tJA1XX", "12\tDL1AA", "99\tK1NONE", "DL1AAB", "3\tW5AA"};
    const std::vector<AwardListRow> rows = FillAwardList(log.doc, members);
    std::vector<std::string> got;
    for (const AwardListRow& row : rows)
        got.push_back((row.columns[kAwardNr] + " " + row.columns[kAwardCall] + " " + row.columns[kAwardDate] +
                       " " + row.columns[kAwardTime])
                          .toStdString());
    EXPECT_EQ(got, (std::vector<std::string>{"7 JA1XX 01-02-2020 00:00", "12 DL1AA 01-01-2020 09:05",
                                             "12 DL1AA 02-01-2020 23:59", "12 DL1AA 03-01-2020 10:00",
                                             "DL1AAB DL1AAB 01-01-2020 00:00", "3 W5AA 02-02-2020 00:00"}));
    ASSERT_EQ(rows[1].columns.size(), kAwardColumnCount);
    EXPECT_EQ(rows[1].columns,
              QStringList({"12",   "01-01-2020", "09:05", "DL1AA", "599",  "579",  "14.025.0",
                           "40",   "SSB",        "100",   "14",    "JO40", "Y",    "N",
                           "Hans", "Town",       "",      "",      "rem",  "Niue", "DL9ZZ"}));
    // Each row finds its QSO again.
    CDreloDbSet& set = *log.doc.QsoSet();
    ASSERT_TRUE(set.SetBookmark(rows[3].bookmark));
    EXPECT_EQ(set.m.Date, QsoDate(2020, 1, 3, 10, 0));

    std::vector<const AwardListRow*> order;
    for (const AwardListRow& row : rows)
        order.push_back(&row);
    const ListAnalysis a = AnalyzeAwardList(order, &log.progress);
    EXPECT_EQ(a.total, 6);
    EXPECT_EQ(a.differentCalls, 4);
    EXPECT_EQ(a.confirmed, 3);
    EXPECT_EQ(a.perMode[0], 3);
    EXPECT_EQ(a.perMode[1], 1);
    EXPECT_EQ(a.perMode[8], 1);
    EXPECT_EQ(a.perContinent[5], 4); // Niue is in Oceania
    EXPECT_EQ(a.perContinent[4], 1); // Japan, Asia
    EXPECT_EQ(a.perContinent[1], 1); // Texas, North America
    EXPECT_EQ(a.Percent(a.perContinent[5]), 66);
    EXPECT_EQ(a.perBand[4], 2);
    EXPECT_EQ(a.perBand[9], 1);
    EXPECT_EQ(a.Percent(a.perBand[4]), 33);

    // The saved list, written out here with the C library.
    std::string expected = " Nr   Date       Time    Call             sent  rcvd    freq   mode\r\n" +
                           std::string(67, '=') + "\r\n";
    for (const AwardListRow& row : rows) {
        const QStringList& c = row.columns;
        expected += Format("%5.5s %-10.10s %-7.7s %-14.14s %5.5s %5.5s %10.10s %-7.7s\r\n",
                           Latin1(c[kAwardNr]).c_str(), Latin1(c[kAwardDate]).c_str(),
                           Latin1(c[kAwardTime]).c_str(), Latin1(c[kAwardCall]).c_str(),
                           Latin1(c[kAwardSentRst]).c_str(), Latin1(c[kAwardRcvdRst]).c_str(),
                           Latin1(c[kAwardFreq]).c_str(), Latin1(c[kAwardMode]).c_str());
    }
    EXPECT_EQ(AwardReportBytes(rows).toStdString(), expected);

    // drelo-cli writes the same.
    const QString awd = log.Write("club.awd", "#Award\n" + members.join('\n').toUtf8() + "\n");
    log.doc.CloseDocument();
    const CliResult cli = RunCli({"award", log.path, awd});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_EQ(cli.out.toStdString(), expected);
    const CliResult refused = RunCli({"award", log.path, log.Write("bad.awd", "#award\n")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("not a good one"));
}

TEST(AwardListTest, EmptyListAnalysesToNothing) {
    NullProgress progress;
    const ListAnalysis a = AnalyzeAwardList({}, &progress);
    EXPECT_EQ(a.total, 0);
    EXPECT_EQ(a.Percent(0), 0);
}
