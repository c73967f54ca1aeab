#pragma once
#include <QString>

class DaoDatabase;

// The answer of the duplicate test of an import.
enum class DuplicateAnswer { No, Yes, ReadFailed };

// Yes when the logbook already holds a QSO with `call` (compared exactly; trailing blanks of the
// stored call do not count) at the same date, hour and minute as `date` (seconds do not count);
// ReadFailed, with the engine's description in error, when the logbook could not be read.
//
// One look-up on index CallIdx (call, then date), so the cost does not grow with the number of QSOs
// that share the minute (all the QSOs of a file without dates share one).
DuplicateAnswer FindDuplicateQso(DaoDatabase& db, double date, const QString& call, QString* error);
