// What a crash (a kill at a chosen point) or a full disk leaves of a logbook: whole indexes,
// statistics that equal a recount, no half-made files.
#include "logdb/DbEngine.h"
#include "logdb/LogbookFile.h"
#include "logdb/LogbookOpenMark.h"
#include "logdb/LogbookSchema.h"
#include "logdb/LogbookSchemaCheck.h"
#include "support/CliRunner.h"
#include "support/CrashPoint.h"
#include "support/LogbookFixtures.h"
#include "support/SmallDisk.h"
#include "support/TempLogbook.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Looks at a logbook file as it lies on disk, without opening it as a document (an open would
// put missing indexes back).
struct RawLook {
    // rows stays -1 when the file could not be opened or counted. integrity holds the first line
    // of integrity_check, which is "ok" for a sound file, or else the database error.
    QStringList wrongIndexes;
    QString integrity;
    qint64 rows = -1;
    bool openMark = false;
};

// If the open fails, the default RawLook is returned, so every expectation on it fails instead of
// passing by chance.
RawLook LookAt(const QString& path) {
    RawLook look;
    DaoDatabase db;
    RecordingFeedback feedback;
    if (!OpenDatabaseFileUnchanged(db, path, true, &feedback))
        return look;
    look.wrongIndexes = WrongLogbookIndexes(db);
    SqliteStatement check(db.Handle(), "PRAGMA integrity_check");
    look.integrity = check.Step() == SQLITE_ROW ? check.ColumnText(0) : db.LastError();
    SqliteStatement count(db.Handle(), "SELECT count(*) FROM logbook");
    look.rows = count.Step() == SQLITE_ROW ? count.ColumnInt(0) : -1;
    ReadOpenMark(db, &look.openMark);
    return look;
}

// A closed logbook of `rows` QSOs in a temporary folder.
struct ClosedLogbook {
    // The document is closed so that child processes, the raw look and the CLI find the file as it
    // stands between sessions.
    explicit ClosedLogbook(int rows) {
        EXPECT_TRUE(FillLogbook(log.doc, rows));
        log.doc.CloseDocument();
    }
    TempLogbook log;
    // The reference binds to the member of log, so it stays valid only as long as this object
    // does.
    const QString& path = log.path;
};

} // namespace

TEST(CrashSafety, AKillDuringMakeNewIndexLeavesTheIndexesItHad) {
    // Each point is one statement of the re-index: the kill comes as it starts.
    const char* const points[] = {"DROP INDEX \"LandIdx\"", "CREATE INDEX \"CallIdx\"",
                                  "CREATE INDEX \"QslSentIdx\"", "CREATE INDEX \"DateIdx\"", "COMMIT"};
    for (const char* point : points) {
        SCOPED_TRACE(point);
        ClosedLogbook closed(300);
        // The child leaves with _exit, so no destructor or clean close runs. Exit 3 means the open
        // failed and 4 means the kill never came, and either one fails the SIGKILL check below.
        const int status = RunInChild([&] {
            RecordingFeedback feedback(true);
            NullProgress progress;
            CDreloDoc doc(&feedback, &progress);
            if (!doc.OnOpenDocument(closed.path))
                _exit(3);
            // Arms the kill so that it fires when the named statement starts. Since COMMIT is
            // among the points, the indexes must survive even a kill at the last step.
            KillWhenStatementStarts(doc.Database(), point);
            doc.MakeNewIndex();
            _exit(4); // the kill did not come
        });
        ASSERT_TRUE(KilledBySigkill(status)) << "status " << status;
        const RawLook look = LookAt(closed.path);
        EXPECT_EQ(look.wrongIndexes, QStringList());
        EXPECT_EQ(look.integrity, QStringLiteral("ok"));
        EXPECT_EQ(look.rows, 300);
    }
}

TEST(CrashSafety, AFullDiskDuringMakeNewIndexLeavesTheIndexesItHad) {
    // A disk of 16 MiB. With 32 KiB left free, the re-index runs out of room part way through.
    SmallDisk disk(16 * 1024 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    const QString path = disk.Path(QStringLiteral("log.dat"));
    RecordingFeedback feedback(true);
    NullProgress progress;
    CDreloDoc doc(&feedback, &progress);
    ASSERT_TRUE(CreateLogbookFiles(path, &feedback) && doc.OnOpenDocument(path));
    ASSERT_TRUE(FillLogbook(doc, 4000));
    doc.CloseDocument();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_TRUE(disk.LeaveFree(32 * 1024));

    EXPECT_FALSE(doc.MakeNewIndex());
    ASSERT_FALSE(feedback.messages.isEmpty());
    EXPECT_TRUE(feedback.messages.last().contains(QStringLiteral("full")))
        << feedback.messages.last().toStdString();
    // The logbook stays usable, with its index.
    ASSERT_NE(doc.QsoSet(), nullptr);
    // The failed re-index left the set on its old current index.
    EXPECT_EQ(doc.QsoSet()->GetCurrentIndex(), QStringLiteral("CallIdx"));
    // Room is given back before the close, so the close and the raw look are not hindered by the
    // full disk.
    disk.Refill();
    doc.CloseDocument();

    const RawLook look = LookAt(path);
    EXPECT_EQ(look.wrongIndexes, QStringList());
    EXPECT_EQ(look.integrity, QStringLiteral("ok"));
    EXPECT_EQ(look.rows, 4000);
    feedback.messages.clear();
    EXPECT_TRUE(doc.OnOpenDocument(path));
    // The reopen gives no messages, so no index had to be made again.
    EXPECT_EQ(feedback.messages, QStringList());
}

TEST(CrashSafety, StatisticsEqualARecountAfterAKillBetweenARowAndItsCounters) {
    // The kill comes right after the n-th QSO's commit, before its counters are written.
    for (int n : {1, 2, 23, 40}) {
        SCOPED_TRACE(n);
        TempLogbook log;
        // The test's own document is closed so the child can open the file alone.
        log.doc.CloseDocument();
        const int status = RunInChild([&] {
            RecordingFeedback feedback;
            NullProgress progress;
            CDreloDoc doc(&feedback, &progress);
            if (!doc.OnOpenDocument(log.path))
                _exit(3);
            // The kill fires after the n-th commit. With n equal to 40, that is the last QSO,
            // before its counters are written.
            KillAfterCommits(doc.Database(), n);
            for (int i = 0; i < 40; ++i)
                doc.AddOrUpdateQso(true, MakeQso(QStringLiteral("DL%1X").arg(i), 230, i % 3,
                                                 QStringLiteral("20"), i % 2, 1, QsoDate(2024, 5, 1, 12, i)));
            _exit(4);
        });
        ASSERT_TRUE(KilledBySigkill(status)) << "status " << status;
        // No clean close ran, so the open mark is still set and the file holds exactly the n
        // committed rows.
        EXPECT_TRUE(LookAt(log.path).openMark);
        EXPECT_EQ(ReadRows(log.path).size(), size_t(n));

        // Opening with the mark set recounts the statistics. Closing then clears the mark, and the
        // file must then equal a fresh recount.
        ASSERT_TRUE(log.doc.OnOpenDocument(log.path));
        log.ExpectStatsInStep();
        log.doc.CloseDocument();
        EXPECT_FALSE(LookAt(log.path).openMark);
        EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), RecountStats(log.path));
    }
}

TEST(CrashSafety, TheOpenMarkStandsWhileTheLogbookIsOpenOnly) {
    TempLogbook log;
    EXPECT_TRUE(LookAt(log.path).openMark);
    log.doc.CloseDocument();
    EXPECT_FALSE(LookAt(log.path).openMark);
    // Counters made by hand to differ are not touched by a clean open: only a crash recounts.
    QFile stats(StatsFilePath(log.path));
    ASSERT_TRUE(stats.open(QIODevice::ReadWrite));
    // These written bytes are expected to read back as 7 at this counter's position, which no
    // recount would give.
    stats.seek(StatsCounterPosition(230, 4));
    stats.write(QByteArray("\x07\0\0\0", 4));
    stats.close();
    ASSERT_TRUE(log.doc.OnOpenDocument(log.path));
    // The open mark was cleared by the clean close, so this open keeps the hand-made value.
    EXPECT_EQ(log.doc.ReadStatsCounter(StatsCounterPosition(230, 4)), 7);
}

TEST(CrashSafety, MissingOrWrongIndexesAreMadeAgainOnOpen) {
    const struct {
        const char* index;
        // Beside dropped indexes, the cases include indexes remade with other columns, a
        // descending order or a WHERE clause. Each must be flagged under its own name.
        const char* damage; // statements run on the closed file
    } cases[] = {
        {"CallIdx", "DROP INDEX CallIdx"},
        {"LandIdx", "DROP INDEX LandIdx"},
        {"QslSentIdx", "DROP INDEX QslSentIdx"},
        {"DateIdx", "DROP INDEX DateIdx"},
        {"QslSentIdx", "DROP INDEX QslSentIdx; CREATE INDEX QslSentIdx ON logbook (Qslsent, Call)"},
        {"DateIdx", "DROP INDEX DateIdx; CREATE INDEX DateIdx ON logbook (Date DESC)"},
        {"CallIdx",
         "DROP INDEX CallIdx; CREATE INDEX CallIdx ON logbook (Call, Date) WHERE Call IS NOT NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ClosedLogbook closed(60);
        {
            DaoDatabase db;
            RecordingFeedback none;
            ASSERT_TRUE(OpenDatabaseFile(db, closed.path, true, &none));
            ASSERT_TRUE(db.Exec(c.damage));
        }
        EXPECT_EQ(LookAt(closed.path).wrongIndexes, QStringList{QLatin1String(c.index)});
        RecordingFeedback feedback;
        NullProgress progress;
        CDreloDoc doc(&feedback, &progress);
        ASSERT_TRUE(doc.OnOpenDocument(closed.path));
        // One damaged index gives exactly one message, naming the index and saying it was made
        // again.
        ASSERT_EQ(feedback.messages.size(), 1);
        EXPECT_TRUE(feedback.messages[0].contains(QLatin1String(c.index)));
        EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("made again")));
        doc.CloseDocument();
        EXPECT_EQ(LookAt(closed.path).wrongIndexes, QStringList());
    }
}

TEST(CrashSafety, CommandsThatSeekAnIndexWorkAfterItWasLost) {
    ClosedLogbook closed(0);
    {
        RecordingFeedback feedback;
        NullProgress progress;
        CDreloDoc doc(&feedback, &progress);
        ASSERT_TRUE(doc.OnOpenDocument(closed.path));
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(
                doc.AddOrUpdateQso(true, MakeQso(QStringLiteral("G%1ABC").arg(i), 107, 0,
                                                 QStringLiteral("20"), 0, 0, QsoDate(2024, 1, 1, 9, i))));
    }
    {
        DaoDatabase db;
        RecordingFeedback none;
        ASSERT_TRUE(OpenDatabaseFile(db, closed.path, true, &none));
        // Both indexes are dropped from the raw file, outside the document, so nothing makes them
        // again before the CLI runs.
        ASSERT_TRUE(db.Exec("DROP INDEX QslSentIdx; DROP INDEX DateIdx"));
    }
    // Marked L: reset-marked seeks QslSentIdx. The open says it made the index again.
    const CliResult reset = RunCli({"reset-marked", closed.path, "L"});
    EXPECT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_TRUE(reset.err.contains("QslSentIdx")) << reset.err.toStdString();
    for (const QsoRecord& q : ReadRows(closed.path))
        EXPECT_EQ(q.Qslsent, 2);
}

TEST(CrashSafety, NewOnAFullDiskMakesAWholeLogbookOrNothing) {
    // However little room is left, "new" either makes a logbook that passes the check or leaves
    // nothing behind.
    for (qint64 free : {0, 8, 16, 32, 64, 128, 256, 384, 1024}) {
        SCOPED_TRACE(free);
        SmallDisk disk(2 * 1024 * 1024);
        if (!disk.IsMounted())
            GTEST_SKIP() << disk.SkipReason().toStdString();
        ASSERT_TRUE(disk.LeaveFree(free * 1024));
        const QString path = disk.Path(QStringLiteral("new.dat"));
        const CliResult made = RunCli({"new", path});
        QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
        // The .filler file belongs to the disk, not to the logbook, so it is left out of the list.
        left.removeAll(QStringLiteral(".filler"));
        if (made.exitCode == 0) {
            // Room is given back before "check" runs, so a failed check can only come from the
            // logbook itself.
            disk.Refill();
            const CliResult check = RunCli({"check", path});
            EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
            EXPECT_EQ(left, QStringList({QStringLiteral("new.cty"), QStringLiteral("new.dat")}));
        } else {
            // A failure must exit with 1, give a reason on stderr and leave no file behind.
            EXPECT_EQ(made.exitCode, 1);
            EXPECT_FALSE(made.err.isEmpty());
            EXPECT_EQ(left, QStringList()) << made.err.toStdString();
        }
        if (free == 1024) {
            EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
        }
    }
}

TEST(CrashSafety, StatisticsFileOnAFullDiskIsWholeOrAbsentAndTheReasonIsGiven) {
    SmallDisk disk(4 * 1024 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    const QString path = disk.Path(QStringLiteral("log.dat"));
    RecordingFeedback feedback;
    NullProgress progress;
    ASSERT_TRUE(CreateLogbookFiles(path, &feedback));
    // With 200 KiB free, the open cannot write the statistics file.
    ASSERT_TRUE(disk.LeaveFree(200 * 1024));

    CDreloDoc doc(&feedback, &progress);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.LastError().contains(StatsFilePath(path))) << doc.LastError().toStdString();
    EXPECT_TRUE(doc.LastError().contains(QStringLiteral("No space left on device")))
        << doc.LastError().toStdString();
    // After the failure, the statistics file has size 0 and no ".new" file is left beside it.
    EXPECT_EQ(QFileInfo(StatsFilePath(path)).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(StatsFilePath(path) + QStringLiteral(".new")));

    disk.Refill();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    // Once there is room, the open writes the statistics file at its full size of 365600 bytes.
    EXPECT_EQ(QFileInfo(StatsFilePath(path)).size(), 365600);
    ASSERT_TRUE(FillLogbook(doc, 200));
    const QByteArray before = FileBytes(StatsFilePath(path));

    // A rebuild that cannot write the new file leaves the old one whole.
    ASSERT_TRUE(disk.LeaveFree(100 * 1024));
    QString error;
    EXPECT_FALSE(doc.RebuildDxccStats(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
    EXPECT_EQ(FileBytes(StatsFilePath(path)), before);
    disk.Refill();
    EXPECT_TRUE(doc.RebuildDxccStats(&error)) << error.toStdString();
    // The rebuild that succeeds matches a recount of the rows.
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), RecountStats(path));
}
