#include "PskSignals.h"
#include "psk/ImdMeter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace psktest;

TEST(Imd, MeasuresKnownProductsOnASyntheticIdle) {
    // Baseband idle at 16 samples a symbol: tones at +-half the baud rate, plus products at
    // +-1.5 times it that stand `db` below them, and a little noise.
    for (double db : {-20.0, -30.0, -40.0}) {
        const double product = std::pow(10.0, db / 20);
        std::mt19937 rng(3);
        std::normal_distribution<float> gauss(0.f, 1e-4f);
        std::vector<std::complex<float>> z(32 * 16);
        for (size_t n = 0; n < z.size(); ++n) {
            const double t = std::numbers::pi * double(n) / 16;
            z[n] = {float(std::cos(t) + product * std::cos(3 * t + 0.4)) + gauss(rng), gauss(rng)};
        }
        const ImdMeter::Result r = ImdMeter::Measure(z.data(), int(z.size()), 16);
        ASSERT_TRUE(r.valid) << db;
        EXPECT_NEAR(r.imdDb, db, 0.5);
    }
    // Products buried in the noise are not reported.
    std::vector<std::complex<float>> noisy(32 * 16);
    std::mt19937 rng(5);
    std::normal_distribution<float> gauss(0.f, 0.05f);
    for (size_t n = 0; n < noisy.size(); ++n)
        noisy[n] = {float(std::cos(std::numbers::pi * double(n) / 16)) + gauss(rng), gauss(rng)};
    EXPECT_FALSE(ImdMeter::Measure(noisy.data(), int(noisy.size()), 16).valid);
}

TEST(Imd, DecoderReportsTheImdOfACubicDistortion) {
    // The idle is two tones of amplitude a; y = x - k x^3 gives third-order products of 3/4 k a^3
    // against fundamentals of a - 9/4 k a^3.
    PskEncodeOptions e;
    e.preambleSeconds = 4;
    e.level = 0.8;
    const double a = e.level / 2;
    for (double k : {0.05, 0.2, 0.6}) {
        std::vector<float> s = PskEncode("k", e);
        for (float& v : s)
            v = float(v - k * v * v * v);
        const double expected = 20 * std::log10(0.75 * k * a * a * a / (a - 2.25 * k * a * a * a));
        const PskDecodeResult r = PskDecode(s.data(), s.size(), PskDecodeOptions{});
        ASSERT_TRUE(r.imdMeasured) << k;
        EXPECT_NEAR(r.imdDb, expected, 2.0) << k;
        EXPECT_EQ(r.text, "k");
    }
}

TEST(Imd, OwnSignalIsClean) {
    PskEncodeOptions e;
    e.preambleSeconds = 3;
    for (int flags : {0, int(PskMode::kQpsk), int(PskMode::kDoubleSpeed)}) {
        e.mode = Mode(flags);
        const std::vector<float> s = PskEncode("test", e);
        PskDecodeOptions d;
        d.mode = e.mode;
        const PskDecodeResult r = PskDecode(s.data(), s.size(), d);
        ASSERT_TRUE(r.imdMeasured) << flags;
        EXPECT_LT(r.imdDb, -40) << flags;
    }
}
