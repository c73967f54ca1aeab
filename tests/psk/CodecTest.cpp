#include "PskSignals.h"
#include "psk/PskReceiver.h"

#include <gtest/gtest.h>

using namespace psktest;

namespace {

struct ModeCase {
    const char* name;
    int flags;
};
const ModeCase kModes[] = {{"BPSK31", 0},
                           {"QPSK31", PskMode::kQpsk},
                           {"QPSK31 lower", PskMode::kQpskLower},
                           {"PSK63", PskMode::kDoubleSpeed},
                           {"QPSK63", PskMode::kQpsk | PskMode::kDoubleSpeed}};

QByteArray RoundTrip(const QByteArray& text, int flags, double txHz, double rxHz, double afc,
                     double snrDb = 99, unsigned seed = 1, double drift = 0, double ppm = 0,
                     double preamble = 2) {
    PskEncodeOptions e;
    e.preambleSeconds = preamble;
    e.mode = Mode(flags);
    e.frequencyHz = txHz;
    e.driftHzPerSecond = drift;
    e.sampleRate = 8000 * (1 + ppm * 1e-6);
    std::vector<float> s = PskEncode(text, e);
    if (snrDb < 99)
        AddNoise(&s, snrDb, seed);
    PskDecodeOptions d;
    d.mode = e.mode;
    d.frequencyHz = rxHz;
    d.afcLimitHz = afc;
    return PskDecode(s.data(), s.size(), d).text;
}

} // namespace

TEST(PskCodec, EveryModeRoundTripsCleanly) {
    const QByteArray text = "CQ CQ de PA0XYZ PA0XYZ pse k\r\nTNX FER CALL 599 73!";
    for (const ModeCase& m : kModes)
        EXPECT_EQ(RoundTrip(text, m.flags, 1000, 1000, 0), text) << m.name;
}

TEST(PskCodec, EveryByteValueRoundTrips) {
    QByteArray all;
    for (int c = 0; c < 256; ++c)
        all.append(char(c));
    for (const ModeCase& m : {kModes[0], kModes[1]})
        EXPECT_EQ(RoundTrip(all, m.flags, 1500, 1500, 0), all) << m.name;
}

TEST(PskCodec, DecodesInNoiseBelowABoundAtFixedSeeds) {
    // Character error rates well inside what each mode reaches at these ratios (the benchmark
    // measures them properly over hours of signal).
    const struct {
        int flags;
        double snr;
        double bound;
    } cases[] = {
        {0, -8, 0.02}, {0, -11, 0.05}, {PskMode::kQpsk, -11, 0.03}, {PskMode::kDoubleSpeed, -6, 0.03}};
    for (const auto& c : cases) {
        const QByteArray text = QsoText(300, 11);
        double worst = 0;
        for (unsigned seed : {1u, 2u}) {
            const QByteArray got = RoundTrip(text, c.flags, 1000, 1000, 100, c.snr, seed);
            worst = std::max(worst, CharacterErrorRate(text, got));
        }
        EXPECT_LT(worst, c.bound) << "mode " << c.flags << " at " << c.snr << " dB";
    }
}

TEST(PskCodec, AfcFindsAndFollowsAnOffsetOrDriftingSignal) {
    const QByteArray text = QsoText(120, 5);
    const struct {
        int flags;
        double offset;
        double drift;
        double ppm;
    } cases[] = {{0, 15, 0, 0},
                 {0, -15, 0, 0},
                 {PskMode::kQpsk, 12, 0, 0},
                 {PskMode::kDoubleSpeed, -15, 0, 0},
                 {0, 0, 1, 0},
                 {PskMode::kDoubleSpeed, 0, -1, 0},
                 {0, 0, 0, 200}};
    for (const auto& c : cases) {
        // The AFC pulls in during a preamble of three seconds.
        const QByteArray got = RoundTrip(text, c.flags, 1000 + c.offset, 1000, 100, -5, 3, c.drift, c.ppm, 3);
        EXPECT_LT(CharacterErrorRate(text, got), 0.02)
            << "mode " << c.flags << " offset " << c.offset << " drift " << c.drift << " ppm " << c.ppm
            << ": " << got.constData();
    }
}

TEST(PskCodec, WithoutAfcAnOffSignalIsNotDecodedAndTheSquelchHoldsNoise) {
    const QByteArray text = QsoText(60, 9);
    EXPECT_GT(CharacterErrorRate(text, RoundTrip(text, 0, 1040, 1000, 0)), 0.5);
    // Noise alone through a closed squelch gives nothing.
    std::vector<float> noise(8000 * 10, 0.f);
    std::mt19937 rng(4);
    std::normal_distribution<float> gauss(0.f, 0.1f);
    for (float& v : noise)
        v = gauss(rng);
    PskDecodeOptions d;
    d.squelchThreshold = 40;
    EXPECT_TRUE(PskDecode(noise.data(), noise.size(), d).text.isEmpty());
    d.squelchThreshold = 0;
    EXPECT_FALSE(PskDecode(noise.data(), noise.size(), d).text.isEmpty()); // an open squelch shows noise
}

TEST(PskCodec, SyncProfilePeaksAtTheSymbolCentreAndDipsBetween) {
    // An idle is all reversals: the filtered signal is strongest at the symbol centres and dies
    // half-way between them.
    PskEncodeOptions e;
    e.preambleSeconds = 3;
    const std::vector<float> s = PskEncode("", e);
    PskReceiver rx;
    rx.SetFrequency(1000, 0);
    std::vector<PskReceiver::Output> out;
    rx.Process(s.data(), 8000 * 3, &out);
    const std::array<int, 16> sync = rx.SyncValues();
    const auto peak = std::max_element(sync.begin(), sync.end()) - sync.begin();
    EXPECT_EQ(sync[size_t(peak)], 1000);
    EXPECT_LT(sync[size_t((peak + 8) % 16)], 200);
    // The last symbols lie on the real axis, alternating, and full length.
    const std::array<int, 16> v = rx.PhaseVectors();
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(std::abs(v[size_t(2 * i)]), 600) << i;
        EXPECT_LT(std::abs(v[size_t(2 * i + 1)]), 150) << i;
        if (i > 0) {
            EXPECT_LT(v[size_t(2 * i)] * v[size_t(2 * i - 2)], 0) << i;
        }
    }
}
