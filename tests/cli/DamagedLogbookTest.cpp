// A logbook with a damaged page: every command that walks it ends with the engine's message and a
// failure status instead of passing off part of the logbook as all of it.
#include "logdb/LogbookFile.h"
#include "support/CliRunner.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <gtest/gtest.h>

namespace {

// A closed logbook of `rows` QSOs, with one page of the named b-tree overwritten.
struct DamagedLogbook {
    DamagedLogbook(const QString& btree, int rows) {
        EXPECT_TRUE(FillLogbook(log.doc, rows));
        log.doc.CloseDocument();
        stats = FileBytes(StatsFilePath(log.path));
        const std::vector<int> pages = PagesOf(log.path, btree, QStringLiteral("leaf"));
        EXPECT_GE(pages.size(), 3u) << btree.toStdString();
        if (!pages.empty()) {
            EXPECT_TRUE(DamagePage(log.path, pages[pages.size() / 2]));
        }
    }
    TempLogbook log;
    QByteArray stats;
};

const char kMalformed[] = "database disk image is malformed";

} // namespace

TEST(DamagedLogbook, WalksOverADamagedTablePageFailWithTheEnginesMessage) {
    DamagedLogbook damaged(QStringLiteral("logbook"), 500);
    const QString& path = damaged.log.path;
    const QString out = damaged.log.FilePath(QStringLiteral("out.adi"));

    const CliResult exported = RunCli({"export-adif", path, out});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_TRUE(exported.err.contains(QByteArray("Couldn't read database--Exception: ") + kMalformed))
        << exported.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out)); // no part of the logbook passed off as all of it

    const CliResult rebuilt = RunCli({"rebuild-stats", path});
    EXPECT_EQ(rebuilt.exitCode, 1);
    EXPECT_TRUE(rebuilt.err.contains(kMalformed)) << rebuilt.err.toStdString();
    EXPECT_EQ(FileBytes(StatsFilePath(path)), damaged.stats); // the counters were not replaced

    const CliResult labels = RunCli({"export-adif", path, out, "--select", "L", "--mark-sent"});
    EXPECT_EQ(labels.exitCode, 1);
    EXPECT_TRUE(labels.err.contains(kMalformed)) << labels.err.toStdString();

    // An old logbook added from it: the rows read so far are added and counted, then it stops.
    TempLogbook target(QStringLiteral("target.dat"));
    target.doc.CloseDocument();
    const CliResult added = RunCli({"add-db", target.path, path});
    EXPECT_EQ(added.exitCode, 1);
    EXPECT_TRUE(added.err.contains(kMalformed)) << added.err.toStdString();
    EXPECT_LT(ReadRows(target.path).size(), 500u);
    EXPECT_EQ(ReadStatsFile(StatsFilePath(target.path)), RecountStats(target.path));
}

TEST(DamagedLogbook, ADamagedIndexFailsTheExportAndTheCheckRepairsIt) {
    DamagedLogbook damaged(QStringLiteral("DateIdx"), 2000);
    const QString& path = damaged.log.path;
    const QString out = damaged.log.FilePath(QStringLiteral("out.adi"));
    const CliResult exported = RunCli({"export-adif", path, out});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_TRUE(exported.err.contains(kMalformed)) << exported.err.toStdString();

    const CliResult check = RunCli({"check", path});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.contains("integrity\t")) << check.out.toStdString();

    const CliResult repaired = RunCli({"check", path, "--repair"});
    EXPECT_EQ(repaired.exitCode, 0) << repaired.out.toStdString() << repaired.err.toStdString();
    EXPECT_TRUE(repaired.out.endsWith("result\tok\n")) << repaired.out.toStdString();

    const CliResult again = RunCli({"export-adif", path, out});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("exported\t2000"));
}
