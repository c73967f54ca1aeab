/*
 * Gathers the "Analyze List" counts: Add() is called once per listed QSO and adds to per-mode,
 * continent, band and IOTA tallies. The accessors and percents are read afterwards.
 */
#include "logging/QsoListAnalysis.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/QslStates.h"
#include "logdb/QsoRecord.h"
#include "logging/QsoFilter.h"

#include <numeric>

const std::array<const char*, QsoListAnalysis::kContinents> QsoListAnalysis::kContinentTitles = {
    "Eu", "Na", "Sa", "Af", "As", "Oc"};
const std::array<const char*, QsoListAnalysis::kContinents> QsoListAnalysis::kIotaContinents = {
    "AF", "AS", "EU", "NA", "OC", "SA"};

namespace {

// Returns the index of the first entry that matches the text, ignoring case, or -1 when none
// matches.
int GroupOf(const std::array<const char*, QsoListAnalysis::kContinents>& groups, const QString& text) {
    for (size_t i = 0; i < groups.size(); ++i)
        if (text.compare(QLatin1String(groups[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

int GroupPercent(int count, int sum) {
    // The product is taken in 64 bits so that count × 100 cannot overflow; for example, 1 of 3
    // gives 33.
    return int(qint64(count) * 100 / (sum == 0 ? 1 : sum));
}

void QsoListAnalysis::Add(const QsoRecord& qso) {
    ++m_total;
    // A mode outside the known range still counts toward the total, but toward no mode.
    if (qso.Mode >= 0 && qso.Mode < kModeCount)
        ++m_modes[size_t(qso.Mode)];
    const bool confirmed = qso.Qslrcvd == kQslReceivedY;
    if (confirmed)
        ++m_confirmed;
    // Calls are trimmed before they go into the set, so trailing blanks do not make a call look
    // different.
    m_calls.insert(qso.Call.trimmed());
    if (const int group = GroupOf(kContinentTitles, EntityContinent(qso.Comboland)); group >= 0)
        ++m_continents[size_t(group)];
    if (const int band = BandIndexOf(qso.Band); band >= 0)
        ++m_bands[size_t(band)];
    const QString iota = qso.Iota.trimmed();
    // The first two letters pick the IOTA group. The number goes into a set, so a reference worked
    // twice counts once.
    if (const int group = GroupOf(kIotaContinents, iota.left(2)); group >= 0) {
        const int number = IotaNumber(iota);
        m_iotaWorked[size_t(group)].insert(number);
        if (confirmed)
            m_iotaConfirmed[size_t(group)].insert(number);
    }
}

int QsoListAnalysis::ContinentPercent(int group) const {
    // The sum covers only the QSOs whose continent matched a group, and the truncated percents
    // need not add up to 100.
    return GroupPercent(m_continents[size_t(group)],
                        std::accumulate(m_continents.begin(), m_continents.end(), 0));
}

int QsoListAnalysis::BandPercent(int band) const {
    return GroupPercent(m_bands[size_t(band)], std::accumulate(m_bands.begin(), m_bands.end(), 0));
}

int QsoListAnalysis::IotaNumber(const QString& reference) {
    QString digits;
    for (QChar c : reference)
        if (!QStringLiteral("AFSEUNOC-").contains(c))
            digits += c;
    return LeadingWholeNumber(digits);
}
