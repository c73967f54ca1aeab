#include "psk/TrellisDetector.h"

#include "psk/ConvolutionalCode.h"

#include <limits>

namespace {

// The correlation part of a branch: 2 Re(conj(s) r) for s a quarter turn.
inline float Correlate(int quarter, std::complex<float> r) {
    switch (quarter & 3) {
    case 0:
        return 2 * r.real();
    case 1:
        return 2 * r.imag();
    case 2:
        return -2 * r.real();
    default:
        return -2 * r.imag();
    }
}

// Re(conj(s_now) s_before) for a step of `turns` quarter turns: 1, 0, -1, 0.
constexpr float kStepCosine[4] = {1, 0, -1, 0};

} // namespace

void TrellisDetector::Configure(bool qpsk, bool lowerSideband, float isi) {
    m_qpsk = qpsk;
    m_lower = lowerSideband;
    m_isi = isi;
    m_states = qpsk ? 64 : 2;
    m_delay = qpsk ? 30 : 10; // the phase-step history holds 31 symbols
    Reset();
}

void TrellisDetector::Reset() {
    m_metric.fill(0);
    m_bits.fill(0);
    m_turns.fill(0);
    m_count = 0;
}

bool TrellisDetector::Push(std::complex<float> r, Decision* out) {
    std::array<float, kMaxStates> metric;
    std::array<uint64_t, kMaxStates> bits, turns;
    if (!m_qpsk) {
        // State: the absolute phase, 0 or a half turn.
        for (int to = 0; to < 2; ++to) {
            float best = -std::numeric_limits<float>::infinity();
            int from = 0;
            for (int f = 0; f < 2; ++f) {
                const int step = f == to ? 0 : 2;
                const float m = m_metric[size_t(f)] + Correlate(to * 2, r) - 2 * m_isi * kStepCosine[step];
                if (m > best)
                    best = m, from = f;
            }
            const int bit = from == to ? 1 : 0;
            metric[size_t(to)] = best;
            bits[size_t(to)] = m_bits[size_t(from)] << 1 | uint64_t(bit);
            turns[size_t(to)] = m_turns[size_t(from)] << 2 | uint64_t(bit ? 0 : 2);
        }
    } else {
        // State: code state (last four bits, newest lowest) * 4 + absolute phase in quarters.
        for (int to = 0; to < 64; ++to) {
            const int code = to >> 2;
            const int quarter = to & 3;
            const int bit = code & 1;
            float best = -std::numeric_limits<float>::infinity();
            int from = 0, fromStep = 0;
            for (int oldest = 0; oldest < 2; ++oldest) {
                const uint32_t reg = uint32_t(oldest << 4 | code);
                int step = ConvolutionalCode::QuarterTurns(reg);
                if (m_lower)
                    step = (4 - step) & 3;
                const int prevCode = int(reg >> 1);
                const int prevQuarter = (quarter - step) & 3;
                const int f = prevCode << 2 | prevQuarter;
                const float m = m_metric[size_t(f)] + Correlate(quarter, r) - 2 * m_isi * kStepCosine[step];
                if (m > best)
                    best = m, from = f, fromStep = step;
            }
            metric[size_t(to)] = best;
            bits[size_t(to)] = m_bits[size_t(from)] << 1 | uint64_t(bit);
            turns[size_t(to)] = m_turns[size_t(from)] << 2 | uint64_t(fromStep);
        }
    }
    int bestState = 0;
    for (int s = 1; s < m_states; ++s)
        if (metric[size_t(s)] > metric[size_t(bestState)])
            bestState = s;
    const float top = metric[size_t(bestState)];
    for (int s = 0; s < m_states; ++s) {
        m_metric[size_t(s)] = metric[size_t(s)] - top;
        m_bits[size_t(s)] = bits[size_t(s)];
        m_turns[size_t(s)] = turns[size_t(s)];
    }
    if (++m_count <= m_delay)
        return false;
    out->bit = int(m_bits[size_t(bestState)] >> m_delay) & 1;
    out->quarterTurns = int(m_turns[size_t(bestState)] >> (2 * m_delay)) & 3;
    return true;
}
