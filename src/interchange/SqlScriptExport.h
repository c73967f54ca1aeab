#pragma once
#include <QByteArray>
#include <QString>

class CDreloDoc;
class ProgressReporter;
struct QsoRecord;

inline constexpr char kSqlScriptFileName[] = "Export.txt";
inline constexpr char kSqlScriptExists[] = "File Export.txt already exist,\ndelete and make a new file ?  ";
inline constexpr char kSqlScriptCannotCreate[] = "Can't open/create file Export.txt...\n";
inline constexpr char kSqlScriptReady[] = "Ready, Made export.txt file...";

struct SqlScriptResult {
    bool ok = false;           // the file was written
    bool emptyLogbook = false; // nothing to write: no file was made
    int statements = 0;
};

// One INSERT statement of the script for the QSO numbered `number` (its texts trimmed first).
// Every text is quoted with its quotes doubled, and a number that is not there or not a number
// (frequency, DXCC number) is written as NULL, so no QSO can break the script.
QByteArray SqlInsertStatement(int number, const QsoRecord& qso);

// Writes the whole logbook, in the table's own order, as an SQL script of INSERT statements into
// the table "[table]" (to be named by whoever loads it), between "SET DEFINE OFF;" and
// "SET DEFINE ON;" "COMMIT;". UTF-8, CR LF line ends. The logbook is not changed.
SqlScriptResult ExportSqlScript(CDreloDoc& doc, const QString& path, ProgressReporter* progress = nullptr);
