// The U.S. licence callbook at full size: indexing a dump of 1,000,000 licences (goal: under 30 s)
// against reading and splitting the same files bare, and a lookup (goal: under 1 ms) as the entry
// form makes it (a lookup object per lookup: check the files, open the index, search) and as an
// import makes it (one object, many lookups), against a bare prepared query on an open index.
// DRELO_BENCH_CALLBOOK_RECORDS sets another size.
#include "CallbookBenchData.h"
#include "callbook/CallbookCache.h"
#include "callbook/CallbookLookup.h"
#include "callbook/CallbookText.h"
#include "common/LineReader.h"
#include "common/UserFeedback.h"
#include "logdb/SqliteStatement.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

int Records() {
    const int n = qEnvironmentVariableIntValue("DRELO_BENCH_CALLBOOK_RECORDS");
    return n > 0 ? n : 1000000;
}

struct Fixture {
    QTemporaryDir dir;
    QString folder = dir.path();
    int records = Records();
    Fixture() { WriteUsBenchDump(folder, records); }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_ReadAndSplitDumpOnly(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        qint64 fields = 0;
        for (const char* name : {"EN.dat", "AM.dat", "HD.dat"}) {
            QFile file(QDir(f.folder).filePath(QLatin1String(name)));
            file.open(QIODevice::ReadOnly);
            LineReader reader(&file);
            QByteArrayView line;
            std::vector<QByteArrayView> split;
            while (reader.Next(&line)) {
                SplitFields(line, '|', &split);
                fields += qint64(split.size());
            }
        }
        benchmark::DoNotOptimize(fields);
    }
    state.counters["records/s"] = benchmark::Counter(double(f.records), benchmark::Counter::kIsRate);
}

void BM_IndexLicenceDump(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        qint64 rows = 0;
        if (CallbookCache::Build(CallbookSource::UsLicences, f.folder, nullptr, &rows) !=
                CallbookStatus::Found ||
            rows != f.records)
            state.SkipWithError("the index was not made");
    }
    state.counters["records/s"] = benchmark::Counter(double(f.records), benchmark::Counter::kIsRate);
}

QString RandomCall(const Fixture& f) {
    return QString::fromLatin1(UsBenchCall(int(QRandomGenerator::global()->bounded(f.records))));
}

// The entry form's lookup: a new lookup object each time.
void BM_LookupAsTheEntryForm(benchmark::State& state) {
    Fixture& f = Shared();
    RecordingFeedback feedback;
    for (auto _ : state) {
        CallbookLookup lookup(2, f.folder, &feedback);
        CallbookFill fill;
        if (!lookup.Lookup(RandomCall(f), &fill, false))
            state.SkipWithError("a call was not found");
    }
}

// The import's lookup: one object for the whole file.
void BM_LookupAsTheImport(benchmark::State& state) {
    Fixture& f = Shared();
    RecordingFeedback feedback;
    CallbookLookup lookup(2, f.folder, &feedback);
    for (auto _ : state) {
        CallbookFill fill;
        if (!lookup.Lookup(RandomCall(f), &fill, false))
            state.SkipWithError("a call was not found");
    }
}

// The bare baseline: one prepared query on an index that is open already.
void BM_BareIndexQuery(benchmark::State& state) {
    Fixture& f = Shared();
    sqlite3* db = nullptr;
    sqlite3_open_v2(CallbookCache::CachePath(CallbookSource::UsLicences, f.folder).toUtf8().constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    {
        SqliteStatement query(db, "SELECT * FROM callbook WHERE call = ?1 ORDER BY rank DESC LIMIT 1");
        for (auto _ : state) {
            query.Reset();
            query.BindText(1, RandomCall(f));
            if (query.Step() != SQLITE_ROW)
                state.SkipWithError("a call was not found");
        }
    }
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_ReadAndSplitDumpOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IndexLicenceDump)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LookupAsTheEntryForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupAsTheImport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareIndexQuery)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
