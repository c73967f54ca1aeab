#pragma once
#include <QtGlobal>
#include <array>

// The statistics file beside a logbook: one 800-byte record per entity row, 200 signed 32-bit
// little-endian counters each. Counter cell = mode * 11 + band counts worked QSOs, cell + 100
// the confirmed ones; counters 99 and 199 stay 0.
inline constexpr int kStatsRecordSize = 800;
inline constexpr int kStatsCounterCount = 200;
inline constexpr int kStatsCellCount = 99;
inline constexpr int kStatsConfirmedOffset = 100;
inline constexpr int kStatsBandCount = 11;
inline constexpr int kStatsModeCount = 9;
inline constexpr int kStatsEntityCount = 457;
inline constexpr qint64 kStatsFileSize = qint64(kStatsEntityCount) * kStatsRecordSize; // 365,600

struct EntityStats {
    std::array<qint32, kStatsCounterCount> counters{};

    static int Cell(int mode, int band) { return mode * kStatsBandCount + band; }
    qint32 Worked(int mode, int band) const { return counters[size_t(Cell(mode, band))]; }
    qint32 Confirmed(int mode, int band) const {
        return counters[size_t(Cell(mode, band) + kStatsConfirmedOffset)];
    }
};

// Byte position of a counter in the statistics file.
inline qint64 StatsCounterPosition(int entity, int cell, bool confirmed = false) {
    return (qint64(entity) * kStatsCounterCount + cell) * 4 + (confirmed ? kStatsConfirmedOffset * 4 : 0);
}

// The aggregate row that also counts an entity's QSOs: 330 for the U.S. state rows (names
// beginning "U.S.A."), 51 for the Canadian province rows (names beginning "Canada-"), else -1.
int StatsAggregateRow(int entity);
