#pragma once
#include <QDateTime>

// Dates in the logbook are days since 30 December 1899 with the time of day as fraction (so
// 2.5 is 1 January 1900, 12:00). Before that day the whole part counts back and the fraction
// still counts forward from midnight. All QSO times are UTC.
double OleDateFromDateTime(const QDateTime& dateTime);
QDateTime DateTimeFromOleDate(double days);
