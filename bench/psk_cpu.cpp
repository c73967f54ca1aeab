// Processing cost of one receive channel plus the display spectrum (20 frames a second), on ten
// seconds of a BPSK31, QPSK31 and PSK63 signal in noise, against a bare baseline that only turns
// the same samples into floats and adds them up. The counter audio_x is seconds of audio worked
// through per second of CPU: 100 / audio_x is the percentage of one core the modem needs in real
// time.
#include "psk/PskCodec.h"
#include "psk/PskReceiver.h"
#include "psk/PskSpectrum.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kSeconds = 10;
constexpr int kBlock = 400; // a display frame

std::vector<qint16> Audio(int flags) {
    PskEncodeOptions e;
    e.mode = PskMode::FromFlags(flags);
    e.level = 0.3;
    e.preambleSeconds = 1;
    QByteArray text;
    while (text.size() < 200)
        text += "CQ CQ de PA0XYZ pse k ";
    std::vector<float> s = PskEncode(text, e);
    s.resize(size_t(kSeconds) * 8000);
    std::mt19937 rng(1);
    std::normal_distribution<float> noise(0.f, 0.1f);
    std::vector<qint16> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = qint16(std::lround(std::clamp(s[i] + noise(rng), -1.f, 1.f) * 32767));
    return out;
}

void Baseline(benchmark::State& state) {
    const std::vector<qint16> audio = Audio(0);
    std::vector<float> floats(kBlock);
    for (auto _ : state) {
        float sum = 0;
        for (size_t at = 0; at < audio.size(); at += kBlock) {
            for (int i = 0; i < kBlock; ++i)
                floats[size_t(i)] = audio[at + size_t(i)] / 32768.f;
            for (float v : floats)
                sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["audio_x"] =
        benchmark::Counter(double(kSeconds), benchmark::Counter::kIsIterationInvariantRate);
}

void ReceiverAndSpectrum(benchmark::State& state) {
    const int flags = int(state.range(0));
    const std::vector<qint16> audio = Audio(flags);
    std::vector<float> floats(kBlock);
    std::vector<PskReceiver::Output> out;
    for (auto _ : state) {
        PskReceiver rx;
        rx.SetMode(PskMode::FromFlags(flags));
        rx.SetAfcLimit(100);
        rx.SetFrequency(1000, 45);
        PskSpectrum spectrum;
        for (size_t at = 0; at < audio.size(); at += kBlock) {
            for (int i = 0; i < kBlock; ++i)
                floats[size_t(i)] = audio[at + size_t(i)] / 32768.f;
            rx.Process(floats.data(), kBlock, &out);
            out.clear();
            benchmark::DoNotOptimize(spectrum.Push(&audio[at], kBlock));
        }
    }
    state.counters["audio_x"] =
        benchmark::Counter(double(kSeconds), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ReceiverAndSpectrum)
    ->Arg(0)
    ->Arg(PskMode::kQpsk)
    ->Arg(PskMode::kDoubleSpeed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
