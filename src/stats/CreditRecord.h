#pragma once
#include <QtGlobal>
#include <array>

// The award-credit file beside a logbook: 456 records of 16 one-byte flags for entity rows
// 1..456 ("x" granted, blank not), in the order MIXED, CW, PHONE, RTTY, SATEL, then the bands
// 160M to 2M.
inline constexpr int kCreditRecordSize = 16;
inline constexpr int kCreditRecordCount = 456;
inline constexpr qint64 kCreditFileSize = qint64(kCreditRecordCount) * kCreditRecordSize; // 7,296

struct CreditRecord {
    std::array<char, kCreditRecordSize> flags;
    CreditRecord() { flags.fill(' '); }
    bool Granted(int column) const { return flags[size_t(column)] == 'x'; }
};
