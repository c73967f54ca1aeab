#include "psk/ConvolutionalCode.h"
#include "psk/PskTransmitter.h"
#include "psk/TransmitQueue.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Runs the transmitter until it ends (or `limit` samples), collecting samples and events.
struct TxRun {
    std::vector<float> samples;
    std::vector<PskTransmitter::Event> events;
    std::vector<size_t> eventAt; // sample index of each event
};

TxRun Transmit(PskTransmitter& tx, size_t limit = 8000 * 60) {
    TxRun r;
    std::vector<PskTransmitter::Event> events;
    while (tx.Active() && r.samples.size() < limit) {
        const size_t at = r.samples.size();
        r.samples.resize(at + 80);
        tx.Generate(r.samples.data() + at, 80, &events);
        for (const auto& e : events) {
            r.events.push_back(e);
            r.eventAt.push_back(at);
        }
        events.clear();
    }
    return r;
}

// The complex envelope at 1000 Hz, one value per symbol centre (BPSK31: every 256 samples).
std::vector<std::complex<double>> SymbolEnvelope(const std::vector<float>& s, double baud) {
    std::vector<std::complex<double>> out;
    const double per = 8000 / baud;
    for (double centre = per; centre + per / 4 < double(s.size()); centre += per) {
        std::complex<double> sum = 0;
        // Average over an eighth of a symbol either side: the envelope is flat there.
        const int from = int(centre - per / 8), to = int(centre + per / 8);
        for (int n = from; n < to; ++n)
            sum += double(s[size_t(n)]) * std::polar(1.0, -2 * std::numbers::pi * 1000 * n / 8000);
        out.push_back(2.0 * sum / double(to - from));
    }
    return out;
}

} // namespace

TEST(Transmitter, TransmissionIsPreambleTextFlushTailAndFade) {
    TransmitQueue queue;
    PskTransmitter tx(&queue);
    tx.SetPreambleSeconds(1);
    tx.SetTailSeconds(0.5);
    queue.Push(QByteArray("ee"));
    queue.RequestEnd();
    tx.Start(PskMode{}, 1000);
    const TxRun r = Transmit(tx);
    ASSERT_FALSE(tx.Active());
    // Events: two echoes, the tail, the end, in that order.
    ASSERT_EQ(r.events.size(), 4u);
    EXPECT_EQ(r.events[0].kind, PskTransmitter::Event::Echo);
    EXPECT_EQ(r.events[0].value, 'e');
    EXPECT_EQ(r.events[1].value, 'e');
    EXPECT_EQ(r.events[2].kind, PskTransmitter::Event::TailStarted);
    EXPECT_EQ(r.events[3].kind, PskTransmitter::Event::Ended);
    // Symbols: 31 of preamble after the first, reversals; "e" is 11 then 00; then 4 flush
    // reversals and 16 tail symbols of steady carrier.
    const auto env = SymbolEnvelope(r.samples, 31.25);
    std::vector<int> bits;
    for (size_t k = 1; k < env.size(); ++k)
        if (std::abs(env[k]) > 0.5 && std::abs(env[k - 1]) > 0.5)
            bits.push_back(std::real(env[k] * std::conj(env[k - 1])) > 0 ? 1 : 0);
    std::string text;
    for (int b : bits)
        text += char('0' + b);
    const std::string expected = std::string(30, '0') + "1100" + "1100" + "0000" + std::string(16, '1');
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // The signal never exceeds its level and fades out to silence.
    for (float v : r.samples)
        ASSERT_LE(std::abs(v), 1.0001f);
    for (size_t n = r.samples.size() - 10; n < r.samples.size(); ++n)
        EXPECT_LT(std::abs(r.samples[n]), 0.01f);
}

TEST(Transmitter, QpskIdleIsReversalsAndTheCodeStepsFollowTheEncoder) {
    ConvolutionalCode::Encoder e;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.Push(0), 2);
    // Neighbouring phase steps differ in one of the two code bits.
    for (uint32_t a = 0; a < 32; ++a)
        for (uint32_t b = 0; b < 32; ++b) {
            const int pa = ConvolutionalCode::Parity(a & 0x19) << 1 | ConvolutionalCode::Parity(a & 0x17);
            const int pb = ConvolutionalCode::Parity(b & 0x19) << 1 | ConvolutionalCode::Parity(b & 0x17);
            const int steps =
                (ConvolutionalCode::QuarterTurns(a) - ConvolutionalCode::QuarterTurns(b) + 4) % 4;
            if (steps == 1 || steps == 3) {
                EXPECT_EQ(__builtin_popcount(unsigned(pa ^ pb)), 1) << a << " " << b;
            }
        }
}

TEST(Transmitter, TextQueuedDuringTheTailIsStillSent) {
    TransmitQueue queue;
    PskTransmitter tx(&queue);
    tx.SetPreambleSeconds(0.2);
    tx.SetTailSeconds(1);
    queue.RequestEnd();
    tx.Start(PskMode{}, 1000);
    TxRun r;
    std::vector<PskTransmitter::Event> events;
    std::vector<float> block(80);
    bool queued = false;
    std::string echoed;
    while (tx.Active() && r.samples.size() < 8000 * 20) {
        tx.Generate(block.data(), 80, &events);
        r.samples.insert(r.samples.end(), block.begin(), block.end());
        for (const auto& e : events) {
            if (e.kind == PskTransmitter::Event::TailStarted && !queued) {
                queue.Push(QByteArray("ok"));
                queue.RequestEnd();
                queued = true;
            }
            if (e.kind == PskTransmitter::Event::Echo)
                echoed += char(e.value);
        }
        events.clear();
    }
    EXPECT_TRUE(queued);
    EXPECT_FALSE(tx.Active());
    EXPECT_EQ(echoed, "ok");
}

TEST(Transmitter, TuneIsASteadyCarrierUntilEndedAndAbortFadesWithinMilliseconds) {
    TransmitQueue queue;
    PskTransmitter tx(&queue);
    tx.StartTune(1000);
    std::vector<float> s(8000);
    std::vector<PskTransmitter::Event> events;
    tx.Generate(s.data(), 8000, &events);
    const auto env = SymbolEnvelope(s, 31.25);
    for (size_t k = 2; k < env.size(); ++k)
        EXPECT_NEAR(std::abs(env[k] - env[k - 1]), 0, 0.02) << k;
    tx.EndAfterQueue();
    const TxRun r = Transmit(tx);
    EXPECT_FALSE(tx.Active());
    EXPECT_LE(r.samples.size(), 2 * 256u + 80); // at most the symbol under way and the fade

    queue.Push(QByteArray(200, 'x'));
    tx.Start(PskMode{}, 1000);
    tx.Generate(s.data(), 4000, &events);
    tx.Abort();
    const TxRun aborted = Transmit(tx);
    EXPECT_FALSE(tx.Active());
    EXPECT_LE(aborted.samples.size(), 40u + 80); // 5 ms, rounded up to a block
    ASSERT_FALSE(aborted.events.empty());
    EXPECT_EQ(aborted.events.back().kind, PskTransmitter::Event::Ended);
}
