#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "logdb/LogbookFile.h"
#include "stats/BinarySideFile.h"
#include "stats/CDreloDoc.h"
#include "support/CliRunner.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Document : public ::testing::Test {
protected:
    bool NewLogbook() { return CreateLogbookFiles(path, &feedback) && doc.OnOpenDocument(path); }

    TempLogbook log{TempLogbook::kNothing};
    QTemporaryDir& dir = log.dir;
    QString& path = log.path;
    RecordingFeedback& feedback = log.feedback;
    NullProgress& progress = log.progress;
    CDreloDoc& doc = log.doc;
};

} // namespace

TEST_F(Document, FirstOpenWritesTheVersionAndZeroFillsTheStatistics) {
    ASSERT_TRUE(NewLogbook());
    EXPECT_EQ(doc.Version(), 10);
    EXPECT_TRUE(feedback.questions.isEmpty());
    EXPECT_EQ(QFile(StatsFilePath(path)).size(), 365600);
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), std::vector<qint32>(457 * 200, 0));
    EXPECT_EQ(ReadVersion(path), 10);
    EXPECT_EQ(doc.QsoSet()->GetCurrentIndex(), QStringLiteral("CallIdx"));
    EXPECT_EQ(QSettings().value("Most Recent Drelo File/File").toString(), path);
}

TEST_F(Document, TheLogbookAndItsStatisticsFileAreHeldExclusively) {
    ASSERT_TRUE(NewLogbook());
    CDreloDoc second(&feedback, &progress);
    EXPECT_FALSE(second.OnOpenDocument(path));
    EXPECT_TRUE(second.LastError().contains(path));
    EXPECT_TRUE(second.LastError().contains("in use by another program or window"));
    EXPECT_FALSE(second.IsOpen());

    CliResult cli = RunCli({"info", path});
    EXPECT_EQ(cli.exitCode, 1);
    EXPECT_TRUE(cli.err.contains("in use by another program or window"));

    doc.CloseDocument();
    EXPECT_TRUE(second.OnOpenDocument(path));
    second.CloseDocument();

    // A statistics file that another program holds stops the open as well, and is named.
    BinarySideFile held;
    ASSERT_TRUE(held.Open(StatsFilePath(path), {}, 0));
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.LastError().contains(StatsFilePath(path)));
    EXPECT_TRUE(doc.LastError().contains("in use by another program or window"));
}

TEST_F(Document, StatisticsFileThatCannotBeWrittenStopsTheOpen) {
    ASSERT_TRUE(CreateLogbookFiles(path, &feedback));
    // A folder in its place cannot be opened for writing, whoever runs the test.
    ASSERT_TRUE(QFile::remove(StatsFilePath(path)));
    ASSERT_TRUE(QDir().mkdir(StatsFilePath(path)));
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_FALSE(doc.LastError().isEmpty());
    EXPECT_TRUE(feedback.messages.isEmpty());
}

TEST_F(Document, StatisticsFileOfTheWrongLengthIsUsedAndRebuildRepairsIt) {
    ASSERT_TRUE(CreateLogbookFiles(path, &feedback));
    QFile stats(StatsFilePath(path));
    ASSERT_TRUE(stats.open(QIODevice::WriteOnly));
    stats.write(QByteArray(1000, '\1'));
    stats.close();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.ReadStatsCounter(StatsCounterPosition(456, 98)), 0); // past the end reads as 0
    ASSERT_TRUE(doc.RebuildDxccStats());
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), std::vector<qint32>(457 * 200, 0));
}

TEST_F(Document, SetupTableWithoutRowOrWithTwoRows) {
    BuildOldLogbook(path, 10, {});
    {
        // Remove the row, then open: it is written again with version 10.
        CDreloDoc probe(&feedback, &progress);
        ASSERT_TRUE(probe.OnOpenDocument(path));
        ASSERT_TRUE(probe.Database().Exec("DELETE FROM setup"));
    }
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.Version(), 10);
    ASSERT_TRUE(doc.Database().Exec("INSERT INTO setup VALUES (7)"));
    doc.CloseDocument();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.Version(), 10);
    EXPECT_TRUE(feedback.questions.isEmpty());
}

TEST_F(Document, ResetMarkedTurnsOnlyTheChosenLetterIntoY) {
    ASSERT_TRUE(NewLogbook());
    const int sent[] = {0, 3, 0, 1, 2, 0};
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(
            doc.AddOrUpdateQso(true, MakeQso(QStringLiteral("K%1ABC").arg(i), 330, 0, "20", 1, sent[i])));
    const std::vector<qint32> statsBefore = ReadStatsFile(StatsFilePath(path));

    feedback.SetAnswer(false);
    EXPECT_FALSE(doc.ResetMarkedToY(0));
    EXPECT_EQ(feedback.questions.last(), QStringLiteral("Reset Qso's marked L to Y...   "));
    EXPECT_EQ(ReadRows(path)[0].Qslsent, 0);

    feedback.SetAnswer(true);
    ASSERT_TRUE(doc.ResetMarkedToY(0));
    QList<int> after;
    for (const QsoRecord& q : ReadRows(path))
        after << q.Qslsent;
    EXPECT_EQ(after, QList<int>({2, 3, 2, 1, 2, 2}));

    ASSERT_TRUE(doc.ResetMarkedToY(3));
    EXPECT_EQ(feedback.questions.last(), QStringLiteral("Reset Qso's marked D to Y...   "));
    EXPECT_EQ(ReadRows(path)[1].Qslsent, 2);
    EXPECT_TRUE(doc.ResetMarkedToY(0)); // nothing marked any more: nothing changes
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), statsBefore);
}

TEST_F(Document, MakeNewIndexRebuildsTheFourIndexes) {
    ASSERT_TRUE(NewLogbook());
    ASSERT_TRUE(doc.AddOrUpdateQso(true, MakeQso("PA3ABC", 263, 0, "20")));
    feedback.SetAnswer(false);
    EXPECT_FALSE(doc.MakeNewIndex());
    EXPECT_EQ(feedback.questions.last(),
              QStringLiteral("New index will be made\nContinue?\n\nThink about your backup!      "));
    feedback.SetAnswer(true);
    ASSERT_TRUE(doc.MakeNewIndex());
    EXPECT_EQ(feedback.messages.last(), QStringLiteral("Ready"));
    EXPECT_EQ(doc.LogbookTable().Indexes().size(), 4u);
    ASSERT_TRUE(doc.QsoSet()->Seek("=", {"PA3ABC"}));
}

TEST_F(Document, AddDatabaseAddsEveryRowAndCountsIt) {
    const QString other = dir.filePath("other.dat");
    BuildOldLogbook(
        other, 10,
        {MakeQso("G4AAA", 223, 0, "20", 1), MakeQso("U.S.", 355, 1, "20", 1), MakeQso("VE1AA", 52, 0, "40")});
    ASSERT_TRUE(NewLogbook());
    ASSERT_TRUE(doc.AddOrUpdateQso(true, MakeQso("G4AAA", 223, 0, "20", 1)));
    ASSERT_TRUE(doc.AddDatabase(other));
    EXPECT_EQ(doc.QsoSet()->GetRecordCount(), 4); // an equal row is added again
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), RecountStats(path));
    EXPECT_FALSE(doc.AddDatabase(path));
    EXPECT_EQ(feedback.messages.last(), QStringLiteral("A logbook cannot be added to itself."));
    EXPECT_EQ(doc.QsoSet()->GetRecordCount(), 4);
}

TEST_F(Document, CreditFileIsMadeOfBlanksAndKeepsFlags) {
    ASSERT_TRUE(NewLogbook());
    ASSERT_TRUE(doc.OpenCreditFile());
    EXPECT_EQ(QFile(CreditFilePath(path)).size(), 7296);
    ASSERT_TRUE(doc.ReadCredit(456));
    EXPECT_FALSE(doc.CreditBuffer().Granted(0));
    doc.CreditBuffer().flags[2] = 'x';
    ASSERT_TRUE(doc.WriteCredit(263));
    doc.CloseCreditFile();
    ASSERT_TRUE(doc.OpenCreditFile());
    ASSERT_TRUE(doc.ReadCredit(263));
    EXPECT_TRUE(doc.CreditBuffer().Granted(2));
    EXPECT_FALSE(doc.ReadCredit(0));
    EXPECT_FALSE(doc.WriteCredit(457));
    QFile raw(CreditFilePath(path));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(bytes.count('x'), 1);
    EXPECT_EQ(bytes.indexOf('x'), 262 * 16 + 2);
}
