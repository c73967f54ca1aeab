// "Oblasts/Rep.": how often each oblast or region of the ten former-USSR entities was worked
// and confirmed, from the QSOs of those entities.
#include "callsign/DxccEntity.h"
#include "callsign/QslStates.h"
#include "callsign/SubdivisionOfCall.h"
#include "callsign/SubdivisionTable.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"
#include "stats/OblastWalk.h"
#include "stats/ReportCatalog.h"
#include "stats/ReportFormat.h"
#include "stats/TextReport.h"

#include <array>

namespace {

// The three Russian rows come first, so all their QSOs are counted before the shared Russia table
// is printed, after the third of them.
constexpr int kPasses[] = {kEntityAsiaticRussia, kEntityEuropeanRussia, kEntityKaliningrad, kEntityUzbekistan,
                           kEntityKazakhstan,    kEntityUkraine,        kEntityBelarus,     kEntityKyrgyzstan,
                           kEntityTajikistan,    kEntityTurkmenistan};

// Among the rows that reach the printing step this is only Kaliningrad, whose section is then
// titled "Russia" instead of by its entity name.
bool IsRussianRow(int row) {
    return row == kEntityAsiaticRussia || row == kEntityEuropeanRussia || row == kEntityKaliningrad;
}

} // namespace

void BuildOblastReport(CDreloDoc& doc, TextReport* report) {
    report->header << QStringLiteral("Worked Oblast/Rep.") << Rule('=', 72);
    if (LogbookIsEmpty(doc))
        return;
    // The counts are indexed by subdivision number across all entities, so one pair of arrays
    // serves every pass and the Russian rows add into the same slots.
    std::array<int, kSubdivisionCount> worked{};
    std::array<int, kSubdivisionCount> confirmed{};
    OblastWalk walk(doc);
    for (int row : kPasses) {
        walk.Walk(row, [&](const QString& call, int qslReceived) {
            const int s = SubdivisionOfCall(row, call);
            // A call that maps to no subdivision (negative) or past the table is dropped without
            // being counted.
            if (s < 0 || s >= kSubdivisionCount)
                return;
            worked[size_t(s)] += 1;
            if (qslReceived == kQslReceivedY)
                confirmed[size_t(s)] += 1;
        });
        // The three Russian rows share one table and are listed together after the third.
        if (row == kEntityAsiaticRussia || row == kEntityEuropeanRussia)
            continue;
        SubdivisionGroup group{};
        // A row without a subdivision group prints nothing, though its QSOs were still counted.
        if (!SubdivisionGroupOf(row, &group))
            continue;
        report->body << QString() << (IsRussianRow(row) ? QStringLiteral("Russia") : EntityName(row))
                     << Rule('=', 72);
        for (int s = group.firstRow; s <= group.lastRow; ++s) {
            const QString line =
                PadRight(SubdivisionName(s), 35) + QStringLiteral(" worked %1/confirmed %2 times ")
                                                       .arg(worked[size_t(s)])
                                                       .arg(confirmed[size_t(s)]);
            // A subdivision never worked shows only its name: cutting to 30 characters falls
            // inside the 35-wide padded name, so the counts vanish and longer names are shortened.
            report->body << (worked[size_t(s)] == 0 ? line.left(30) : line);
        }
    }
}
