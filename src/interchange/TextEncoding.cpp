/*
 * Decides whether a byte buffer is UTF-8 or Windows-1252 and decodes it to a QString whose control
 * characters are blanks. DetectTextEncoding checks the whole buffer with IsValidUtf8. DecodeText
 * then uses Qt's UTF-8 decoder, or maps each byte itself: through kCp1252High for 0x80..0x9F, and
 * unchanged for every other byte.
 */
#include "interchange/TextEncoding.h"

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep their
// Latin-1 (C1 control) meaning and so end up as blanks.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Covers C0 controls, DEL and the C1 range. A Windows-1252 byte whose table entry is a C1 value is
// caught here too.
bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

bool IsValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // extra is the number of continuation bytes after the lead byte. Leads 0xC0, 0xC1, 0xF5
        // and above, and a stray continuation byte, reach the else branch and fail.
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            else if (c == 0xED)
                hi = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off at the end fails: a two-byte lead in the last position gives end - p
        // == 1, which is not more than extra.
        if (end - p <= extra)
            return false;
        // Only the second byte has a narrowed range: E0 80 80 fails because 0x80 is below 0xA0,
        // while E0 A0 80 passes.
        if (p[1] < lo || p[1] > hi)
            return false;
        for (int i = 2; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += extra + 1;
    }
    return true;
}

TextEncoding DetectTextEncoding(QByteArrayView bytes) {
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding) {
    QString text;
    if (encoding == TextEncoding::Utf8) {
        text = QString::fromUtf8(bytes);
    } else {
        // One UTF-16 unit per byte, since every Windows-1252 byte maps to a single BMP character.
        text.resize(bytes.size());
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            out[i] = c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char16_t(c);
        }
    }
    // Runs for both encodings, so tabs and NULs in UTF-8 text become blanks as well.
    char16_t* data = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (IsControl(data[i]))
            data[i] = u' ';
    return text;
}
