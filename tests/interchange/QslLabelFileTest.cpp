#include "interchange/QslLabelFile.h"
#include "callsign/Modes.h"
#include "interchange/AdifExport.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <gtest/gtest.h>

namespace {

QsoRecord Label(const char* call, int entity, int mark, double date, const char* manager = "", int rcvd = 0) {
    QsoRecord q = MakeQso(QLatin1String(call), entity, kModeCw, QStringLiteral("20"), rcvd, mark, date);
    q.Freq = QStringLiteral("14.025.0");
    q.Sent = QStringLiteral("599");
    q.Qslmgr = QLatin1String(manager);
    return q;
}

QList<QByteArray> Lines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return lines;
}

} // namespace

TEST(QslLabelFile, OneQsoPerLine) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(Label("K1ABC", 331, 0, QsoDate(2005, 3, 12, 14, 32))));
    ASSERT_TRUE(log.Add(Label("5X1ABC", 325, 0, QsoDate(2005, 3, 13, 8, 5), "G3MGR", 1)));
    ASSERT_TRUE(log.Add(Label("DL1AAA", 115, 3, QsoDate(2005, 3, 14, 9, 0))));
    ASSERT_TRUE(log.Add(Label("PA3XYZ", 223, 2, QsoDate(2005, 3, 14, 9, 0))));
    const auto lines = Lines(QslLabelText(CollectQslLabels(log.doc, 0), false, QStringLiteral("PA0OWN")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "CALLSORT,CALLSIGN,QSLMGR,VIA,DATE,TIME,SENT,BAND,FREQ,MODE,SIGN");
    // Entity rows in order: Uganda (325) before the U.S. state row (331).
    EXPECT_EQ(lines[1],
              "G3MGR,5X1ABC,G3MGR,via,13-03-2005,08:05,599,20,14.025.0,CW,*** Thanks for Qsl PA0OWN ***");
    EXPECT_EQ(lines[2], "K1ABC,K1ABC,,,12-03-2005,14:32,599,20,14.025.0,CW,***** Please Qsl PA0OWN *****");
    const auto marked = Lines(QslLabelText(CollectQslLabels(log.doc, 3), false, QStringLiteral("PA0OWN")));
    ASSERT_EQ(marked.size(), 2);
    EXPECT_TRUE(marked[1].startsWith("DL1AAA,DL1AAA,"));
}

TEST(QslLabelFile, UpToThreeQsosOfOneCallAndEntityPerLine) {
    TempLogbook log;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(log.Add(Label("K1ABC", 331, 0, QsoDate(2005, 3, 12 + i, 10, 0))));
    // The same call in another entity row never joins those lines; another call starts its own.
    ASSERT_TRUE(log.Add(Label("K1ABC", 355, 0, QsoDate(2005, 4, 1, 10, 0))));
    ASSERT_TRUE(log.Add(Label("k1abd", 331, 0, QsoDate(2005, 4, 2, 10, 0))));
    const auto lines = Lines(QslLabelText(CollectQslLabels(log.doc, 0), true, QStringLiteral("PA0OWN")));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0],
              "CALLSORT,CALLSIGN,QSLMGR,VIA,DATE,TIME,SENT,BAND,FREQ,MODE,DATE2,TIME2,SENT2,BAND2,FREQ2,"
              "MODE2,DATE3,TIME3,SENT3,BAND3,FREQ3,MODE3,SIGN");
    const QByteArray please = "***** Please Qsl PA0OWN *****";
    EXPECT_EQ(lines[1],
              "K1ABC,K1ABC,,,12-03-2005,10:00,599,20,14.025.0,CW,13-03-2005,10:00,599,20,14.025.0,CW,"
              "14-03-2005,10:00,599,20,14.025.0,CW," +
                  please);
    EXPECT_EQ(lines[2], "K1ABC,K1ABC,,,15-03-2005,10:00,599,20,14.025.0,CW,,,,,,,,,,,,," + please);
    EXPECT_EQ(lines[3], "k1abd,k1abd,,,02-04-2005,10:00,599,20,14.025.0,CW,,,,,,,,,,,,," + please);
    EXPECT_EQ(lines[4], "K1ABC,K1ABC,,,01-04-2005,10:00,599,20,14.025.0,CW,,,,,,,,,,,,," + please);
    for (const QByteArray& line : lines)
        EXPECT_EQ(line.count(','), 22) << line.toStdString();
}

TEST(QslLabelFile, TwoQsosOnALineAndTheCaseOfCalls) {
    std::vector<std::vector<QslLabelRecord>> lists(457);
    QslLabelRecord a{"01-01-2005", "10:00", "PA3XYZ", "", "PA3XYZ", "599", "20", "14.025.0", "CW", false};
    QslLabelRecord b = a;
    b.call = QStringLiteral("pa3xyz");
    b.date = QStringLiteral("02-01-2005");
    b.qslReceived = true;
    lists[223] = {a, b};
    const auto lines = Lines(QslLabelText(lists, true, QStringLiteral("PA0OWN")));
    ASSERT_EQ(lines.size(), 2);
    // The greeting follows the line's first QSO.
    EXPECT_EQ(lines[1],
              "PA3XYZ,PA3XYZ,,,01-01-2005,10:00,599,20,14.025.0,CW,02-01-2005,10:00,599,20,14.025.0,CW,,,,,,,"
              "***** Please Qsl PA0OWN *****");
}

TEST(QslLabelFile, FieldsWithCommasAreQuotedAndEmptySelectionsWriteTheHeader) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(Label("K1ABC", 331, 0, QsoDate(2005, 3, 12, 14, 32), "W1,\"X\"")));
    const auto lines = Lines(QslLabelText(CollectQslLabels(log.doc, 0), false, QStringLiteral("PA0OWN")));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("\"W1,\"\"X\"\"\",K1ABC,\"W1,\"\"X\"\"\",via,"))
        << lines[1].toStdString();

    const QString path = log.FilePath(QLatin1String(kQslLabelFileName));
    int count = -1;
    ASSERT_TRUE(WriteQslLabelFile(log.doc, 3, false, QStringLiteral("PA0OWN"), path, &count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TempLogbook::Read(path), "CALLSORT,CALLSIGN,QSLMGR,VIA,DATE,TIME,SENT,BAND,FREQ,MODE,SIGN\r\n");
    EXPECT_FALSE(
        WriteQslLabelFile(log.doc, 0, false, QString(), log.FilePath(QStringLiteral("no/dir/x.txt"))));
}

TEST(QslLabelFile, MarkingTheLabelsSentLeavesTheOthers) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(Label("K1ABC", 331, 0, QsoDate(2005, 3, 12, 14, 32))));
    ASSERT_TRUE(log.Add(Label("K1ABD", 331, 0, QsoDate(2005, 3, 12, 14, 33))));
    ASSERT_TRUE(log.Add(Label("DL1AAA", 115, 3, QsoDate(2005, 3, 12, 14, 34))));
    ASSERT_TRUE(WriteQslLabelFile(log.doc, 0, false, QStringLiteral("PA0OWN"),
                                  log.FilePath(QStringLiteral("l.txt"))));
    EXPECT_EQ(MarkAdifSelectionSent(log.doc, AdifSelection::MarkedL), 2);
    std::vector<int> marks;
    for (const QsoRecord& q : log.Rows())
        marks.push_back(q.Qslsent);
    EXPECT_EQ(marks, (std::vector<int>{2, 2, 3}));
    log.ExpectStatsInStep();
}
