/*
 * Runs the command-line tool through RunCli, which returns the exit code and the captured output
 * and error text. The working folder is set to a temporary directory, where the tool writes
 * default output files and finds the manager database. The tests chain commands on one log: new,
 * the two contest imports, the SQL and label exports, the QSL-manager import and lookup, and
 * callbook indexing and lookups. Exit code 0 means success, 1 a failed run or a miss, and 2 a
 * usage error.
 */
#include "support/CliRunner.h"
#include "support/FixtureFiles.h"
#include "support/TempLogbook.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty log with the new command. It uses EXPECT rather than ASSERT, because gtest's
// ASSERT cannot be used in a function that returns a value.
QString NewLog(const QTemporaryDir& dir) {
    const QString log = dir.filePath(QStringLiteral("log.dat"));
    EXPECT_EQ(RunCli({QStringLiteral("new"), log}).exitCode, 0);
    return log;
}

} // namespace

TEST(FormatsCli, ImportBothContestLogsThenWriteTheScriptAndTheLabels) {
    QTemporaryDir dir;
    const QString log = NewLog(dir);
    // The lower-case "l" for --sent gives the L mark, so the later label export for L finds these
    // 6 QSOs. The counters match the direct import test.
    CliResult r = RunCli({"import-cabrillo", log, FixturePath("contest/sample.cbr"), "--power", "5",
                          "--remarks", "CQ WW", "--sent", "l"},
                         {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "added\t6\nskipped\t9\nundated\t1\n");
    r = RunCli({"import-trlog", log, FixturePath("contest/sample_trlog.dat")}, {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "added\t6\nskipped\t3\nundated\t1\n");

    // An output folder that does not exist gives exit 1, and the message names only the file.
    r = RunCli({"export-sql", log, "--out", dir.filePath("no/such/Export.txt")}, {}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Can't open/create file Export.txt...")) << r.err.toStdString();
    // Without --out the script is written to Export.txt in the working folder: 12 rows, 6 from
    // each import.
    r = RunCli({"export-sql", log}, {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "exported\t12\n");
    const QByteArray script = TempLogbook::Read(dir.filePath("Export.txt"));
    EXPECT_EQ(script.count("INSERT INTO [table]"), 12);
    // The stored 14.025.0 is written as the number 14025.0 and band 20 as '20m'. Power 5 and the
    // remark come from the import options.
    EXPECT_TRUE(script.contains("'K1ABC','','','','','CQ WW',14025.0,'20m','','5',"));

    const QString labels = dir.filePath("labels.txt");
    // With L, only the 6 Cabrillo QSOs are exported, because the TR-log import left its own
    // default mark. After --mark-sent, the export with "l" reports 0 labels.
    r = RunCli({"export-labels", log, "L", "--out", labels, "--mark-sent"}, {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "labels\t6\nmarked\t6\n");
    EXPECT_EQ(TempLogbook::Read(labels).count("\r\n"), 7);
    r = RunCli({"export-labels", log, "l", "--out", labels}, {}, dir.path());
    EXPECT_EQ(r.out, "labels\t0\n");
}

TEST(FormatsCli, QslManagerDatabaseInTheCurrentFolder) {
    QTemporaryDir dir;
    QFile csv(dir.filePath("managers.txt"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("5X1ABC\tG3MGR\tAmos\tBox 1\tKampala\tvia bureau\n");
    csv.close();
    // "--csv tab" names the separator. Other values must be a single character, as Usage shows.
    // The import creates QslMgr.mdb in the working folder.
    CliResult r = RunCli({"qslmgr", "import", csv.fileName(), "--csv", "tab"}, {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "records\t1\n");
    EXPECT_TRUE(QFile::exists(dir.filePath("QslMgr.mdb")));
    // The lookup matches a lower-case call, and fields left empty, such as Address2, are not
    // printed.
    r = RunCli({"qslmgr", "lookup", "5x1abc"}, {}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.out,
        "DxCall: 5X1ABC\nQslMgr: G3MGR\nName: Amos\nAddress1: Box 1\nQth: Kampala\nRemarks: via bureau\n");
    r = RunCli({"qslmgr", "lookup", "K1ABC"}, {}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "not found\n");

    // The contest import takes the manager with --qslmgr.
    const QString log = NewLog(dir);
    QFile cbr(dir.filePath("one.cbr"));
    ASSERT_TRUE(cbr.open(QIODevice::WriteOnly));
    cbr.write("QSO: 14025 CW 2005-03-12 1432 PA3XYZ        599 14     5X1ABC        579 05     0\n");
    cbr.close();
    // --qslmgr uses the database in the working folder. The exported row carries that record's
    // name, address and QTH.
    r = RunCli({"import-cabrillo", log, cbr.fileName(), "--qslmgr"}, {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({"export-sql", log, "--out", dir.filePath("one.sql")}, {}, dir.path());
    EXPECT_TRUE(TempLogbook::Read(dir.filePath("one.sql")).contains("'5X1ABC','Amos','Box 1','','Kampala'"));
}

TEST(FormatsCli, CallbookIndexAndLookups) {
    Callbooks books;
    // Indexing reports the kind of list found in the folder and its 8 records.
    CliResult r = RunCli({"callbook", "index", books.us});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "indexed\tU.S. licence database\t8\n");
    r = RunCli({"callbook", "W5TXS", "--source", "2", "--folder", books.us});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(
        r.out,
        "Call: W5TXS\nName: ANNA ROSE\nAddress: PO Box 77\nQTH: AUSTIN, TX 78701\nState: TX\nZip: 78701\n"
        "Postal country: USA\nLicence class: Technician\nLicence issue date: 01/02/2019\n"
        "Licence expiration date: 01/02/2029\nVanity call: No\nFaxNr: 5551234\n"
        "Entity: U.S.A. Texas\n");
    // The Canadian list is indexed on its first lookup.
    r = RunCli({"callbook", "ve1me", "--source", "1", "--folder", books.ca});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(
        r.out.startsWith("Call: VE1ME\nName: Mary Ellis\nAddress: 7 Harbour Rd\nQTH: Halifax, NS B3H 1A1\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Comment: Club Halifax Club\n"));
    // An absent call gives exit 1 and "not found", not an error.
    r = RunCli({"callbook", "VE9NONE", "--source", "1", "--folder", books.ca});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "not found\n");
    // A missing folder gives exit 1 with the same message the contest import reports once.
    r = RunCli({"callbook", "K1ABC", "--source", "2", "--folder", books.dir.filePath("nowhere")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("QRZ cd in not in the correct cd drive...")) << r.err.toStdString();
    // Indexing fails when the folder holds neither known file.
    r = RunCli({"callbook", "index", books.dir.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("holds neither EN.dat nor amateur_delim.txt"));
}

TEST(FormatsCli, Usage) {
    QTemporaryDir dir;
    const QString log = NewLog(dir);
    const struct {
        QStringList args;
        int exit;
        const char* err;
    } cases[] = {
        {{"import-cabrillo", log}, 2, "import-cabrillo takes LOG and FILE"},
        {{"import-trlog", log, "x.dat", "--sent", "Q"}, 2, "--sent takes L, N, Y or D"},
        {{"import-trlog", log, "x.dat", "--power"}, 2, "an option lacks its value"},
        {{"import-cabrillo", log, dir.filePath("missing.cbr")}, 1, "Cannot open"},
        {{"export-sql"}, 2, "export-sql takes LOG"},
        {{"export-labels", log, "Y"}, 2, "the mark is L or D"},
        {{"qslmgr", "find", "K1ABC"}, 2, "qslmgr takes import FILE or lookup CALL"},
        {{"qslmgr", "import", "x.txt", "--csv", "ab"}, 2, "--csv takes one character"},
        {{"callbook", "K1ABC", "--source", "0"}, 2, "no callbook is chosen"},
        {{"callbook"}, 2, "callbook takes CALL"},
    };
    // Each case checks the exit code and that the error text contains the expected words. "x.dat"
    // never exists, yet the --sent and --power cases give 2 rather than 1, so options are checked
    // before any file is opened.
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args, {}, dir.path());
        EXPECT_EQ(r.exitCode, c.exit) << c.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
}
