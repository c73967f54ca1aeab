#include "LoggingFixture.h"
#include "logdb/LogbookRowSource.h"
#include "logging/ContestFile.h"
#include "logging/QsoFilter.h"
#include "logging/QsoListColumns.h"
#include "logging/QsoReport.h"
#include "support/CliRunner.h"
#include "support/QtPrinters.h"

#include <QFile>

namespace {

constexpr int kGermany = 115;
constexpr int kJapan = 159;

// A closed logbook of four QSOs for the command-line tool.
class ListCli : public ::testing::Test {
protected:
    void SetUp() override {
        auto add = [&](const char* call, int entity, int mode, const char* band, double date) {
            QsoRecord q = MakeQso(QLatin1String(call), entity, mode, QLatin1String(band), 0, 1, date);
            q.Remarks = QStringLiteral("tab\there");
            q.Iota = entity == kJapan ? QStringLiteral("AS-007") : QString();
            ASSERT_TRUE(log.Add(q));
        };
        add("DL1AAA", kGermany, 0, "20", DateOf(2024, 3, 10, 9, 0));
        add("JA1BBB", kJapan, 1, "160", DateOf(2024, 3, 11, 8, 0));
        add("DL2CCC", kGermany, 0, "40", DateOf(2024, 3, 9, 7, 0));
        add("JA2DDD", kJapan, 8, "2", DateOf(2024, 3, 12, 6, 0));
        log.doc.CloseDocument();
    }
    QStringList Calls(const CliResult& r) {
        QStringList calls;
        for (const QByteArray& line : r.out.split('\n'))
            if (!line.isEmpty())
                calls << QString::fromUtf8(line.split('\t').value(kListCall));
        return calls;
    }
    CliResult List(QStringList options) { return RunCli(QStringList{"list", log.path} + options); }

    OpenLogbook log;
};

} // namespace

TEST_F(ListCli, PrintsTheFilteredListInDateOrder) {
    const CliResult all = List({});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_EQ(Calls(all), (QStringList{"DL2CCC", "DL1AAA", "JA1BBB", "JA2DDD"}));
    const QList<QByteArray> first = all.out.split('\n').front().split('\t');
    ASSERT_EQ(first.size(), 21);
    EXPECT_EQ(first[kListDate], "09-03-2024");
    EXPECT_EQ(first[kListTime], "07:00");
    EXPECT_EQ(first[kListMode], "CW");
    EXPECT_EQ(first[kListCountry], "Fed. Rep. of Germany");
    EXPECT_EQ(first[kListRemarks], "tab here"); // one QSO a line, one column a field

    const struct {
        QStringList options;
        QStringList calls;
    } cases[] = {
        {{"--from", "2024-03-10", "--to", "2024-03-11"}, {"DL1AAA", "JA1BBB"}},
        {{"--mode", "ssb"}, {"JA1BBB"}},
        {{"--band", "2"}, {"JA2DDD"}},
        {{"--country", "159", "--iota"}, {"JA1BBB", "JA2DDD"}},
        {{"--sent", "N", "--rcvd", "N", "--zone", "14"}, {}},
        {{"--remarks", "TAB"}, {"DL2CCC", "DL1AAA", "JA1BBB", "JA2DDD"}},
        {{"--mgr", "W3HNK"}, {}},
        {{"--from", "2024-03-12", "--to", "2024-03-01"}, {"JA2DDD"}}, // "to" moved up to "from"
    };
    for (const auto& c : cases) {
        const CliResult r = List(c.options);
        EXPECT_EQ(r.exitCode, 0) << c.options.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(Calls(r), c.calls) << c.options.join(' ').toStdString();
    }
}

TEST_F(ListCli, WritesTheReportFileByteForByte) {
    const QString path = log.dir.filePath(QStringLiteral("report.txt"));
    const CliResult r = List({"--band", "20", "--report", path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    // The same report the window writes, from the same list.
    ASSERT_TRUE(log.doc.OnOpenDocument(log.path));
    RegisterListFunctions(log.doc.Database());
    LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
    QsoFilter f;
    f.band = QStringLiteral("20");
    ASSERT_TRUE(rows.Select(f.Query()));
    const QString expected = log.dir.filePath(QStringLiteral("expected.txt"));
    ASSERT_TRUE(QsoReport::Write(expected, rows, &log.feedback));
    EXPECT_EQ(TempLogbook::Read(path), TempLogbook::Read(expected));
    EXPECT_TRUE(TempLogbook::Read(path).contains("DL1AAA"));
    log.doc.CloseDocument();

    const CliResult cannot = List({"--report", log.dir.filePath(QStringLiteral("no/such/report.txt"))});
    EXPECT_EQ(cannot.exitCode, 1);
    EXPECT_TRUE(cannot.err.contains("Cannot create report.txt file...")) << cannot.err.toStdString();
}

TEST_F(ListCli, BadConditionsAreRefusedWithTheirReason) {
    const struct {
        QStringList options;
        const char* err;
    } cases[] = {
        {{"--band", "ab"}, "--band takes a band in metres"},
        {{"--zone", "99"}, "--zone takes a CQ zone 1 to 40"},
        {{"--zone", "x"}, "--zone takes a CQ zone 1 to 40"},
        {{"--mode", "CQ"}, "--mode takes one of CW, SSB"},
        {{"--from", "10-03-2024"}, "--from takes a date YYYY-MM-DD"},
        {{"--sent", "Q"}, "--sent takes L, N, Y or D"},
        {{"--rcvd", "L"}, "--rcvd takes N or Y"},
        {{"--country", "457"}, "--country takes an entity ROW 1 to 456"},
        {{"--color", "red"}, "unknown option --color"},
        {{"--band"}, "--band needs a value"},
    };
    for (const auto& c : cases) {
        const CliResult r = List(c.options);
        EXPECT_EQ(r.exitCode, 2) << c.options.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    EXPECT_EQ(RunCli({"list"}).exitCode, 2);
    // Nothing was written to the logbook.
    ASSERT_TRUE(log.doc.OnOpenDocument(log.path));
    EXPECT_EQ(log.doc.QsoSet()->GetRecordCount(), 4);
}

TEST_F(ListCli, ContestListFromTheLogbookSavedLoadedAndChecked) {
    const QString file = log.dir.filePath(QStringLiteral("contest.bin"));
    CliResult r = RunCli({"contest", log.path, "--load-db", "--since", "2024-03-10T09:00"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "12-03-2024\t06:00\tJA2DDD\t2\tPSK31\n"
                     "11-03-2024\t08:00\tJA1BBB\t160\tSSB\n"
                     "10-03-2024\t09:00\tDL1AAA\t20\tCW\n"
                     "next\t004\n");
    r = RunCli({"contest", log.path, "--load-db", "--save", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QFile(file).size(), 4 * 41);
    const struct {
        const char* call;
        const char* band;
        const char* mode;
        const char* answer;
    } checks[] = {{"DL1AAA", "20", "CW", "Worked B4\n"},
                  {"dl1aaa", "20", "cw", "Worked B4\n"},
                  {"DL1AAA", "20", "SSB", "New qso\n"},
                  {"DL1AAA", "40", "CW", "New qso\n"}};
    for (const auto& c : checks) {
        r = RunCli(
            {"contest", log.path, "--load", file, "--check", c.call, "--band", c.band, "--mode", c.mode});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QByteArray(c.answer)) << c.call << ' ' << c.band << ' ' << c.mode;
    }
    // Damaged and missing files.
    QFile damaged(log.dir.filePath(QStringLiteral("short.bin")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(40, 'A'));
    damaged.close();
    r = RunCli({"contest", log.path, "--load", damaged.fileName()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "next\t001\n");
    EXPECT_TRUE(r.err.contains("40 bytes")) << r.err.toStdString();
    r = RunCli({"contest", log.path, "--load", log.dir.filePath(QStringLiteral("none.bin"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Could not open binary file...")) << r.err.toStdString();
    r = RunCli({"contest", log.path, "--check", "DL1AAA"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("--check needs --band B and --mode M"));
}
