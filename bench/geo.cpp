// Band and geography rules on the hot paths: every spot and every imported record derives its
// band from a frequency text; the entry form computes a distance line per locator typed.
#include "callsign/Bands.h"
#include "callsign/GridLocator.h"
#include "callsign/InformationLines.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const QStringList kFrequencies = {"14.012.0", "7050",     "144.300.0", "3,525",
                                  "1296",     "28.495.0", "abc",       "10.151"};

void BM_FrequencyToBand(benchmark::State& state) {
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FrequencyToBand(kFrequencies[i]));
        i = (i + 1) % kFrequencies.size();
    }
}
BENCHMARK(BM_FrequencyToBand);

void BM_LocatorDistanceLine(benchmark::State& state) {
    const QStringList locators = {"FN30AS", "JO22", "QF56OD", "IO91WM", "jo22"};
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocatorDistanceLine(52.37f, -4.90f, locators[i]));
        i = (i + 1) % locators.size();
    }
}
BENCHMARK(BM_LocatorDistanceLine);

void BM_GridLocator(benchmark::State& state) {
    GridPosition position;
    position.latitudeDegrees = 52;
    position.latitudeMinutes = 30;
    position.longitudeDegrees = 5;
    for (auto _ : state) {
        position.longitudeMinutes = (position.longitudeMinutes + 1) % 60;
        benchmark::DoNotOptimize(GridLocator(position));
    }
}
BENCHMARK(BM_GridLocator);

} // namespace

BENCHMARK_MAIN();
