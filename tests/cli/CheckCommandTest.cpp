// drelo-cli check: it finds each kind of fault without changing the file, and --repair mends what
// can be mended without deleting a row.
#include "logdb/LogbookFile.h"
#include "support/CliRunner.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

void RunSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void WriteAt(const QString& path, qint64 position, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(position));
    f.write(bytes);
}

} // namespace

TEST(CheckCommand, FindsEachFaultAndRepairsWhatCanBeRepaired) {
    const struct {
        const char* what;
        std::function<void(const QString& path)> damage;
        const char* finding; // a line of the check's output
        int checkExit;
        int repairExit;
    } cases[] = {
        {"a clean logbook", [](const QString&) {}, "result\tok", 0, 0},
        {"a missing index", [](const QString& p) { RunSql(p, "DROP INDEX DateIdx"); },
         "index\tindex DateIdx is missing", 1, 0},
        {"an index of other fields",
         [](const QString& p) {
             RunSql(p, "DROP INDEX QslSentIdx; CREATE INDEX QslSentIdx ON logbook (Qslsent, Call)");
         },
         "index\tindex QslSentIdx is (Qslsent, Call) instead of (Qslsent, Comboland, Call; ignoring nulls)",
         1, 0},
        {"a counter off by one",
         [](const QString& p) {
             WriteAt(StatsFilePath(p), StatsCounterPosition(456, 98, true), QByteArray("\x05\0\0\0", 4));
         },
         "statistics\tentity 456 ", 1, 0},
        {"no statistics file", [](const QString& p) { QFile::remove(StatsFilePath(p)); },
         "statistics\tthe statistics file ", 1, 0},
        {"a short statistics file", [](const QString& p) { QFile(StatsFilePath(p)).resize(221184); },
         "is 221184 bytes long instead of 365600", 1, 0},
        {"a crash, counters in step", [](const QString& p) { RunSql(p, "PRAGMA user_version = 1048640"); },
         "note\tthe logbook is open elsewhere, or was not closed cleanly", 0, 0},
        {"a field of its own",
         [](const QString& p) { RunSql(p, "ALTER TABLE logbook ADD COLUMN Extra TEXT"); },
         "schema\ttable logbook has a field Extra of its own", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempLogbook log;
        ASSERT_TRUE(FillLogbook(log.doc, 500));
        log.doc.CloseDocument();
        c.damage(log.path);
        const QByteArray before = FileBytes(log.path);

        const CliResult check = RunCli({"check", log.path});
        EXPECT_EQ(check.exitCode, c.checkExit) << check.out.toStdString() << check.err.toStdString();
        EXPECT_TRUE(check.out.contains(c.finding)) << check.out.toStdString();
        EXPECT_EQ(FileBytes(log.path), before); // the check looks before it opens

        const CliResult repair = RunCli({"check", log.path, "--repair"});
        EXPECT_EQ(repair.exitCode, c.repairExit) << repair.out.toStdString() << repair.err.toStdString();
        if (c.repairExit == 0) {
            EXPECT_TRUE(repair.out.endsWith("result\tok\n")) << repair.out.toStdString();
            EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), RecountStats(log.path));
        }
        EXPECT_EQ(ReadRows(log.path).size(), 500u); // nothing deleted
    }
}

TEST(CheckCommand, ADamagedTableIsReportedAndNotRepaired) {
    TempLogbook log;
    ASSERT_TRUE(FillLogbook(log.doc, 500));
    log.doc.CloseDocument();
    const std::vector<int> pages = PagesOf(log.path, QStringLiteral("logbook"), QStringLiteral("leaf"));
    ASSERT_FALSE(pages.empty());
    ASSERT_TRUE(DamagePage(log.path, pages[pages.size() / 2]));
    const CliResult check = RunCli({"check", log.path, "--repair"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.contains("integrity\t")) << check.out.toStdString();
    EXPECT_FALSE(check.out.endsWith("result\tok\n"));

    const CliResult missing = RunCli({"check", log.FilePath(QStringLiteral("none.dat"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.contains("result\tnot checked")) << missing.out.toStdString();
}
