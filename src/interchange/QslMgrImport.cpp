/*
 * Loads QSL-manager records from a fixed-column or separated text file into the QSL-manager
 * database as one transaction. Each raw line is decoded as UTF-8 when valid, else as Windows-1252,
 * and is parsed for the file type. Its call is looked up so that StoreQslManager adds a new row or
 * edits the row found. A store failure or a read failure rolls back every record, and in either
 * outcome the record set ends on its first row.
 */
#include "interchange/QslMgrImport.h"

#include "common/LineReader.h"
#include "interchange/CQslMgrDoc.h"
#include "interchange/TextEncoding.h"

#include <QFile>

namespace {

QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// Control characters become blanks, except the separator itself (a tab, for instance).
QString Decoded(QByteArrayView line, QChar keep) {
    const TextEncoding encoding = IsValidUtf8(line) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    // A separator outside ASCII cannot be matched byte by byte, so the whole line is decoded in
    // one piece; Keldo files pass '\n' as the kept character.
    if (keep.unicode() >= 0x80)
        return DecodeText(line, encoding);
    const char separator = char(keep.unicode());
    QString text;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        // The line is split on the separator byte before decoding, so the separator is not turned
        // into a blank; it is put back between the pieces.
        if (i == line.size() || line[i] == separator) {
            if (start > 0)
                text += keep;
            text += DecodeText(line.sliced(start, i - start), encoding);
            start = i + 1;
        }
    }
    return text;
}

} // namespace

bool ParseKeldoLine(const QString& line, QslMgrImportRecord* record) {
    // Keldo lines start with a quote and need more than 153 characters: the call sits in columns
    // 1..6 and the QTH ends at column 152.
    if (!line.startsWith(QLatin1Char('"')) || line.size() <= 153)
        return false;
    *record = QslMgrImportRecord{};
    record->call = TrimmedRight(line.mid(1, 6));
    record->name = TrimmedRight(line.mid(8, 50));
    record->address1 = TrimmedRight(line.mid(58, 30));
    record->address2 = TrimmedRight(line.mid(88, 30));
    record->qth = TrimmedRight(line.mid(118, 35));
    return true;
}

bool ParseSeparatedLine(const QString& line, QChar separator, QslMgrImportRecord* record) {
    if (line.trimmed().isEmpty())
        return false;
    *record = QslMgrImportRecord{};
    QString address;
    QString* const fields[] = {&record->call, &record->qslMgr, &record->name,
                               &address,      &record->qth,    &record->remarks};
    qsizetype start = 0;
    const int last = int(std::size(fields)) - 1;
    for (int f = 0; f <= last && start <= line.size(); ++f) {
        // The last field (remarks) takes the rest of the line, separators included.
        const qsizetype end = f < last ? line.indexOf(separator, start) : -1;
        if (end < 0) {
            *fields[f] = line.mid(start).trimmed();
            break;
        }
        *fields[f] = line.mid(start, end - start).trimmed();
        start = end + 1;
    }
    // The address is split at 30 characters: the first 30 go to address1 and the rest, trimmed, to
    // address2.
    record->address1 = address.left(30);
    record->address2 = address.mid(30).trimmed();
    return true;
}

QslMgrImportResult ImportQslManagers(CQslMgrDoc& doc, const QString& path, QslMgrFileType type,
                                     QChar separator,
                                     const std::function<void(const QString& call, int number)>& onRecord) {
    QslMgrImportResult result;
    QFile file(path);
    if (!doc.IsOpen() || !file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;
    DaoDatabase& db = doc.Database();
    db.BeginTrans();
    LineReader reader(&file);
    QByteArrayView bytes;
    QslMgrImportRecord record;
    while (reader.Next(&bytes)) {
        const QString line = Decoded(bytes, type == QslMgrFileType::Separated ? separator : QChar(u'\n'));
        const bool parsed = type == QslMgrFileType::Keldo ? ParseKeldoLine(line, &record)
                                                          : ParseSeparatedLine(line, separator, &record);
        if (!parsed)
            continue;
        if (onRecord)
            onRecord(record.call, result.records + 1);
        // LookupQslManager leaves the record set on the found row, so the Edit path of
        // StoreQslManager updates it; a call repeated in the file overwrites its earlier values.
        const bool found = doc.LookupQslManager(record.call);
        if (!doc.StoreQslManager(!found, record.call, record.qslMgr, record.name, record.address1,
                                 record.address2, record.qth, record.remarks)) {
            result.databaseFailed = true;
            break;
        }
        ++result.records;
    }
    if (result.databaseFailed || reader.Failed()) {
        db.Rollback();
        result.records = 0;
        // opened stays true after a database failure and becomes false after a read failure.
        result.opened = !reader.Failed();
    } else {
        db.CommitTrans();
    }
    doc.Set()->MoveFirst();
    return result;
}
