// The duplicate test of the ADIF import when many QSOs share a minute: a file of QSOs without
// dates puts them all on 30 December 1899 00:00. Figures per size N:
//   ImportDated/N          baseline: N QSOs, each in a minute of its own
//   ImportWithoutDates/N   the same N QSOs without dates (all in one minute)
//   LookupSameMinute/N     N duplicate tests against a logbook of N QSOs that share a minute
//   WalkSameMinute/N       the same N tests as a walk along the date index, as the import did
//                          before (the cost grows with the QSOs of the minute)
// The ratio ImportWithoutDates/ImportDated shows what sharing a minute still costs.
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "interchange/AdifImport.h"
#include "interchange/DuplicateQsoTest.h"
#include "logdb/LogbookFile.h"
#include "logdb/OleDate.h"
#include "stats/CDreloDoc.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Call(int i) {
    return QStringLiteral("K%1X%2").arg(i % 10).arg(i);
}

QByteArray AdifFile(int count, bool dated) {
    QByteArray text = "bench\r\n<EOH>\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray call = Call(i).toLatin1();
        text += "<CALL:" + QByteArray::number(call.size()) + ">" + call + "<BAND:3>20m<MODE:2>CW";
        if (dated) {
            const QDateTime when = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60LL * i);
            text += "<QSO_DATE:8>" + when.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "<TIME_ON:4>" +
                    when.toString(QStringLiteral("HHmm")).toLatin1();
        }
        text += "<EOR>\r\n";
    }
    return text;
}

struct Logbook {
    QTemporaryDir dir;
    RecordingFeedback feedback;
    NullProgress progress;
    CDreloDoc doc{&feedback, &progress};
    Logbook() {
        const QString path = dir.filePath(QStringLiteral("log.dat"));
        if (!CreateLogbookFiles(path, &feedback) || !doc.OnOpenDocument(path))
            qFatal("cannot open the logbook");
    }
};

void Import(benchmark::State& state, bool dated) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString adif = dir.filePath(QStringLiteral("in.adi"));
    QFile file(adif);
    if (!file.open(QIODevice::WriteOnly) || file.write(AdifFile(count, dated)) < 0)
        qFatal("cannot write the ADIF file");
    file.close();
    for (auto _ : state) {
        state.PauseTiming();
        auto log = std::make_unique<Logbook>();
        state.ResumeTiming();
        const AdifImportResult r = ImportAdif(log->doc, adif, dir.filePath(QStringLiteral("error.txt")));
        if (r.added != count)
            state.SkipWithError("not every QSO was added");
        state.PauseTiming();
        log.reset();
        state.ResumeTiming();
    }
    state.counters["QSOs/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsRate);
}

void BM_ImportDated(benchmark::State& state) {
    Import(state, true);
}
void BM_ImportWithoutDates(benchmark::State& state) {
    Import(state, false);
}

// A logbook of N QSOs in one minute, and the calls to test (every one of them there).
struct SameMinute {
    Logbook log;
    explicit SameMinute(int count) {
        log.doc.Database().BeginTrans();
        for (int i = 0; i < count; ++i) {
            QsoRecord q;
            q.Call = Call(i);
            q.Band = QStringLiteral("20");
            log.doc.AddOrUpdateQso(true, q);
        }
        log.doc.Database().CommitTrans();
    }
};

void BM_LookupSameMinute(benchmark::State& state) {
    const int count = int(state.range(0));
    SameMinute same(count);
    for (auto _ : state) {
        int found = 0;
        QString error;
        for (int i = 0; i < count; ++i)
            found += FindDuplicateQso(same.log.doc.Database(), 0.0, Call(i), &error) == DuplicateAnswer::Yes;
        if (found != count)
            state.SkipWithError("a duplicate was missed");
    }
    state.counters["tests/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsRate);
}

void BM_WalkSameMinute(benchmark::State& state) {
    const int count = int(state.range(0));
    SameMinute same(count);
    CDreloDbSet& set = *same.log.doc.QsoSet();
    set.SetCurrentIndex(QStringLiteral("DateIdx"));
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const QString call = Call(i);
            for (bool ok = set.Seek(QStringLiteral(">="), {-1e-6}); ok && set.HasCurrent(); set.MoveNext()) {
                if (set.m.Date > 1e-6)
                    break;
                if (set.m.Call == call) {
                    ++found;
                    break;
                }
            }
        }
        if (found != count)
            state.SkipWithError("a duplicate was missed");
    }
    state.counters["tests/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ImportDated)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportWithoutDates)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LookupSameMinute)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WalkSameMinute)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
