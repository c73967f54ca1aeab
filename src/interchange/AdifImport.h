#pragma once
#include <QString>

class CDreloDoc;
class ProgressReporter;

inline constexpr char kCannotOpenAdifFile[] = "Cannot open Adif file...";
inline constexpr char kErrorFileName[] = "error.txt";
// Shown when the error list cannot be made (a read-only current folder): the import still runs.
inline constexpr char kCannotMakeErrorFile[] = "Cannot make error.txt: the questionable QSOs are not listed.";

struct AdifImportResult {
    enum Status {
        Imported,       // the records were read (see the counters)
        CannotOpen,     // the file could not be opened: show kCannotOpenAdifFile
        NoHeaderEnd,    // a header without "<EOH>": nothing was read, nothing is shown
        DatabaseFailed, // adding a QSO failed (the document has shown why); what came before stays
        ReadFailed,     // the logbook could not be read for the duplicate test (see error); what
                        // came before stays
    };
    Status status = CannotOpen;
    int before = 0;       // QSOs the logbook already held
    int added = 0;        // QSOs added
    int questionable = 0; // error lines written
    bool errorFileMade = false;
    QString error; // ReadFailed: the engine's description

    // The closing message: "\n%d qso's B4\n%d qso's added ...", with the questionable count when
    // there were error lines.
    QString SummaryText() const;
};

// Reads an ADIF file and adds every QSO the logbook does not hold yet, each committed at once and
// counted in the statistics. Questionable QSOs are added too and listed in the error file at
// `errorPath` ("The following error occurred", then one line per problem, or "None"). Text that is
// not valid UTF-8 is read as Windows-1252. The record set's current index is kept.
AdifImportResult ImportAdif(CDreloDoc& doc, const QString& adifPath, const QString& errorPath,
                            ProgressReporter* progress = nullptr);
