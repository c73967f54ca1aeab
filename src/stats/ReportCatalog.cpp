/*
 * Holds every report with its command-line name, sub-menu and per-mode flag, builds the menu item
 * texts, and dispatches BuildReport to one builder per family. The catalog is a function-local
 * static, so the pointers FindReport returns stay valid for the life of the program.
 */
#include "stats/ReportCatalog.h"

#include "stats/CDreloDoc.h"
#include "stats/TextReport.h"

namespace {

// The mode words of the menu items, mixed first.
const char* const kMenuModeWords[] = {"Mixed", "Cw",    "Ssb",  "Rtty",   "Fm",
                                      "Am",    "Amtor", "Sstv", "Pactor", "Psk31"};

} // namespace

const std::vector<ReportInfo>& ReportCatalog() {
    // The order here is the menu order. Three kinds share a sub-menu title, so each sub-menu can
    // gather its items by that text.
    static const std::vector<ReportInfo> reports = {
        {ReportKind::QslNoCard, "qsl-no-card", "Qsl Card Reports", false},
        {ReportKind::QslNotConfirmed, "qsl-not-confirmed", "Qsl Card Reports", false},
        {ReportKind::MarkedD, "marked-d", "Qsl Card Reports", false},
        {ReportKind::Worked, "worked", "Worked Countries", true},
        {ReportKind::NeverWorked, "never-worked", "All countries never worked", true},
        {ReportKind::NotConfirmed, "not-confirmed", "All countries not confirmed", true},
        {ReportKind::WorkedNotConfirmed, "worked-not-confirmed", "Countries worked but NOT confirmed", true},
        {ReportKind::Oblasts, "oblasts", nullptr, false},
    };
    return reports;
}

const ReportInfo* FindReport(const QString& cliName) {
    // A linear, case-sensitive match on the exact name; an unknown name gives nullptr.
    for (const ReportInfo& info : ReportCatalog())
        if (cliName == QLatin1String(info.cliName))
            return &info;
    return nullptr;
}

QString ReportMenuText(ReportKind kind, int mode) {
    // Mode 0..8 picks entry mode + 1, so mode 2 gives "Rtty". -1, or any other value, gives
    // "Mixed".
    const QString word = QLatin1String(kMenuModeWords[mode >= 0 && mode < 9 ? mode + 1 : 0]);
    switch (kind) {
    case ReportKind::QslNoCard:
        return QStringLiteral("Qsl card send BUT no card returned");
    case ReportKind::QslNotConfirmed:
        return QStringLiteral("Qsl card send BUT Country NOT confirmed");
    case ReportKind::MarkedD:
        return QStringLiteral("Qso's marked \"D\"");
    case ReportKind::Worked:
        return QStringLiteral("Worked Countries ") + word;
    case ReportKind::NeverWorked:
    case ReportKind::NotConfirmed:
    case ReportKind::WorkedNotConfirmed:
        // These three each stand in their own sub-menu, so the item needs only the mode: "Cw
        // mode".
        return word + QStringLiteral(" mode");
    case ReportKind::Oblasts:
        return QStringLiteral("Oblasts/Rep.");
    }
    // Reached only for a value outside the enum.
    return {};
}

void BuildReport(CDreloDoc& doc, ReportKind kind, int mode, TextReport* report) {
    // Cleared first, so a builder that returns right after its header leaves no lines from an
    // earlier report. Only the Worked and entity-list families read `mode`.
    report->Clear();
    switch (kind) {
    case ReportKind::QslNoCard:
    case ReportKind::QslNotConfirmed:
    case ReportKind::MarkedD:
        BuildQslFollowUpReport(doc, kind, report);
        break;
    case ReportKind::Worked:
        BuildQslInformationReport(doc, mode, report);
        break;
    case ReportKind::NeverWorked:
    case ReportKind::NotConfirmed:
    case ReportKind::WorkedNotConfirmed:
        BuildEntityListReport(doc, kind, mode, report);
        break;
    case ReportKind::Oblasts:
        BuildOblastReport(doc, report);
        break;
    }
}
