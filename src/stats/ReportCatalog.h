#pragma once
#include <QString>
#include <vector>

class CDreloDoc;
struct TextReport;

// The text reports of the Reports menu. Reports that come in a mixed-mode and a per-mode
// variety take a mode: -1 for mixed, else a mode index 0..8.
enum class ReportKind {
    QslNoCard,          // "Qsl card send BUT no card returned"
    QslNotConfirmed,    // "Qsl card send BUT Country NOT confirmed"
    MarkedD,            // Qso's marked "D"
    Worked,             // "Worked Countries ..." (the QSL information print-out)
    NeverWorked,        // "All countries never worked"
    NotConfirmed,       // "All countries not confirmed"
    WorkedNotConfirmed, // "Countries worked but NOT confirmed"
    Oblasts,            // "Oblasts/Rep."
};

constexpr int kMixedMode = -1;

struct ReportInfo {
    ReportKind kind;
    const char* cliName; // the name drelo-cli knows it by
    const char* menu;    // the sub-menu it stands in, or nullptr for the Reports menu itself
    bool perMode;        // a mixed-mode item and one item per mode
};

// Every report, in menu order.
const std::vector<ReportInfo>& ReportCatalog();
const ReportInfo* FindReport(const QString& cliName);

// The menu item text of a report (with `mode` for the per-mode ones).
QString ReportMenuText(ReportKind kind, int mode = kMixedMode);

// Clears the logbook's report and fills it: header lines and body lines.
void BuildReport(CDreloDoc& doc, ReportKind kind, int mode, TextReport* report);

// The builders, one per family of reports.
void BuildQslFollowUpReport(CDreloDoc& doc, ReportKind kind, TextReport* report);
void BuildQslInformationReport(CDreloDoc& doc, int mode, TextReport* report);
void BuildEntityListReport(CDreloDoc& doc, ReportKind kind, int mode, TextReport* report);
void BuildOblastReport(CDreloDoc& doc, TextReport* report);
