#pragma once
#include <string_view>
#include <vector>

// Morse keying of a text for the CW identification. A dot is one unit, a dash three; one unit of
// silence inside a character, three between characters, seven between words (the PARIS timing,
// so one unit lasts 1.2 / words-per-minute seconds). Characters without a Morse code are skipped.
namespace MorseCode {

// The code of a character as dots and dashes (".-"), empty when there is none. Lower case
// letters are sent as upper case.
std::string_view For(char c);

// One stretch of the key: down (tone) or up (silence), in units.
struct Element {
    bool keyDown;
    int units;
};

// The whole text as alternating key stretches, without silence before the first or after the last.
std::vector<Element> Keying(std::string_view text);

} // namespace MorseCode
