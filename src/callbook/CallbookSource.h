#pragma once
#include <QString>
#include <QStringList>

// The callbooks the logbook can ask, by the value of the setting "Callbook":
//   1  the Canadian amateur list: the semicolon-delimited file the Canadian licensing authority
//      publishes ("amateur_delim.txt"), in the folder "CallbookDrive";
//   2  the U.S. amateur licence database dump: the pipe-delimited record files "EN.dat",
//      "AM.dat" and "HD.dat" the U.S. licensing authority publishes, in that folder.
// 0 (and any other value) asks no callbook.
enum class CallbookSource { None = 0, Canadian = 1, UsLicences = 2 };

CallbookSource CallbookSourceOf(int setting);

// The files of a source. The first is the one without which there is no callbook; the others add
// what they hold when they are there.
QStringList CallbookSourceFiles(CallbookSource source);
// "U.S. licence database" / "Canadian amateur list".
QString CallbookSourceName(CallbookSource source);

// How a callbook request went. Each source turns these into its own messages (CallbookMessages).
enum class CallbookStatus {
    Found,
    NotFound,
    EmptyCall,
    PathNotFound,      // the callbook folder does not exist
    SourceFileMissing, // a file of the source is not in the folder
    AccessDenied,      // a file of the source cannot be read
    FormatMismatch,    // the file holds no record of the source's format
    IndexUnavailable,  // the index beside the files can be neither made nor opened
    IndexDamaged,      // the index answers with an error
    RecordUnreadable,  // a record of the index cannot be read back
    OutOfMemory,
    Busy, // another program is writing the index
};

// The folder of the setting as a directory path: the folder itself for a directory, the folder
// of a file named by mistake.
QString CallbookFolderPath(const QString& setting);

// Whether the folder holds the source's files: Found when it does, else why not.
CallbookStatus CheckCallbookSource(CallbookSource source, const QString& folder);
