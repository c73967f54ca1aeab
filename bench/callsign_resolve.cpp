// Resolution speed over the real callsigns of the super-check-partial file: with the prefix index
// and with the plain scan of the list strings, in one run.
#include "callsign/EntityResolver.h"
#include "callsign/PrefixList.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const QStringList& Corpus() {
    static const QStringList calls = [] {
        QStringList list;
        QFile file(QStringLiteral("/usr/share/hamradio-files/MASTER.SCP"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!file.atEnd()) {
                const QString line = QString::fromLatin1(file.readLine()).trimmed();
                if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                    list.push_back(line);
            }
        }
        return list;
    }();
    return calls;
}

template <int (*Resolve)(QString)> void ResolveCorpus(benchmark::State& state) {
    const QStringList& calls = Corpus();
    if (calls.isEmpty()) {
        state.SkipWithError("MASTER.SCP not found (Debian package hamradio-files)");
        return;
    }
    ResetPrefixLists();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Resolve(calls[i]));
        if (++i == calls.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["calls"] = double(calls.size());
}

void BM_ResolveIndexed(benchmark::State& state) {
    ResolveCorpus<ResolveEntity>(state);
}
void BM_ResolveLinear(benchmark::State& state) {
    ResolveCorpus<ResolveEntityLinear>(state);
}

// The price of replacing one list: the next resolution rebuilds the index.
void BM_RebuildIndexAfterReplace(benchmark::State& state) {
    const QString list = PrefixList(1);
    for (auto _ : state) {
        SetPrefixList(1, list);
        benchmark::DoNotOptimize(ResolveEntity(QStringLiteral("YA1A")));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_ResolveIndexed)->MinTime(2.0);
BENCHMARK(BM_ResolveLinear)->MinTime(2.0);
BENCHMARK(BM_RebuildIndexAfterReplace);
BENCHMARK_MAIN();
