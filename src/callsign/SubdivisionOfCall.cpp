/*
 * Finds the subdivision row of a callsign for the three Russian entities, Uzbekistan, Kazakhstan,
 * Ukraine, Belarus, Kyrgyzstan, Tajikistan and Turkmenistan. Each rule reads the call from its
 * first ASCII digit on. It uses the digit itself, the character right after it, or the first
 * character after the whole run of digits, and maps that through a letter table or a digit range
 * to a row. Each rule has its own fallback row for calls it cannot place. SubdivisionOfCall
 * returns -1 for every other entity.
 */
#include "callsign/SubdivisionOfCall.h"

#include "callsign/DxccEntity.h"

#include <QStringView>

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The callsign from its first digit on; empty when it has no digit.
QStringView FromFirstDigit(const QString& callsign) {
    // Only ASCII 0 to 9 count, so other Unicode digits do not start the tail.
    for (qsizetype i = 0; i < callsign.size(); ++i)
        if (IsAsciiDigit(callsign[i]))
            return QStringView(callsign).sliced(i);
    return {};
}

// The first character after the run of digits that starts `tail`; NUL when nothing follows.
QChar LetterAfterDigits(QStringView tail) {
    qsizetype i = 0;
    while (i < tail.size() && IsAsciiDigit(tail[i]))
        ++i;
    // For "UK10AB" the tail is "10AB" and the letter is 'A'. For "UK8" nothing follows, and the
    // NUL leads to the caller's fallback.
    return i < tail.size() ? tail[i] : QChar();
}

// Row of `letter` in a list of (letters, row) pairs; `fallback` when it is not listed.
struct LetterRows {
    const char* letters;
    int row;
};

template <size_t N> int RowOfLetter(const LetterRows (&table)[N], QChar letter, int fallback) {
    // NUL and non-ASCII characters can equal no table letter. The match is case-sensitive, so
    // lower-case letters also fall back.
    if (letter.isNull() || letter.unicode() > 127)
        return fallback;
    // Entries are tried in order, and the first entry listing the letter gives the row.
    for (const LetterRows& entry : table)
        for (const char* l = entry.letters; *l; ++l)
            if (letter == QLatin1Char(*l))
                return entry.row;
    return fallback;
}

// Digit selects row base + (digit - first) for first..last, otherwise the unknown row.
int RowOfFirstDigit(const QString& callsign, char first, char last, int base, int unknown) {
    const QStringView tail = FromFirstDigit(callsign);
    if (tail.isEmpty())
        return unknown;
    // Only the first digit counts. With 4..9 from 172, "AB8C" gives 172 + (8 - 4) = 176, while a 3
    // gives the unknown row.
    const char16_t digit = tail[0].unicode();
    if (digit < char16_t(first) || digit > char16_t(last))
        return unknown;
    return base + int(digit - char16_t(first));
}

// All tables share one row numbering without overlaps: Russia 0-89, Uzbekistan 90-105, Kazakhstan
// 106-128, Ukraine 129-154, Belarus 155-162, Kyrgyzstan 163-170, Tajikistan 171-177, Turkmenistan
// 178-184.
const LetterRows kRussia1[] = {{"ABFGHIJLM", 1}, {"CD", 2}, {"N", 3},  {"O", 4}, {"P", 5},
                               {"QRS", 6},       {"TU", 7}, {"WX", 8}, {"YZ", 9}};
// After a 2 only F has a row; every other letter gives 0.
const LetterRows kRussia2[] = {{"F", 10}};
const LetterRows kRussia3[] = {{"ABCH", 11}, {"DF", 12}, {"E", 13},  {"G", 14}, {"IJ", 15},
                               {"L", 16},    {"M", 17},  {"NO", 18}, {"P", 19}, {"Q", 20},
                               {"R", 21},    {"S", 22},  {"T", 23},  {"U", 24}, {"V", 25},
                               {"W", 26},    {"X", 27},  {"Y", 28},  {"Z", 29}};
const LetterRows kRussia4[] = {{"AB", 30},  {"CD", 31}, {"F", 32}, {"HI", 33}, {"LM", 34}, {"NO", 35},
                               {"PQR", 36}, {"ST", 37}, {"U", 38}, {"W", 39},  {"YZ", 40}};
const LetterRows kRussia6[] = {{"ABCD", 41}, {"E", 42}, {"FGH", 43}, {"I", 44}, {"J", 45}, {"LMNO", 46},
                               {"P", 47},    {"Q", 48}, {"UV", 49},  {"W", 50}, {"X", 51}, {"Y", 52}};
const LetterRows kRussia8[] = {{"T", 53}, {"V", 54}};
const LetterRows kRussia9[] = {{"AB", 55}, {"CDE", 56}, {"F", 57},  {"G", 58},  {"HI", 59}, {"J", 60},
                               {"K", 61},  {"L", 62},   {"MN", 63}, {"OP", 64}, {"QR", 65}, {"ST", 66},
                               {"UV", 67}, {"W", 68},   {"X", 69},  {"Y", 70},  {"Z", 71}};
const LetterRows kRussia0[] = {{"A", 72},  {"B", 73},  {"C", 74}, {"D", 75},   {"EFG", 76}, {"H", 77},
                               {"I", 78},  {"J", 79},  {"K", 80}, {"LMN", 81}, {"OP", 82},  {"QR", 83},
                               {"ST", 84}, {"UV", 85}, {"W", 86}, {"X", 87},   {"Y", 88},   {"Z", 89}};

const LetterRows kUzbekistan[] = {{"A", 91},  {"B", 92},  {"C", 93},  {"D", 94},  {"F", 95},
                                  {"G", 96},  {"I", 97},  {"L", 98},  {"O", 99},  {"Q", 100},
                                  {"T", 101}, {"U", 102}, {"V", 103}, {"Z", 104}, {"W", 105}};
const LetterRows kKazakhstan[] = {{"A", 107}, {"B", 108}, {"C", 109}, {"D", 110}, {"E", 111}, {"F", 112},
                                  {"G", 113}, {"I", 114}, {"J", 115}, {"K", 116}, {"L", 117}, {"M", 118},
                                  {"N", 119}, {"O", 120}, {"P", 121}, {"Q", 122}, {"R", 123}, {"S", 124},
                                  {"T", 125}, {"V", 126}, {"Y", 127}};
const LetterRows kUkraine[] = {{"A", 130}, {"B", 131}, {"C", 132}, {"D", 133}, {"E", 134},
                               {"F", 135}, {"G", 136}, {"H", 137}, {"I", 138}, {"J", 139},
                               {"K", 140}, {"L", 141}, {"M", 142}, {"N", 143}, {"P", 144},
                               {"Q", 145}, {"R", 146}, {"S", 147}, {"T", 148}, {"U", 149},
                               {"V", 150}, {"W", 151}, {"X", 152}, {"Y", 153}, {"Z", 154}};
const LetterRows kKyrgyzstan[] = {{"M", 164}, {"N", 165}, {"P", 166}, {"Q", 167}, {"T", 168}, {"V", 169}};

} // namespace

int RussianSubdivisionOfCall(const QString& callsign) {
    const QStringView tail = FromFirstDigit(callsign);
    if (tail.size() < 2)
        return 0; // no digit, or only the digit
    // The character straight after the first digit picks the row, not the one after the digit run.
    // "UA9XX" gives 69 through kRussia9, while "UA10X" looks up '0' in kRussia1 and gives 0.
    const QChar letter = tail[1];
    switch (tail[0].unicode()) {
    case u'1':
        return RowOfLetter(kRussia1, letter, 0);
    case u'2':
        return RowOfLetter(kRussia2, letter, 0);
    case u'3':
        return RowOfLetter(kRussia3, letter, 0);
    case u'4':
        return RowOfLetter(kRussia4, letter, 0);
    case u'6':
        return RowOfLetter(kRussia6, letter, 0);
    case u'8':
        return RowOfLetter(kRussia8, letter, 0);
    case u'9':
        return RowOfLetter(kRussia9, letter, 0);
    case u'0':
        return RowOfLetter(kRussia0, letter, 0);
    default:
        return 0; // 5 and 7
    }
}

int UzbekSubdivisionOfCall(const QString& callsign) {
    return RowOfLetter(kUzbekistan, LetterAfterDigits(FromFirstDigit(callsign)), 90);
}

int KazakhSubdivisionOfCall(const QString& callsign) {
    const QStringView tail = FromFirstDigit(callsign);
    // The first digit is checked before any letter, so every call whose first digit is 8 or 9 gets
    // 128 whatever follows.
    if (!tail.isEmpty() && (tail[0] == u'8' || tail[0] == u'9'))
        return 128; // club stations
    return RowOfLetter(kKazakhstan, LetterAfterDigits(tail), 106);
}

int UkrainianSubdivisionOfCall(const QString& callsign) {
    return RowOfLetter(kUkraine, LetterAfterDigits(FromFirstDigit(callsign)), 129);
}

int BelarusianSubdivisionOfCall(const QString& callsign) {
    const QStringView tail = FromFirstDigit(callsign);
    static const LetterRows kDigits[] = {{"1", 156}, {"2", 157}, {"3", 158}, {"4", 159},
                                         {"6", 160}, {"7", 161}, {"8", 162}};
    // The first digit alone decides, matched as a character against the table. 0, 5, 9 and a call
    // without a digit give 155.
    return tail.isEmpty() ? 155 : RowOfLetter(kDigits, tail[0], 155);
}

int KyrgyzSubdivisionOfCall(const QString& callsign) {
    const QStringView tail = FromFirstDigit(callsign);
    // A first digit 9 gives 170 before any letter is read; other calls use the letter after the
    // digits, with 163 as the fallback.
    if (!tail.isEmpty() && tail[0] == u'9')
        return 170; // club stations
    return RowOfLetter(kKyrgyzstan, LetterAfterDigits(tail), 163);
}

int TajikSubdivisionOfCall(const QString& callsign) {
    return RowOfFirstDigit(callsign, '4', '9', 172, 171);
}

int TurkmenSubdivisionOfCall(const QString& callsign) {
    // First digits 3..8 map to 179..184, so a 5 gives 181; any other digit, or none, gives 178.
    return RowOfFirstDigit(callsign, '3', '8', 179, 178);
}

// The three Russian entity rows share one rule, so the district does not depend on which of them
// the call resolved to.
int SubdivisionOfCall(int entityRow, const QString& callsign) {
    switch (entityRow) {
    case kEntityAsiaticRussia:
    case kEntityEuropeanRussia:
    case kEntityKaliningrad:
        return RussianSubdivisionOfCall(callsign);
    case kEntityUzbekistan:
        return UzbekSubdivisionOfCall(callsign);
    case kEntityKazakhstan:
        return KazakhSubdivisionOfCall(callsign);
    case kEntityUkraine:
        return UkrainianSubdivisionOfCall(callsign);
    case kEntityBelarus:
        return BelarusianSubdivisionOfCall(callsign);
    case kEntityKyrgyzstan:
        return KyrgyzSubdivisionOfCall(callsign);
    case kEntityTajikistan:
        return TajikSubdivisionOfCall(callsign);
    case kEntityTurkmenistan:
        return TurkmenSubdivisionOfCall(callsign);
    default:
        // -1 differs from every rule's fallback row and marks an entity without subdivisions.
        return -1;
    }
}
