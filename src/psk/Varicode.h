#pragma once
#include <cstdint>

// The Varicode alphabet of PSK31: every byte value has a code of 1 to 12 bits that begins and ends
// with a 1 and never holds two 0 bits in a row, so two 0 bits mark the gap between characters.
// Bytes 0 to 127 use the published table of the mode; bytes 128 to 255 take the next unused codes
// in order of length and then of value.
struct VaricodeCode {
    uint16_t bits = 0;  // the code, its first bit in the highest used position
    uint8_t length = 0; // number of bits, 1..12
};

constexpr int kVaricodeMaxLength = 12;

VaricodeCode VaricodeFor(uint8_t character);

// The byte whose code is `bits` (as it arrives, first bit highest), or -1 for no character.
int VaricodeCharacter(uint32_t bits);

// Turns a stream of received bits into characters.
class VaricodeDecoder {
public:
    // Takes the next bit; returns the character it completes, or -1.
    int Push(int bit);
    void Reset() {
        m_bits = 0;
        m_overflow = false;
    }

private:
    uint32_t m_bits = 0;
    bool m_overflow = false;
};
