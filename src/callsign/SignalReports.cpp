/*
 * Derives each mode's report length, default report and report conversion from whether it is a
 * phone mode, and words the length warning with the mode's name.
 */
#include "callsign/SignalReports.h"

#include "callsign/Modes.h"

int ReportLength(int mode) {
    return IsPhoneMode(mode) ? 2 : 3;
}

QString DefaultReport(int mode) {
    return IsPhoneMode(mode) ? QStringLiteral("59") : QStringLiteral("599");
}

QString ConvertReportForMode(const QString& report, int mode) {
    if (IsPhoneMode(mode))
        return report.size() == 3 ? report.left(2) : report;
    // Only the length is tested, so a two-character report such as "5N" becomes "5N9".
    return report.size() == 2 ? report + u'9' : report;
}

QString ReportCheckMessage(int mode, const QString& sent, const QString& received) {
    const QString name = ModeName(mode);
    if (name.isEmpty())
        return {};
    const int length = ReportLength(mode);
    if (sent.size() == length && received.size() == length)
        return {};
    return QStringLiteral("Rst not correct in %1 mode...\nexample \"%2\"").arg(name, DefaultReport(mode));
}
