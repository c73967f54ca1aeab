#include "psk/Varicode.h"

#include <array>

namespace {

// Bytes 0..127 as published for the mode, first bit leftmost.
constexpr const char* kAsciiCodes[128] = {
    // 0..7: NUL SOH STX ETX EOT ENQ ACK BEL
    "1010101011",
    "1011011011",
    "1011101101",
    "1101110111",
    "1011101011",
    "1101011111",
    "1011101111",
    "1011111101",
    // 8..15: BS HT LF VT FF CR SO SI
    "1011111111",
    "11101111",
    "11101",
    "1101101111",
    "1011011101",
    "11111",
    "1101110101",
    "1110101011",
    // 16..23: DLE DC1 DC2 DC3 DC4 NAK SYN ETB
    "1011110111",
    "1011110101",
    "1110101101",
    "1110101111",
    "1101011011",
    "1101101011",
    "1101101101",
    "1101010111",
    // 24..31: CAN EM SUB ESC FS GS RS US
    "1101111011",
    "1101111101",
    "1110110111",
    "1101010101",
    "1101011101",
    "1110111011",
    "1011111011",
    "1101111111",
    // 32..39: SP ! " # $ % & '
    "1",
    "111111111",
    "101011111",
    "111110101",
    "111011011",
    "1011010101",
    "1010111011",
    "101111111",
    // 40..47: ( ) * + , - . /
    "11111011",
    "11110111",
    "101101111",
    "111011111",
    "1110101",
    "110101",
    "1010111",
    "110101111",
    // 48..55: 0 1 2 3 4 5 6 7
    "10110111",
    "10111101",
    "11101101",
    "11111111",
    "101110111",
    "101011011",
    "101101011",
    "110101101",
    // 56..63: 8 9 : ; < = > ?
    "110101011",
    "110110111",
    "11110101",
    "110111101",
    "111101101",
    "1010101",
    "111010111",
    "1010101111",
    // 64..71: @ A B C D E F G
    "1010111101",
    "1111101",
    "11101011",
    "10101101",
    "10110101",
    "1110111",
    "11011011",
    "11111101",
    // 72..79: H I J K L M N O
    "101010101",
    "1111111",
    "111111101",
    "101111101",
    "11010111",
    "10111011",
    "11011101",
    "10101011",
    // 80..87: P Q R S T U V W
    "11010101",
    "111011101",
    "10101111",
    "1101111",
    "1101101",
    "101010111",
    "110110101",
    "101011101",
    // 88..95: X Y Z [ \ ] ^ _
    "101110101",
    "101111011",
    "1010101101",
    "111110111",
    "111101111",
    "111111011",
    "1010111111",
    "101101101",
    // 96..103: ` a b c d e f g
    "1011011111",
    "1011",
    "1011111",
    "101111",
    "101101",
    "11",
    "111101",
    "1011011",
    // 104..111: h i j k l m n o
    "101011",
    "1101",
    "111101011",
    "10111111",
    "11011",
    "111011",
    "1111",
    "111",
    // 112..119: p q r s t u v w
    "111111",
    "110111111",
    "10101",
    "10111",
    "101",
    "110111",
    "1111011",
    "1101011",
    // 120..127: x y z { | } ~ DEL
    "11011111",
    "1011101",
    "111010101",
    "1010110111",
    "110111011",
    "1010110101",
    "1011010111",
    "1110110101",
};

constexpr VaricodeCode Parse(const char* text) {
    VaricodeCode code;
    for (; *text; ++text) {
        code.bits = uint16_t((code.bits << 1) | (*text == '1' ? 1 : 0));
        ++code.length;
    }
    return code;
}

// A code may stand for a character when it starts and ends with 1 and holds no "00".
constexpr bool IsVaricodeWord(uint32_t bits, int length) {
    if (!(bits >> (length - 1) & 1) || !(bits & 1))
        return false;
    for (int i = 0; i + 1 < length; ++i)
        if (!((bits >> i) & 3))
            return false;
    return true;
}

struct Tables {
    std::array<VaricodeCode, 256> codes{};
    std::array<int16_t, 1 << kVaricodeMaxLength> characters{};
};

Tables BuildTables() {
    Tables t;
    t.characters.fill(-1);
    for (int c = 0; c < 128; ++c) {
        t.codes[c] = Parse(kAsciiCodes[c]);
        t.characters[t.codes[c].bits] = int16_t(c);
    }
    int next = 128;
    for (int length = 1; length <= kVaricodeMaxLength && next < 256; ++length)
        for (uint32_t bits = 1u << (length - 1); bits < (1u << length) && next < 256; ++bits)
            if (IsVaricodeWord(bits, length) && t.characters[bits] < 0) {
                t.codes[next] = VaricodeCode{uint16_t(bits), uint8_t(length)};
                t.characters[bits] = int16_t(next++);
            }
    return t;
}

const Tables& TheTables() {
    static const Tables tables = BuildTables();
    return tables;
}

} // namespace

VaricodeCode VaricodeFor(uint8_t character) {
    return TheTables().codes[character];
}

int VaricodeCharacter(uint32_t bits) {
    if (bits == 0 || bits >= (1u << kVaricodeMaxLength))
        return -1;
    return TheTables().characters[bits];
}

int VaricodeDecoder::Push(int bit) {
    m_bits = (m_bits << 1) | uint32_t(bit & 1);
    if ((m_bits & 3) == 0) {
        // Two 0 bits close a character: what came before them is its code.
        const uint32_t code = m_bits >> 2;
        const bool overflow = m_overflow;
        Reset();
        return overflow ? -1 : VaricodeCharacter(code);
    }
    if (m_bits >= (1u << (kVaricodeMaxLength + 1))) {
        // Longer than any code: noise or a carrier. Keep the last bits so the next gap is seen.
        m_overflow = true;
        m_bits &= 3;
    }
    return -1;
}
