#pragma once
#include <QString>

class CDreloDbSet;

// True when the logbook already holds a QSO with `call` (compared exactly, trailing blanks of the
// stored call ignored) at the same date, hour and minute as `date` (seconds do not count). The
// record set must stand on index DateIdx; it is left on the last row looked at.
bool IsDuplicateQso(CDreloDbSet& set, double date, const QString& call);
