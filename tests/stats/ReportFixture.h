#pragma once
#include "logdb/QsoRecord.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QString>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// A logbook of a few hundred varied QSOs (seeded, so every run sees the same): U.S. states and
// Canadian provinces, the former-USSR entities with calls of many oblasts, deleted entities,
// row 0, every mode, every band plus band texts that are no band, every QSL state, CQ zones in
// and out of 1..40. Tests recompute what each report must say from `rows` on their own.
struct VariedLogbook {
    TempLogbook log;
    std::vector<QsoRecord> rows; // in insertion order

    explicit VariedLogbook(int count = 400, unsigned seed = 17);
    // Counters recounted from the rows of the file, [entity * 200 + counter].
    std::vector<qint32> Counters() const { return RecountStats(log.path); }
};

// printf into a std::string: the tests format expected lines with the C library, apart from
// the program's own formatting.
inline std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

inline std::string Latin1(const QString& text) {
    return text.toStdString();
}
