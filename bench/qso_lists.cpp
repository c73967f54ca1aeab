// The QSO windows on a 500,000-QSO logbook (DRELO_BENCH_ROWS to change the size), each against
// a bare baseline measured in the same run; the ratios are printed at the end.
//   list, first screen   the filtered list without a condition: the query plus the texts of the
//                        first 40 rows   vs  bare: every bookmark in date order
//   list, sort by X      a database sort by a column plus its first screen
//                        vs  bare: the same ORDER BY over the whole table returning the
//                        bookmarks
//   filtered list        band 20 and CW: the list plus its first screen
//                        vs  bare: the same condition returning every column of the rows
//   QSL window, open     reading the call table  vs  bare: every rowid and call
//   QSL window, lookup   a substring lookup and its first screen
//                        vs  bare: QString::contains over the calls in memory
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "logdb/LogbookFile.h"
#include "logdb/LogbookRowSource.h"
#include "logdb/SqliteStatement.h"
#include "logging/CallTable.h"
#include "logging/QsoFilter.h"
#include "logging/QsoListColumns.h"
#include "stats/CDreloDoc.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

constexpr int kScreenRows = 40;
const char* const kBands[] = {"160", "80", "40", "30", "20", "17", "15", "12", "10", "6", "2"};
const char* const kPrefixes[] = {"DL", "PA", "G", "F",  "I",  "EA", "OH", "SM",
                                 "K",  "W",  "N", "JA", "VK", "ZL", "UA"};
const char* const kRemarks[] = {"", "", "", "good dx", "contest", "QSL via bureau", "tnx fb qso", "new one"};

int Rows() {
    const int rows = qEnvironmentVariableIntValue("DRELO_BENCH_ROWS");
    return rows > 0 ? rows : 500000;
}

struct Logbook {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lists.dat"));
    RecordingFeedback feedback;
    NullProgress progress;
    CDreloDoc doc{&feedback, &progress};
    std::vector<QString> calls;

    Logbook() {
        QStandardPaths::setTestModeEnabled(true);
        CreateLogbookFiles(path, &feedback);
        doc.OnOpenDocument(path);
        QRandomGenerator random(500000);
        CDreloDbSet& set = *doc.QsoSet();
        doc.Database().BeginTrans();
        for (int i = 0; i < Rows(); ++i) {
            set.AddNew();
            QsoRecord& q = set.m;
            q.Date = 36000.0 + random.bounded(9000.0);
            q.Call = QStringLiteral("%1%2%3")
                         .arg(QLatin1String(kPrefixes[random.bounded(15)]))
                         .arg(random.bounded(10))
                         .arg(QString::number(random.bounded(26 * 26 * 26), 36).toUpper());
            q.Band = QLatin1String(kBands[random.bounded(11)]);
            q.Freq = QStringLiteral("%1.%2.0")
                         .arg(random.bounded(1, 148))
                         .arg(random.bounded(1000), 3, 10, QChar('0'));
            q.Mode = qint16(random.bounded(9));
            q.Comboland = qint16(random.bounded(1, 399));
            q.Qslrcvd = qint16(random.bounded(2));
            q.Qslsent = qint16(random.bounded(4));
            q.Rcvd = q.Sent = QStringLiteral("599");
            q.Remarks = QLatin1String(kRemarks[random.bounded(8)]);
            q.Name = QStringLiteral("Op%1").arg(random.bounded(5000));
            set.Update();
        }
        doc.Database().CommitTrans();
        RegisterListFunctions(doc.Database());
        SqliteStatement all(doc.Database().Handle(), "SELECT [Call] FROM [logbook] ORDER BY rowid");
        while (all.Step() == SQLITE_ROW)
            calls.push_back(all.ColumnText(0));
    }
};

Logbook& Log() {
    static Logbook log;
    return log;
}

// Steps a query to its end; returns the rows.
long Bare(const QByteArray& sql, const QVariantList& parameters = {}) {
    SqliteStatement stmt(Log().doc.Database().Handle(), sql);
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters[i].typeId() == QMetaType::Double)
            stmt.BindDouble(i + 1, parameters[i].toDouble());
        else if (parameters[i].typeId() == QMetaType::Int)
            stmt.BindInt(i + 1, parameters[i].toInt());
        else
            stmt.BindText(i + 1, parameters[i].toString());
    }
    long rows = 0;
    while (stmt.Step() == SQLITE_ROW)
        ++rows;
    return rows;
}

// What the view asks for to draw its first screen.
qsizetype FirstScreen(const ListRowSource& source) {
    qsizetype characters = 0;
    for (int r = 0; r < std::min(kScreenRows, source.rowCount()); ++r)
        for (int c = 0; c < source.columnCount(); ++c)
            characters += source.Text(r, c).size();
    return characters;
}

void BM_BareDateOrder(benchmark::State& state) {
    Log();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Bare("SELECT rowid FROM [logbook] WHERE [Date] >= ?1 ORDER BY [Date], rowid", {0.0}));
}

void BM_ListFirstScreen(benchmark::State& state) {
    Logbook& log = Log();
    for (auto _ : state) {
        LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
        rows.Select(QsoFilter().Query());
        benchmark::DoNotOptimize(FirstScreen(rows));
    }
}

const struct {
    int column;
    const char* name;
} kSortColumns[] = {{kListCall, "Call"},
                    {kListFreq, "Freq"},
                    {kListCountry, "Country"},
                    {kListRemarks, "Remarks"},
                    {kListTime, "Time"}};

void BM_BareSort(benchmark::State& state) {
    Log();
    const QByteArray order = QsoListColumns()[size_t(state.range(0))].orderBy.join(", ");
    for (auto _ : state)
        benchmark::DoNotOptimize(Bare("SELECT rowid FROM [logbook] ORDER BY " + order + ", [Date], rowid"));
}

void BM_ListSort(benchmark::State& state) {
    Logbook& log = Log();
    LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
    rows.Select(QsoFilter().Query());
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        rows.sort(int(state.range(0)), order);
        benchmark::DoNotOptimize(FirstScreen(rows));
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}

QsoFilter Band20Cw() {
    QsoFilter f;
    f.band = QStringLiteral("20");
    f.mode = 0;
    return f;
}

void BM_BareFilteredSql(benchmark::State& state) {
    Log();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Bare("SELECT * FROM [logbook] WHERE [Date] >= ?1 AND CAST([Band] AS INTEGER) = ?2 "
                 "AND [Mode] = ?3 ORDER BY [Date]",
                 {0.0, 20, 0}));
}

void BM_FilteredList(benchmark::State& state) {
    Logbook& log = Log();
    for (auto _ : state) {
        LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
        rows.Select(Band20Cw().Query());
        benchmark::DoNotOptimize(FirstScreen(rows));
    }
}

void BM_BareCallWalk(benchmark::State& state) {
    Log();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bare("SELECT rowid, [Call] FROM [logbook]"));
}

void BM_QslWindowOpen(benchmark::State& state) {
    Logbook& log = Log();
    for (auto _ : state) {
        CallTable table;
        table.Read(log.doc.LogbookTable(), &log.progress);
        benchmark::DoNotOptimize(table.Size());
    }
}

void BM_BareContains(benchmark::State& state) {
    const std::vector<QString>& calls = Log().calls;
    for (auto _ : state) {
        int found = 0;
        for (const QString& call : calls)
            found += call.contains(QLatin1String("ABC"));
        benchmark::DoNotOptimize(found);
    }
}

void BM_QslLookup(benchmark::State& state) {
    Logbook& log = Log();
    CallTable table;
    table.Read(log.doc.LogbookTable(), &log.progress);
    LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
    for (auto _ : state) {
        std::vector<DaoBookmark> found;
        for (int entry : table.Find(QStringLiteral("ABC")))
            found.push_back(table.Bookmark(entry));
        rows.SetBookmarks(std::move(found));
        benchmark::DoNotOptimize(FirstScreen(rows));
    }
}

// Prints each measurement as the console does, then the ratios against the baselines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1000.0;
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%d QSOs                       time       baseline   ratio   goal\n", Rows());
        Line("list, first screen", "BM_ListFirstScreen", "BM_BareDateOrder", "0.3 s");
        for (const auto& c : kSortColumns)
            Line(std::string("list, sort by ") + c.name, "BM_ListSort/" + std::to_string(c.column),
                 "BM_BareSort/" + std::to_string(c.column), "1 s");
        Line("filtered list (20 m CW)", "BM_FilteredList", "BM_BareFilteredSql", "1.5x bare");
        Line("QSL window, open", "BM_QslWindowOpen", "BM_BareCallWalk", "2 s");
        Line("QSL window, lookup ABC", "BM_QslLookup", "BM_BareContains", "50 ms");
    }

private:
    void Line(const std::string& what, const std::string& name, const std::string& baseline,
              const char* goal) {
        const double t = m_seconds[name];
        const double b = m_seconds[baseline];
        std::printf("%-28s %8.3f s %8.3f s %6.2fx   %s\n", what.c_str(), t, b, b > 0 ? t / b : 0.0, goal);
    }
    std::map<std::string, double> m_seconds;
};

} // namespace

BENCHMARK(BM_BareDateOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFirstScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSort)
    ->Arg(kListCall)
    ->Arg(kListFreq)
    ->Arg(kListCountry)
    ->Arg(kListRemarks)
    ->Arg(kListTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSort)
    ->Arg(kListCall)
    ->Arg(kListFreq)
    ->Arg(kListCountry)
    ->Arg(kListRemarks)
    ->Arg(kListTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFilteredSql)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCallWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QslWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QslLookup)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
