#pragma once
#include <QString>

// Signal reports (RST): three digits in CW and the data modes, two digits in the phone modes.

// The title of the box that warns about a report of the wrong length.
inline constexpr char kReportWarningTitle[] = "Attention";

// 2 for the phone modes, 3 for every other mode.
int ReportLength(int mode);

// The report both fields get on "S&et Rst to 599/59": "59" in a phone mode, "599" otherwise.
QString DefaultReport(int mode);

// A report carried over to a newly chosen mode: a two-character report gains a "9" in a mode that
// is not a phone mode (59 -> 599), a three-character report loses its last character in a phone
// mode (579 -> 57). Reports of other lengths are returned unchanged.
QString ConvertReportForMode(const QString& report, int mode);

// The warning shown (advisory; the QSO is still added) when the sent or the received report does
// not have the mode's length, e.g. "Rst not correct in CW mode...\nexample "599"". Empty when both
// reports fit or the mode is not one of the list. Only the length is checked.
QString ReportCheckMessage(int mode, const QString& sent, const QString& received);
