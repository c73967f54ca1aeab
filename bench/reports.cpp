// Statistics windows on a 1,000,000-QSO logbook. Reports and grids that read only the
// statistics file are timed as they are (each should take well under 0.1 s); the ones that walk
// QSOs are timed against a bare walk of the same rows and columns through the same index, and
// their ratios are printed at the end.
//
// The logbook is built once and kept in /tmp/drelo-bench-reports (DRELO_BENCH_DIR to move it).
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "logdb/LogbookFile.h"
#include "logdb/OleDate.h"
#include "stats/AwardList.h"
#include "stats/CDreloDoc.h"
#include "stats/DxccGrid.h"
#include "stats/QsoRate.h"
#include "stats/ReportCatalog.h"
#include "stats/ZoneOverview.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int kQsos = 1000000;
const char* const kBands[] = {"160", "80", "40", "30", "20", "17", "15", "12", "10", "6", "2"};
const char* const kUssrCalls[] = {"UA3AB", "UA9XY", "RA1QQ", "UR5ZZ", "UN7AA", "EU1KY", "UK8AA", "EX8MM"};
const int kUssrRows[] = {112, 19, 112, 327, 167, 34, 381, 174};
// QSOs from 2015-01-01 on, about 685 a day.
const QDateTime kStart(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC);

QsoRecord Qso(int i) {
    QsoRecord q;
    q.Date = OleDateFromDateTime(kStart.addSecs(qint64(i) * 126));
    if (i % 20 == 0) {
        q.Call = QLatin1String(kUssrCalls[(i / 20) % 8]) + QString::number(i % 97);
        q.Comboland = qint16(kUssrRows[(i / 20) % 8]);
    } else {
        q.Call = QStringLiteral("K%1X").arg(i % 99991);
        q.Comboland = qint16((i * 7) % 457);
    }
    q.Band = QLatin1String(kBands[i % 11]);
    q.Mode = qint16(i % 9);
    q.Qslrcvd = qint16(i % 3 == 0);
    q.Qslsent = qint16(i % 4);
    q.Cqzone = QString::number(1 + i % 40);
    q.Freq = QStringLiteral("14.025.0");
    q.Name = QStringLiteral("Name");
    q.Qth = QStringLiteral("Qth");
    q.Rcvd = q.Sent = QStringLiteral("599");
    return q;
}

struct Logbook {
    RecordingFeedback feedback;
    NullProgress progress;
    CDreloDoc doc{&feedback, &progress};
    QString path;

    Logbook() {
        QStandardPaths::setTestModeEnabled(true);
        const QString dir =
            qEnvironmentVariable("DRELO_BENCH_DIR", QStringLiteral("/tmp/drelo-bench-reports"));
        QDir().mkpath(dir);
        path = dir + QStringLiteral("/million.dat");
        if (QFileInfo::exists(path) && doc.OnOpenDocument(path) && doc.QsoSet()->GetRecordCount() == kQsos)
            return;
        doc.CloseDocument();
        for (const QString& file : {path, StatsFilePath(path), CreditFilePath(path)})
            QFile::remove(file);
        std::fprintf(stderr, "Building the 1,000,000-QSO logbook in %s once...\n", qPrintable(dir));
        CreateLogbookFiles(path, &feedback);
        doc.OnOpenDocument(path);
        CDreloDbSet& set = *doc.QsoSet();
        doc.Database().BeginTrans();
        for (int i = 0; i < kQsos; ++i) {
            set.AddNew();
            set.m = Qso(i);
            set.Update();
        }
        doc.Database().CommitTrans();
        doc.RebuildDxccStats();
    }
};

Logbook& Million() {
    static Logbook log;
    return log;
}

// --- Bare walks: the rows and columns a command reads, and nothing else. ---

class ZoneColumns : public DaoRecordset {
public:
    explicit ZoneColumns(DaoDatabase* db) : DaoRecordset(db) {}
    QString band, zone;
    qint16 qsl = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override {
        fx.Text("Band", band);
        fx.Text("Cqzone", zone);
        fx.Short("Qslrcvd", qsl);
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};

class OblastColumns : public DaoRecordset {
public:
    explicit OblastColumns(DaoDatabase* db) : DaoRecordset(db) {}
    QString call;
    qint16 qsl = 0, land = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override {
        fx.Text("Call", call);
        fx.Short("Qslrcvd", qsl);
        fx.Short("Comboland", land);
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};

class DateColumn : public DaoRecordset {
public:
    explicit DateColumn(DaoDatabase* db) : DaoRecordset(db) {}
    double date = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override { fx.Date("Date", date); }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};

const QDate kRateDay(2016, 3, 14);

QStringList Members() {
    QStringList members;
    for (int i = 0; i < 2000; ++i)
        members << QStringLiteral("%1\tK%2X").arg(i).arg(i * 37 % 99991);
    return members;
}

void BM_BareWalkZones(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state) {
        ZoneColumns set(&doc.Database());
        set.Open(&doc.LogbookTable());
        qint64 sum = 0;
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            sum += set.band.size() + set.zone.size() + set.qsl;
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Zones(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state) {
        ZoneOverview overview;
        benchmark::DoNotOptimize(CountZones(doc, &overview));
    }
}

void BM_BareWalkOblasts(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state) {
        OblastColumns set(&doc.Database());
        set.Open(&doc.LogbookTable());
        set.SetCurrentIndex(QStringLiteral("LandIdx"));
        qint64 sum = 0;
        for (int row : {19, 112, 165, 381, 167, 327, 34, 174, 308, 322})
            if (set.Seek(QStringLiteral(">="), {row}))
                for (; !set.IsEOF() && set.land == row; set.MoveNext())
                    sum += set.call.size() + set.qsl;
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Oblasts(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state)
        BuildReport(doc, ReportKind::Oblasts, kMixedMode, &doc.Report());
}

void BM_BareWalkRate(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    const double start = OleDateFromDateTime(QDateTime(kRateDay, QTime(0, 0), Qt::UTC));
    for (auto _ : state) {
        DateColumn set(&doc.Database());
        set.Open(&doc.LogbookTable());
        set.SetCurrentIndex(QStringLiteral("DateIdx"));
        qint64 n = 0;
        if (set.Seek(QStringLiteral(">="), {start}))
            for (; !set.IsEOF() && set.date < start + 1; set.MoveNext())
                ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_Rate(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state) {
        CollectQsoRate(doc, kRateDay, 0, &doc.Rate());
        benchmark::DoNotOptimize(RateCurve(doc.Rate().counts, 60));
    }
}

// The award list reads every column of its rows, as the record set it walks binds them all.
void BM_BareWalkAwardList(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    const QStringList members = Members();
    for (auto _ : state) {
        CDreloDbSet set(&doc.Database());
        set.Open(&doc.LogbookTable());
        set.SetCurrentIndex(QStringLiteral("CallIdx"));
        qint64 n = 0;
        for (const QString& line : members) {
            const QString call = line.section(QLatin1Char('\t'), -1);
            if (set.Seek(QStringLiteral(">="), {call}))
                for (; !set.IsEOF() && set.m.Call == call; set.MoveNext())
                    n += set.m.Call.size();
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_AwardList(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    const QStringList members = Members();
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<AwardListRow> list = FillAwardList(doc, members);
        rows = list.size();
        // The window keeps the rows; freeing them belongs to closing it, not to making the list.
        state.PauseTiming();
        list = {};
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

void BM_BareWalkQslSent(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state) {
        CDreloDbSet set(&doc.Database());
        set.Open(&doc.LogbookTable());
        set.SetCurrentIndex(QStringLiteral("QslSentIdx"));
        qint64 n = 0;
        if (set.Seek(QStringLiteral(">="), {2}))
            for (; !set.IsEOF() && set.m.Qslsent == 2; set.MoveNext())
                n += set.m.Qslrcvd;
        benchmark::DoNotOptimize(n);
    }
}

void BM_QslNoCard(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state)
        BuildReport(doc, ReportKind::QslNoCard, kMixedMode, &doc.Report());
    state.counters["lines"] = double(doc.Report().body.size());
}

// --- Statistics only: absolute times. ---

void BM_StatsReport(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    const auto kind = ReportKind(state.range(0));
    for (auto _ : state)
        BuildReport(doc, kind, int(state.range(1)), &doc.Report());
}

void BM_Grid(benchmark::State& state) {
    CDreloDoc& doc = Million().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(CountGrid(doc, GridKind(state.range(0))));
}

// Collects the times of the run, then prints each command against its bare walk.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = {run.GetAdjustedCPUTime(), run.GetAdjustedRealTime()};
    }
    void Summary() const {
        const std::pair<const char*, const char*> pairs[] = {{"BM_Zones", "BM_BareWalkZones"},
                                                             {"BM_Oblasts", "BM_BareWalkOblasts"},
                                                             {"BM_Rate", "BM_BareWalkRate"},
                                                             {"BM_AwardList", "BM_BareWalkAwardList"},
                                                             {"BM_QslNoCard", "BM_BareWalkQslSent"}};
        // CPU time: the walks run on one thread over the page cache, and the machine may be busy.
        std::printf("\nAgainst the bare walk of the same rows and columns, CPU time (goal: at most 1.5):\n");
        for (const auto& [command, bare] : pairs) {
            const Times c = Find(command), b = Find(bare);
            if (c.cpu > 0 && b.cpu > 0)
                std::printf("  %-14s %9.2f ms / %9.2f ms = %.2f   (wall %.2f)\n", command, c.cpu, b.cpu,
                            c.cpu / b.cpu, c.real / b.real);
        }
    }

private:
    struct Times {
        double cpu = 0, real = 0;
    };
    Times Find(const std::string& prefix) const {
        for (const auto& [name, time] : times)
            if (name.rfind(prefix + "/", 0) == 0 || name == prefix)
                return time;
        return {};
    }
    std::map<std::string, Times> times;
};

} // namespace

BENCHMARK(BM_BareWalkZones)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Zones)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareWalkOblasts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Oblasts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareWalkRate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Rate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareWalkAwardList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AwardList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareWalkQslSent)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QslNoCard)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StatsReport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->ArgNames({"kind", "mode"})
    ->Args({int(ReportKind::Worked), kMixedMode})
    ->Args({int(ReportKind::Worked), 1})
    ->Args({int(ReportKind::NeverWorked), kMixedMode})
    ->Args({int(ReportKind::NotConfirmed), 0})
    ->Args({int(ReportKind::WorkedNotConfirmed), kMixedMode});
BENCHMARK(BM_Grid)->Unit(benchmark::kMillisecond)->Iterations(10)->DenseRange(0, 2);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Million();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
