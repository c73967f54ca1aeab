#pragma once
#include <array>
#include <complex>
#include <cstdint>

// Maximum-likelihood sequence detection of the received symbols. The symbols arrive phase
// corrected and scaled so that an undisturbed one lies on the unit circle at its absolute phase
// (a whole number of quarter turns), plus `isi` times each neighbour: what the matched filter of
// the raised-cosine pulse leaves over from the symbols before and after.
//
// The trellis state is the absolute phase of the last symbol, and for QPSK also the last four
// data bits of the convolutional code: 2 states for BPSK, 64 for QPSK. The data lie in the phase
// steps only, so a phase reference that is a half (or quarter) turn wrong costs nothing. Branch
// metrics are soft (correlations), so QPSK gets soft-decision Viterbi decoding of the code.
class TrellisDetector {
public:
    struct Decision {
        int bit;          // the data bit of the symbol
        int quarterTurns; // the phase step of the symbol (BPSK: 0 or 2)
    };

    void Configure(bool qpsk, bool lowerSideband, float isi);
    void Reset();
    // Takes the next symbol; once enough have arrived, returns true with the decision about the
    // symbol Delay() symbols back.
    bool Push(std::complex<float> symbol, Decision* out);
    int Delay() const { return m_delay; }

private:
    static constexpr int kMaxStates = 64;
    bool m_qpsk = false;
    bool m_lower = false;
    float m_isi = 0;
    int m_states = 2;
    int m_delay = 8;
    int m_count = 0;
    std::array<float, kMaxStates> m_metric{};
    std::array<uint64_t, kMaxStates> m_bits{};  // survivor data bits, newest lowest
    std::array<uint64_t, kMaxStates> m_turns{}; // survivor phase steps, two bits each, newest lowest
};
