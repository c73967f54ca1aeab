#pragma once
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <functional>

class CQslMgrDoc;

// The two kinds of data file the QSL-manager database is filled from.
enum class QslMgrFileType {
    Keldo = 1,     // fixed columns: a line beginning with a double quote and longer than 153
                   // characters holds the DX call (6 from column 1), name (50 from 8), address
                   // lines (30 from 58 and 30 from 88) and QTH (35 from 118)
    Separated = 2, // DX call, QSL manager, name, address, QTH, remarks, separated by one character
};

struct QslMgrImportRecord {
    QString call;
    QString qslMgr;
    QString name;
    QString address1;
    QString address2;
    QString qth;
    QString remarks;
};

// One line of a KELDO data file; false for a line that holds no record.
bool ParseKeldoLine(const QString& line, QslMgrImportRecord* record);
// One line of a separated file: the fields between separators, the last running to the end of
// the line; a missing separator leaves the following fields empty. An address over 30 characters
// goes on in the second address line. False for a blank line.
bool ParseSeparatedLine(const QString& line, QChar separator, QslMgrImportRecord* record);

struct QslMgrImportResult {
    bool opened = false;         // the file could be read
    bool databaseFailed = false; // a record could not be stored: nothing of the file was kept
    int records = 0;             // records stored (new or overwritten)
};

// Reads the file and stores every record: a call already in the database gets the file's values.
// The whole file goes in as one change, so a failure leaves the database as it was. `onRecord`
// sees each call with its running number. Text that is not valid UTF-8 is read as Windows-1252.
QslMgrImportResult
ImportQslManagers(CQslMgrDoc& doc, const QString& path, QslMgrFileType type,
                  QChar separator = QLatin1Char(','),
                  const std::function<void(const QString& call, int number)>& onRecord = {});
