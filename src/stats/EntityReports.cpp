// The reports read from the statistics alone: the QSL information print-out (a worked /
// confirmed letter per band for every entity) and the lists of entities never worked, not
// confirmed, or worked but not confirmed.
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"
#include "stats/ReportCatalog.h"
#include "stats/ReportFormat.h"
#include "stats/TextReport.h"

namespace {

// Both tables are indexed by mode number and must keep the 9 entries of the statistics layout.
const char* const kPrintOutModes[] = {"CW", "SSB", "RTTY", "FM", "AM", "Amtor", "Sstv", "Pactor", "PSK31"};
const char* const kWordModes[] = {"Cw", "Ssb", "Rtty", "Fm", "Am", "Amtor", "Sstv", "Pactor", "Psk31"};

bool ValidMode(int mode) {
    return mode >= 0 && mode < kStatsModeCount;
}

// A mode outside 0..8 means mixed, which asks whether any mode has reached the band. Two worked
// and none confirmed gives 'W'; nothing worked gives '-' whatever the confirmed counter holds.
QChar BandLetter(const EntityStats& stats, int mode, int band) {
    const bool worked = ValidMode(mode) ? stats.Worked(mode, band) >= 1 : WorkedOnBand(stats, band);
    const bool confirmed = ValidMode(mode) ? stats.Confirmed(mode, band) >= 1 : ConfirmedOnBand(stats, band);
    return !worked ? QLatin1Char('-') : !confirmed ? QLatin1Char('W') : QLatin1Char('C');
}

// Raw display prefix of five characters, as stored.
QString PaddedPrefix(int row) {
    return QString::fromLatin1(EntityAt(row).prefix);
}

} // namespace

void BuildQslInformationReport(CDreloDoc& doc, int mode, TextReport* report) {
    // The mode name in the title falls back to "Mixed" for an out-of-range mode, matching
    // BandLetter.
    report->header << QStringLiteral("QSL Information print out - ") +
                          (ValidMode(mode) ? QLatin1String(kPrintOutModes[mode]) : QLatin1String("Mixed")) +
                          QStringLiteral(" Mode")
                   << QStringLiteral("Pfx   Country Name             160 80 40 30 20 17 15 12 10  6  2")
                   << Rule('=', 64);
    // Only the header is produced when there is no logbook or no QSO.
    if (LogbookIsEmpty(doc))
        return;
    // Every row, states, provinces and deleted entities included.
    for (int row = 1; row < kStatsEntityCount; ++row) {
        doc.ReadEntityStats(row);
        const EntityStats& stats = doc.EntityStatsBuffer();
        // Each band column is two spaces and one letter, which lines up under the three-character
        // band headings.
        QString line = PadLeft(PaddedPrefix(row), 5) + QLatin1Char(' ') + PadLeft(EntityPaddedName(row), 24) +
                       QStringLiteral(" ");
        for (int band = 0; band < kStatsBandCount; ++band)
            line += QStringLiteral("  ") + BandLetter(stats, mode, band);
        report->body << line;
    }
}

void BuildEntityListReport(CDreloDoc& doc, ReportKind kind, int mode, TextReport* report) {
    // Any mode outside 0..8 lists by all cells, the mixed case.
    const bool mixed = !ValidMode(mode);
    switch (kind) {
    case ReportKind::NeverWorked:
        report->header << (mixed ? QStringLiteral("List Countries NEVER worked on any band in mixed mode")
                                 : QStringLiteral("List Countries NEVER worked on any band in %1 mode")
                                       .arg(ModeName(mode)));
        break;
    case ReportKind::NotConfirmed:
        report->header
            << (mixed ? QStringLiteral("List Countries NOT confirmed on any band in mixed mode")
                      : QStringLiteral("List Countries worked but NOT confirmed %1").arg(ModeName(mode)));
        break;
    default:
        report->header << QStringLiteral("List Countries worked but NOT confirmed %1 mode")
                              .arg(mixed ? QLatin1String("Mixed") : QLatin1String(kWordModes[mode]));
        break;
    }
    report->header << Rule('=', 72);
    if (LogbookIsEmpty(doc))
        return;
    // For mode 2 the range is cells 22..32; mixed covers 0..98. AnyConfirmed shifts the same range
    // by 100.
    const int first = mixed ? 0 : mode * kStatsBandCount;
    const int last = mixed ? kStatsCellCount - 1 : first + kStatsBandCount - 1;
    // State and province rows are skipped here, unlike the QSL print-out, so each entity is judged
    // once.
    for (int row = 1; row < kStatsEntityCount; ++row) {
        if (!IsCountedEntityRow(row))
            continue;
        doc.ReadEntityStats(row);
        const EntityStats& stats = doc.EntityStatsBuffer();
        const bool worked = AnyWorked(stats, first, last);
        const bool confirmed = AnyConfirmed(stats, first, last);
        // NeverWorked takes entities with nothing worked, NotConfirmed those with nothing
        // confirmed whether worked or not, and every other kind those worked but not confirmed.
        const bool listed = kind == ReportKind::NeverWorked    ? !worked
                            : kind == ReportKind::NotConfirmed ? !confirmed
                                                               : worked && !confirmed;
        if (!listed)
            continue;
        const DxccEntity& entity = EntityAt(row);
        // Numbers come from the report's counter, so only listed rows are numbered, consecutively.
        report->body << Number(report->NextNumber(), 4) + QLatin1Char(' ') +
                            PadLeft(EntityPaddedName(row), 25) + QLatin1Char(' ') + PaddedPrefix(row) +
                            QStringLiteral(" - Zone ") + QString::fromLatin1(entity.cqZone) +
                            QLatin1Char(' ') + QString::fromLatin1(entity.continent);
    }
}
