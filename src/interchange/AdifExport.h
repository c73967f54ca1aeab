#pragma once
#include <QDateTime>
#include <QString>

class CDreloDoc;
class ProgressReporter;

// Which QSOs an export writes: all of them, or those whose QSL-sent mark is "L" or "D" (a batch
// for a label-printing program). The values are the [Qslsent] numbers.
enum class AdifSelection { All = -1, MarkedL = 0, MarkedD = 3 };

inline constexpr char kAdifExportReady[] = "Ready, Made Adif File...";
inline constexpr char kCannotMakeAdifFile[] = "Cannot make Adif file...";
inline constexpr char kCouldNotReadDatabase[] = "Couldn't read database--Exception: ";

// The line the export's summary adds when some QSOs went out without a frequency.
QString AdifWithoutFrequencyText(int count);

struct AdifExportResult {
    bool ok = false;           // the file was written
    bool emptyLogbook = false; // the logbook has no QSO: the file holds the header alone
    int records = 0;           // QSOs written
    int withoutFrequency = 0;  // of these, QSOs whose FREQ was left out: its text is no frequency
    QString readError;         // the logbook could not be read whole: the engine's description
};

// Writes the selected QSOs to an ADIF file at `path`, in date order for the whole logbook and in
// QSL-sent order for a selection, with progress per row. A file that cannot be made or written gives
// ok false (the caller shows kCannotMakeAdifFile); a logbook that cannot be read whole (a damaged
// page) gives ok false with readError (the caller shows kCouldNotReadDatabase and it). On failure
// the file at `path` is left as it was: a part of the logbook is never passed off as all of it.
// The record set's current index is kept.
AdifExportResult ExportAdif(CDreloDoc& doc, const QString& path, AdifSelection selection,
                            ProgressReporter* progress = nullptr,
                            const QDateTime& now = QDateTime::currentDateTime());

// The "Set qsl sent to Y ?" pass after a label export: every QSO that still carries the
// selection's mark gets [Qslsent] "Y". Returns how many changed, -1 after a database failure (which
// the document has shown, or readError says when the logbook could not be read; nothing is changed
// then). The statistics stay as they are.
int MarkAdifSelectionSent(CDreloDoc& doc, AdifSelection selection, QString* readError = nullptr);
