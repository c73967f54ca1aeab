#include "psk/Varicode.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace {

std::string Bits(VaricodeCode c) {
    std::string s;
    for (int i = c.length - 1; i >= 0; --i)
        s += ((c.bits >> i) & 1) ? '1' : '0';
    return s;
}

} // namespace

TEST(Varicode, EveryByteHasADistinctWellFormedCode) {
    std::set<std::string> seen;
    std::map<int, int> perLength;
    for (int c = 0; c < 256; ++c) {
        const VaricodeCode code = VaricodeFor(uint8_t(c));
        const std::string bits = Bits(code);
        ASSERT_GE(code.length, 1) << c;
        ASSERT_LE(code.length, kVaricodeMaxLength) << c;
        EXPECT_EQ(bits.front(), '1') << c;
        EXPECT_EQ(bits.back(), '1') << c;
        EXPECT_EQ(bits.find("00"), std::string::npos) << c << " " << bits;
        EXPECT_TRUE(seen.insert(bits).second) << "code of " << c << " used twice: " << bits;
        EXPECT_EQ(VaricodeCharacter(code.bits), c);
        if (c < 128)
            ++perLength[code.length];
    }
    // The published alphabet uses every possible code of 1 to 9 bits (a Fibonacci number of each)
    // and 40 of the 55 of 10 bits: a mistyped code breaks this.
    const std::map<int, int> expected = {{1, 1}, {2, 1},  {3, 2},  {4, 3},  {5, 5},
                                         {6, 8}, {7, 13}, {8, 21}, {9, 34}, {10, 40}};
    EXPECT_EQ(perLength, expected);
}

TEST(Varicode, CommonCharactersHaveTheirPublishedCodes) {
    const struct {
        char c;
        const char* bits;
    } cases[] = {{' ', "1"},       {'e', "11"},     {'t', "101"},    {'o', "111"},      {'a', "1011"},
                 {'E', "1110111"}, {'\n', "11101"}, {'\r', "11111"}, {'0', "10110111"}, {'Z', "1010101101"}};
    for (const auto& k : cases)
        EXPECT_EQ(Bits(VaricodeFor(uint8_t(k.c))), k.bits) << k.c;
}

TEST(Varicode, DecoderSplitsAStreamAtDoubleZeros) {
    // All 256 characters, each followed by "00" and a random run of further idle zeros.
    std::mt19937 rng(7);
    std::vector<int> stream;
    for (int c = 0; c < 256; ++c) {
        const VaricodeCode code = VaricodeFor(uint8_t(c));
        for (int i = code.length - 1; i >= 0; --i)
            stream.push_back((code.bits >> i) & 1);
        for (int z = 0; z < 2 + int(rng() % 5); ++z)
            stream.push_back(0);
    }
    VaricodeDecoder decoder;
    std::vector<int> out;
    for (int bit : stream)
        if (const int c = decoder.Push(bit); c >= 0)
            out.push_back(c);
    ASSERT_EQ(out.size(), 256u);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(out[size_t(c)], c);
}

TEST(Varicode, NoiseAndCarrierGiveNoCharacters) {
    VaricodeDecoder decoder;
    // A steady carrier is a long run of 1 bits: longer than any code, so nothing comes out, and the
    // next character after the gap is decoded cleanly.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(decoder.Push(1), -1);
    EXPECT_EQ(decoder.Push(0), -1);
    EXPECT_EQ(decoder.Push(0), -1);
    std::vector<int> out;
    for (int bit : {1, 1, 0, 0})
        if (const int c = decoder.Push(bit); c >= 0)
            out.push_back(c);
    EXPECT_EQ(out, std::vector<int>{'e'});
    EXPECT_EQ(VaricodeCharacter(0), -1);
    EXPECT_EQ(VaricodeCharacter(1u << 12), -1);
    EXPECT_EQ(VaricodeCharacter(0b1001), -1); // holds "00": no code
}
