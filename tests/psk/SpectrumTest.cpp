/*
 * Drives PskSpectrum with synthetic 8 kHz audio. A pure tone must land in its bin at the expected
 * level and raise the overload flag at full scale. Shown values must fall no faster than the
 * chosen rate. NextSignal must step from a frequency to the nearest PSK signal in the given
 * direction.
 */
#include "PskSignals.h"
#include "psk/PskSpectrum.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

std::vector<qint16> Tone(double hz, double amplitude, int n) {
    std::vector<qint16> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        s[size_t(i)] = qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / 8000)));
    return s;
}

} // namespace

TEST(Spectrum, ToneShowsAtItsBinAndOverloadIsFlagged) {
    PskSpectrum spectrum;
    spectrum.SetFormat(false, 255, 0);
    const std::vector<qint16> tone = Tone(1000, 10000, 8000);
    // 8000 samples giving 20 frames puts one frame every 400 samples.
    EXPECT_EQ(spectrum.Push(tone.data(), int(tone.size())), 20); // 20 frames a second
    std::vector<int> bins(PskSpectrum::kBins);
    EXPECT_FALSE(spectrum.Bins(bins.data(), 0, PskSpectrum::kBins));
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    EXPECT_EQ(peak, 256); // 1000 Hz * 2048 / 8000
    // 10000 of 32767 is about -10 dB: 90 % of a 100 dB scale.
    EXPECT_NEAR(bins[256], 0.9 * 255, 5);
    EXPECT_LT(bins[600], 30);

    const std::vector<qint16> loud = Tone(1000, 32767, 400);
    spectrum.Push(loud.data(), int(loud.size()));
    // A full-scale tone makes Bins report overload; after 400 quieter samples the flag is clear
    // again.
    EXPECT_TRUE(spectrum.Bins(bins.data(), 250, 260));
    spectrum.Push(tone.data(), 400);
    EXPECT_FALSE(spectrum.Overload());
}

TEST(Spectrum, ShownValuesFallAtTheChosenRate) {
    PskSpectrum spectrum;
    spectrum.SetFormat(false, 200, 10);
    const std::vector<qint16> tone = Tone(1500, 20000, 4000);
    spectrum.Push(tone.data(), int(tone.size()));
    int before = 0;
    // Bin 384 is 1500 Hz: 1500 * 2048 / 8000.
    spectrum.Bins(&before, 384, 385);
    const std::vector<qint16> silence(PskSpectrum::kHop, 0);
    int previous = before;
    for (int frame = 0; frame < 30; ++frame) {
        spectrum.Push(silence.data(), int(silence.size()));
        int now = 0;
        spectrum.Bins(&now, 384, 385);
        EXPECT_LE(previous - now, 10) << frame;
        previous = now;
    }
    // 30 frames falling by at most 10 each must still bring the value down by at least 150.
    EXPECT_LE(previous, before - 150);
}

TEST(Spectrum, NextSignalFindsTheNearestPskSignalTowardsTheEdge) {
    PskEncodeOptions e;
    e.preambleSeconds = 6;
    e.frequencyHz = 1500;
    std::vector<float> a = PskEncode("x", e);
    e.frequencyHz = 2100;
    const std::vector<float> b = PskEncode("x", e);
    std::vector<qint16> mix(std::min(a.size(), b.size()));
    std::mt19937 rng(1);
    std::normal_distribution<float> noise(0.f, 300.f);
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] = qint16(std::lround(8000 * (a[i] + b[i]) + noise(rng)));
    PskSpectrum spectrum;
    spectrum.Push(mix.data(), int(mix.size()));
    EXPECT_NEAR(spectrum.NextSignal(1000, 3500), 1500, 6);
    EXPECT_NEAR(spectrum.NextSignal(1500, 3500), 2100, 6); // the one being received is stepped over
    // From 3000 Hz towards 200 Hz, the nearest signal is the one at 2100.
    EXPECT_NEAR(spectrum.NextSignal(3000, 200), 2100, 6);
    EXPECT_EQ(spectrum.NextSignal(2200, 3500), 3500); // nothing more that way
}
