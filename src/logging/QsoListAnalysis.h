#pragma once
#include "callsign/Modes.h"

#include <QSet>
#include <QString>
#include <array>

struct QsoRecord;

// The counts of the "Analyze List" dialog over the rows of a QSO list.
class QsoListAnalysis {
public:
    static constexpr int kContinents = 6;
    static constexpr int kBands = 11;
    // The continent groups in the dialog's order: "Eu", "Na", "Sa", "Af", "As", "Oc".
    static const std::array<const char*, kContinents> kContinentTitles;
    // The IOTA groups: "AF", "AS", "EU", "NA", "OC", "SA".
    static const std::array<const char*, kContinents> kIotaContinents;

    void Add(const QsoRecord& qso);

    int ModeCount(int mode) const { return mode >= 0 && mode < kModeCount ? m_modes[size_t(mode)] : 0; }
    int Total() const { return m_total; }
    int Confirmed() const { return m_confirmed; }
    int DifferentCalls() const { return int(m_calls.size()); }
    int ContinentCount(int group) const { return m_continents[size_t(group)]; }
    int ContinentPercent(int group) const;
    int BandCount(int band) const { return m_bands[size_t(band)]; }
    int BandPercent(int band) const;
    // Different IOTA reference numbers worked and confirmed per IOTA group.
    int IotaWorked(int group) const { return int(m_iotaWorked[size_t(group)].size()); }
    int IotaConfirmed(int group) const { return int(m_iotaConfirmed[size_t(group)].size()); }

    // The number of an IOTA reference: the text without the letters A, F, S, E, U, N, O, C and
    // "-", read as a whole number ("EU-005" 5).
    static int IotaNumber(const QString& reference);

private:
    std::array<int, kModeCount> m_modes{};
    int m_total = 0;
    int m_confirmed = 0;
    QSet<QString> m_calls;
    std::array<int, kContinents> m_continents{};
    std::array<int, kBands> m_bands{};
    std::array<QSet<int>, kContinents> m_iotaWorked;
    std::array<QSet<int>, kContinents> m_iotaConfirmed;
};

// count × 100 / sum in whole numbers, truncated; a sum of 0 counts as 1.
int GroupPercent(int count, int sum);
