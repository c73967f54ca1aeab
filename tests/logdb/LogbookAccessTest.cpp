// Who may open a logbook, and what an open may change: one writer per file whatever path leads
// to it; a file that is not a logbook, or a conversion that is declined, leaves the file as it was.
#include "logdb/LogbookFile.h"
#include "logdb/LogbookSchema.h"
#include "support/CliRunner.h"
#include "support/LogbookFixtures.h"
#include "support/SmallDisk.h"
#include "support/TempLogbook.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void RunSql(const QString& path, const QByteArray& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Every file in a folder with its bytes.
std::map<QString, QByteArray> Folder(const QString& dir) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        files[name] = FileBytes(dir + QLatin1Char('/') + name);
    return files;
}

} // namespace

TEST(LogbookAccess, OneWriterPerFileWhicheverPathLeadsToIt) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA0ABC"), 263, 0, QStringLiteral("20"))));
    const QString symlink = log.FilePath(QStringLiteral("alias.dat"));
    const QString hardLink = log.FilePath(QStringLiteral("other.dat"));
    ASSERT_EQ(::symlink(QFile::encodeName(log.path).constData(), QFile::encodeName(symlink).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(log.path).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString adif =
        log.Write(QStringLiteral("in.adi"), "<EOH><CALL:5>G4ABC<QSO_DATE:8>20240101<TIME_ON:4>1200<BAND:3>20m"
                                            "<MODE:2>CW<EOR>");
    for (const QString& other :
         {symlink, hardLink, log.FilePath(QStringLiteral("sub/../log.dat")), log.path}) {
        SCOPED_TRACE(other.toStdString());
        QDir(log.dir.path()).mkpath(QStringLiteral("sub"));
        RecordingFeedback feedback;
        NullProgress progress;
        CDreloDoc second(&feedback, &progress);
        EXPECT_FALSE(second.OnOpenDocument(other));
        EXPECT_TRUE(second.LastError().contains(QStringLiteral("in use by another program or window")))
            << second.LastError().toStdString();
        // Another program is refused at once too, and nothing is added.
        const CliResult cli = RunCli({"import-adif", other, adif}, {}, log.dir.path());
        EXPECT_EQ(cli.exitCode, 1);
        EXPECT_TRUE(cli.err.contains("in use by another program or window")) << cli.err.toStdString();
    }
    EXPECT_EQ(log.Rows().size(), 1u);

    // Through the symbolic link, the statistics are the file's own.
    log.doc.CloseDocument();
    EXPECT_EQ(StatsFilePath(symlink), StatsFilePath(log.path));
    const CliResult imported = RunCli({"import-adif", symlink, adif}, {}, log.dir.path());
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(log.FilePath(QStringLiteral("alias.cty"))));
    EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), RecountStats(log.path));
    EXPECT_EQ(ReadRows(log.path).size(), 2u);
}

TEST(LogbookAccess, AFileThatIsNoLogbookOrADeclinedConversionIsLeftAsItWas) {
    const struct {
        const char* what;
        QByteArray sql; // makes the file; empty: an old logbook (version 9)
        const char* journal;
        const char* message; // part of the message; empty: the conversion question, no message
    } cases[] = {
        {"tables of that name with other fields",
         "CREATE TABLE setup (a, b); CREATE TABLE logbook (x TEXT, y INTEGER); INSERT INTO setup VALUES (1, "
         "2);",
         "delete", "table setup has no whole-number field Version"},
        {"no field Call", "CREATE TABLE setup (Version SMALLINT); CREATE TABLE logbook (Date DATETIME);",
         "wal", "table logbook has no field Call"},
        {"a field of another type",
         "CREATE TABLE setup (Version SMALLINT); CREATE TABLE logbook (Date TEXT(8), Call TEXT(12));",
         "delete", "field Date of table logbook is text 8 instead of date/time"},
        {"version 9, declined, rollback journal", {}, "delete", ""},
        {"version 9, declined, write-ahead log", {}, "wal", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempLogbook log(TempLogbook::kNothing);
        if (c.sql.isEmpty())
            BuildOldLogbook(log.path, 9, {MakeQso(QStringLiteral("K1ABC"), 300, 0, QStringLiteral("20"))});
        else
            RunSql(log.path, c.sql);
        RunSql(log.path, QByteArray("PRAGMA journal_mode=") + c.journal);
        const auto before = Folder(log.dir.path());

        RecordingFeedback feedback(false); // Cancel
        NullProgress progress;
        CDreloDoc doc(&feedback, &progress);
        EXPECT_FALSE(doc.OnOpenDocument(log.path));
        if (*c.message) {
            ASSERT_EQ(feedback.messages.size(), 1);
            EXPECT_TRUE(feedback.messages[0].contains(QLatin1String(c.message)))
                << feedback.messages[0].toStdString();
            EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("is not a Drelo logbook")));
            EXPECT_TRUE(feedback.questions.isEmpty());
        } else {
            EXPECT_EQ(feedback.messages, QStringList());
            EXPECT_EQ(feedback.questions.size(), 1);
        }
        // Byte for byte: no journal mode switched, no setup row, no statistics file.
        EXPECT_TRUE(Folder(log.dir.path()) == before);

        const CliResult cli = RunCli({"info", log.path});
        EXPECT_EQ(cli.exitCode, 1);
        EXPECT_FALSE(cli.err.contains("syntax error")) << cli.err.toStdString();
        EXPECT_TRUE(Folder(log.dir.path()) == before);
    }
}

TEST(LogbookAccess, MessagesSayWhatWentWrongOnce) {
    TempLogbook log;
    log.doc.CloseDocument();
    const QString missing = log.FilePath(QStringLiteral("missing.dat"));

    const CliResult info = RunCli({"info", missing});
    EXPECT_EQ(info.exitCode, 1);
    EXPECT_EQ(info.err.count("Cannot find this file"), 1) << info.err.toStdString();

    const CliResult add = RunCli({"add-db", log.path, missing});
    EXPECT_EQ(add.exitCode, 1);
    EXPECT_TRUE(add.err.contains("Cannot find this file")) << add.err.toStdString();
    EXPECT_TRUE(add.err.contains(missing.toUtf8()));

    // "new" over a file that is no logbook makes nothing beside it.
    const QString text = log.Write(QStringLiteral("notes.dat"), "just some notes\n");
    const CliResult over = RunCli({"new", text});
    EXPECT_EQ(over.exitCode, 1);
    EXPECT_FALSE(over.err.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(log.FilePath(QStringLiteral("notes.cty"))));
    EXPECT_EQ(FileBytes(text), QByteArray("just some notes\n"));
}

TEST(LogbookAccess, ANewLogbookWhereNothingCanBeWrittenGivesTheSystemsReason) {
    // Root writes into any folder, so a read-only disk stands in for a folder without rights.
    const bool root = ::geteuid() == 0;
    SmallDisk readOnly(1024 * 1024, SmallDisk::kReadOnly);
    QTemporaryDir dir;
    QString folder = dir.path();
    const char* reason = "Permission denied";
    if (root) {
        if (!readOnly.IsMounted())
            GTEST_SKIP() << readOnly.SkipReason().toStdString();
        folder = QFileInfo(readOnly.Path(QStringLiteral("x"))).absolutePath();
        reason = "Read-only file system";
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
    const CliResult made = RunCli({"new", folder + QStringLiteral("/log.dat")});
    EXPECT_EQ(made.exitCode, 1);
    EXPECT_TRUE(made.err.contains(reason)) << made.err.toStdString();
    EXPECT_FALSE(made.err.contains("No such file or directory")) << made.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
}
