#pragma once
#include "interchange/ContestLogParser.h"

#include <QString>
#include <functional>

class CallbookLookup;
class CDreloDoc;
class ProgressReporter;
class QslManagerSource;

// What the "Import" dialog supplies that contest logs do not carry.
struct ContestImportOptions {
    ContestLogType type = ContestLogType::Cabrillo;
    QString power = QStringLiteral("100");
    QString remarks;
    int qslSent = 1; // "L", "N", "Y", "D" as 0..3
};

struct ContestImportResult {
    enum Status {
        Imported,       // the file was read: see the counters
        CannotOpen,     // the file could not be opened (no message, as the command has it)
        TooLarge,       // larger than any contest log: nothing read (kContestLogTooLarge)
        DatabaseFailed, // a QSO could not be written (the document said why): nothing was kept
        ReadFailed,     // the file could not be read to its end: nothing was kept
    };
    Status status = CannotOpen;
    int added = 0;     // QSOs added
    int skipped = 0;   // lines that are no QSO lines of the type
    int badDates = 0;  // QSOs whose date or time did not parse, logged with an empty date
    int longLines = 0; // lines too long for any log, passed over

    // The closing lines of the dialog and the command-line tool.
    QString SummaryText() const;
};

// Refused before reading: no contest log comes near it.
inline constexpr qint64 kMaxContestLogBytes = qint64(1) << 30;
inline constexpr char kContestLogTooLarge[] =
    "The file is too large for a contest log: nothing was imported.";

// Adds every QSO line of a Cabrillo or TR-log file to the logbook as a new QSO, with name and
// address from the callbook (when `callbook` is given and enabled) and the QSL-manager database
// (when `managers` is given). There is no duplicate test. The file goes in as one change: when a
// QSO cannot be written, none of the file's QSOs stays and the statistics are counted again.
// `onQso` sees the call of each QSO line and the running QSO number.
ContestImportResult ImportContestLog(CDreloDoc& doc, const QString& path, const ContestImportOptions& options,
                                     CallbookLookup* callbook, QslManagerSource* managers,
                                     ProgressReporter* progress = nullptr,
                                     const std::function<void(const QString& call, int qsoNo)>& onQso = {});
