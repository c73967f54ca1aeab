#pragma once
#include <cstdint>

// The rate-1/2, constraint-length-5 convolutional code of QPSK: each data bit enters a five-bit
// register (newest bit lowest) and leaves two parity bits, from the taps 0x19 and 0x17. The pair
// picks the phase step of the next symbol, in quarter turns (Gray order, so that neighbouring
// phases differ in one bit): 00 half a turn, 01 a quarter turn, 11 none, 10 three quarters. A
// run of 0 bits thus gives the same phase reversals as BPSK idle.
namespace ConvolutionalCode {

constexpr int kStates = 16; // the four bits before the newest
constexpr uint32_t kTapsA = 0x19;
constexpr uint32_t kTapsB = 0x17;

constexpr int Parity(uint32_t v) {
    return __builtin_parity(v);
}

// The phase step in quarter turns (0..3) for a five-bit register.
constexpr int QuarterTurns(uint32_t reg) {
    const int pair = Parity(reg & kTapsA) << 1 | Parity(reg & kTapsB);
    constexpr int kSteps[4] = {2, 1, 3, 0}; // 00, 01, 10, 11
    return kSteps[pair];
}

class Encoder {
public:
    // Takes one data bit, returns the phase step in quarter turns.
    int Push(int bit) {
        m_reg = ((m_reg << 1) | uint32_t(bit & 1)) & 0x1F;
        return QuarterTurns(m_reg);
    }
    void Reset() { m_reg = 0; }

private:
    uint32_t m_reg = 0;
};

} // namespace ConvolutionalCode
