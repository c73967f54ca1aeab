#include "psk/MorseCode.h"

#include <cctype>

namespace MorseCode {

std::string_view For(char c) {
    struct Entry {
        char c;
        const char* code;
    };
    static constexpr Entry kTable[] = {
        {'A', ".-"},     {'B', "-..."},   {'C', "-.-."},   {'D', "-.."},    {'E', "."},      {'F', "..-."},
        {'G', "--."},    {'H', "...."},   {'I', ".."},     {'J', ".---"},   {'K', "-.-"},    {'L', ".-.."},
        {'M', "--"},     {'N', "-."},     {'O', "---"},    {'P', ".--."},   {'Q', "--.-"},   {'R', ".-."},
        {'S', "..."},    {'T', "-"},      {'U', "..-"},    {'V', "...-"},   {'W', ".--"},    {'X', "-..-"},
        {'Y', "-.--"},   {'Z', "--.."},   {'0', "-----"},  {'1', ".----"},  {'2', "..---"},  {'3', "...--"},
        {'4', "....-"},  {'5', "....."},  {'6', "-...."},  {'7', "--..."},  {'8', "---.."},  {'9', "----."},
        {'/', "-..-."},  {'?', "..--.."}, {'.', ".-.-.-"}, {',', "--..--"}, {'=', "-...-"},  {'+', ".-.-."},
        {'-', "-....-"}, {'@', ".--.-."}, {'(', "-.--."},  {')', "-.--.-"}, {':', "---..."}, {'\'', ".----."},
    };
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Entry& e : kTable)
        if (e.c == upper)
            return e.code;
    return {};
}

std::vector<Element> Keying(std::string_view text) {
    std::vector<Element> out;
    int pendingGap = 0; // units of silence owed before the next tone
    for (char c : text) {
        if (c == ' ') {
            if (!out.empty())
                pendingGap = 7;
            continue;
        }
        const std::string_view code = For(c);
        if (code.empty())
            continue;
        if (!out.empty())
            out.push_back({false, pendingGap > 3 ? pendingGap : 3});
        for (size_t i = 0; i < code.size(); ++i) {
            if (i > 0)
                out.push_back({false, 1});
            out.push_back({true, code[i] == '-' ? 3 : 1});
        }
        pendingGap = 0;
    }
    return out;
}

} // namespace MorseCode
