/*
 * Opens, creates and closes logbook files with SQLite and changes their schema, showing each
 * failure as a message through the optional UserFeedback and returning success. An open checks, in
 * order, that the path is a file, that its header is not cut short, that the schema can be read
 * and that every required table exists, and only then applies the connection settings. The
 * write-ahead settings are applied separately, so a file can stay unchanged until
 * ConfigureDatabaseForWriting. A table definition collects fields until AppendTable writes CREATE
 * TABLE; later fields and indexes go straight to the file, and each schema change ends with
 * Refresh on the definition.
 */
#include "logdb/DbEngine.h"

#include "common/UserFeedback.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

void Show(UserFeedback* feedback, const QString& text) {
    if (feedback)
        feedback->ShowMessage(text);
}

// Shows "<failure>--Exception: <description>" or the memory text, as the engine error calls for.
void ShowEngineError(UserFeedback* feedback, int code, const QString& description,
                     const QString& exceptionText, const QString& memoryText) {
    // Masking with 0xff turns an extended result code into its primary code, so every
    // out-of-memory variant selects the memory text.
    Show(feedback, (code & 0xff) == SQLITE_NOMEM ? memoryText : exceptionText + description);
}

QString DescribeOpenError(sqlite3* db, int rc) {
    // The handle can be null when the open could not allocate one, and then only the generic text
    // for the result code is available.
    QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // A nonzero system error number from the last file operation is added in parentheses, in the
    // words strerror gives it.
    int sysErr = db ? sqlite3_system_errno(db) : 0;
    if (sysErr != 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(strerror(sysErr)));
    return text;
}

// The engine reads a short file as if the missing pages were empty; a file cut short by a copy
// or a crash of a disk tool is refused here instead of failing later in the middle of a walk.
QString TruncationError(const QString& path) {
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        return {};
    QFile file(path);
    // A file that cannot be opened here is let through, and the engine's own open reports the
    // problem.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray header = file.read(100);
    // A zero-length file passes, while a header of 1 to 99 bytes is refused as not a database.
    if (header.size() < 100)
        return header.isEmpty() ? QString() : QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB));
    if (!header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB));
    quint32 pageSize = qFromBigEndian<quint16>(header.constData() + 16);
    // The two-byte page size field cannot hold 65536, so the value 1 stands for it.
    if (pageSize == 1)
        pageSize = 65536;
    quint32 changeCounter = qFromBigEndian<quint32>(header.constData() + 24);
    quint32 pageCount = qFromBigEndian<quint32>(header.constData() + 28);
    quint32 validFor = qFromBigEndian<quint32>(header.constData() + 92);
    // The page count is trusted only when the change counter equals validFor. For example, 10
    // pages of 4096 bytes need 40960 bytes, so a 32768-byte file is reported as corrupt.
    if (changeCounter == validFor && pageCount > 0 && qint64(pageCount) * pageSize > file.size())
        return QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT));
    return {};
}

// Settings of a connection that change nothing in the file.
void ConfigureReading(sqlite3* db) {
    // Waits up to 3000 ms for a lock held by another connection and turns on the extended result
    // codes that ShowEngineError masks back. A negative cache_size is in KiB, so -65536 asks for
    // 64 MiB of page cache.
    sqlite3_busy_timeout(db, 3000);
    sqlite3_extended_result_codes(db, 1);
    // Logbooks of several hundred thousand QSOs are walked whole by statistics and exports: keep
    // their pages in memory instead of reading them through the kernel again and again.
    sqlite3_exec(db, "PRAGMA cache_size=-65536; PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
}

bool ConfigureWriting(sqlite3* db) {
    // Write-ahead logging keeps one commit per update cheap; an update that has returned is in the
    // log and survives a crash of the program, and a crash never leaves a damaged file.
    char* mode = nullptr;
    // The text left in mode is freed here. Only the result of the synchronous statement becomes
    // the return value.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &mode);
    sqlite3_free(mode);
    // A checkpoint is attempted once the log reaches 8192 pages.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=8192", nullptr, nullptr, nullptr);
    return sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

bool OpenDatabaseFileUnchanged(DaoDatabase& db, const QString& path, bool reportMissing,
                               UserFeedback* feedback, const QStringList& requiredTables) {
    const QString openFailed = QStringLiteral("Couldn't open database--Exception: ");
    const QString openMemory = QStringLiteral("Failed to open database--Memory exception thrown.");
    // Closing first means that every failure below leaves db closed.
    db.Close();
    if (!QFileInfo(path).isFile()) {
        if (reportMissing)
            Show(feedback, openFailed + QStringLiteral("Could not find file '%1'.").arg(path));
        return false;
    }
    if (QString error = TruncationError(path); !error.isEmpty()) {
        Show(feedback, openFailed + QStringLiteral("%1 (%2)").arg(error, path));
        return false;
    }
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE, a path that vanished after the checks above is refused rather
    // than created as an empty database.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        // Reading the schema proves the file is a database before anything is written to it.
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    // handle can be set even when the open failed, so it is closed on every failure path; closing
    // a null handle does nothing.
    if (rc != SQLITE_OK) {
        ShowEngineError(feedback, rc, QStringLiteral("%1 (%2)").arg(DescribeOpenError(handle, rc), path),
                        openFailed, openMemory);
        sqlite3_close_v2(handle);
        return false;
    }
    // Attach comes before the table checks because TableExists queries through db, and a missing
    // table closes db again.
    db.Attach(handle, path);
    for (const QString& table : requiredTables) {
        if (!TableExists(db, table)) {
            Show(feedback,
                 openFailed +
                     QStringLiteral("Item not found in this collection: the file %1 has no table \"%2\".")
                         .arg(path, table));
            db.Close();
            return false;
        }
    }
    // Applied only after every check has passed.
    ConfigureReading(handle);
    return true;
}

bool ConfigureDatabaseForWriting(DaoDatabase& db) {
    return db.IsOpen() && ConfigureWriting(db.Handle());
}

bool OpenDatabaseFile(DaoDatabase& db, const QString& path, bool reportMissing, UserFeedback* feedback,
                      const QStringList& requiredTables) {
    if (!OpenDatabaseFileUnchanged(db, path, reportMissing, feedback, requiredTables))
        return false;
    // The result of ConfigureWriting is not looked at, so the open counts as successful either
    // way.
    ConfigureWriting(db.Handle());
    return true;
}

bool CreateDatabaseFile(DaoDatabase& db, const QString& path, int formatOption, UserFeedback* feedback) {
    const QString createFailed = QStringLiteral("Couldn't create database--Exception: ");
    const QString createMemory = QStringLiteral("Failed to create database--Memory exception thrown.");
    db.Close();
    // An existing path is refused before anything is made, so an existing file is not overwritten.
    if (QFileInfo::exists(path)) {
        Show(feedback, createFailed + QStringLiteral("Database already exists. (%1)").arg(path));
        return false;
    }
    // The file is made here first, so that a folder that cannot be written is reported with the
    // system's own reason rather than with what the engine finds when it looks around afterwards.
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes the create fail if the path appeared after the check above; the 0644 mode is
    // still subject to the process umask.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        Show(feedback,
             createFailed + QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(strerror(err)), path));
        return false;
    }
    ::close(fd);
    sqlite3* handle = nullptr;
    int rc =
        sqlite3_open_v2(native.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        // The file only comes into being with its first page; write it now so a path that cannot
        // be written fails here.
        const QByteArray setup =
            "PRAGMA encoding='UTF-8'; PRAGMA application_id=1145195596; PRAGMA user_version=" +
            QByteArray::number(formatOption) + ";";
        // user_version takes formatOption as given, so kDbVersion40 writes user_version=64. The
        // encoding setting takes effect because the file has no content yet.
        rc = sqlite3_exec(handle, setup.constData(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        ShowEngineError(feedback, rc, QStringLiteral("%1 (%2)").arg(DescribeOpenError(handle, rc), path),
                        createFailed, createMemory);
        sqlite3_close_v2(handle);
        QFile::remove(path); // made above, so it is ours to take away
        return false;
    }
    ConfigureReading(handle);
    ConfigureWriting(handle);
    // db is attached only after setup succeeded, so a failed create leaves db closed and the new
    // file removed.
    db.Attach(handle, path);
    return true;
}

void CloseDatabaseFile(DaoDatabase& db) {
    db.Close();
}

bool TableExists(DaoDatabase& db, const QString& name) {
    // COLLATE NOCASE matches the name in any letter case, as Field and Index do.
    SqliteStatement* stmt =
        db.Cached("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    // A null statement from Cached counts as a missing table.
    if (!stmt)
        return false;
    stmt->BindText(1, name);
    bool found = stmt->Step() == SQLITE_ROW;
    // Resetting frees the cached statement for its next use with another name.
    stmt->Reset();
    return found;
}

bool FieldExists(const DaoTableDef& table, const QString& name) {
    return table.Field(name) != nullptr;
}

bool IndexExists(const DaoTableDef& table, const QString& name) {
    return table.Index(name) != nullptr;
}

bool CreateTable(DaoDatabase& db, DaoTableDef& table, const QString& name, UserFeedback* feedback) {
    if (!db.IsOpen()) {
        Show(feedback, QStringLiteral("Couldn't create tabledef--Exception: no database is open"));
        return false;
    }
    if (TableExists(db, name)) {
        Show(feedback, QStringLiteral("A table by that name already exists."));
        return false;
    }
    // Only the name is checked against the file; Create resets table and drops any fields it held.
    table.Create(&db, name);
    return true;
}

bool AppendTable(DaoTableDef& table, UserFeedback* feedback) {
    DaoDatabase* db = table.Database();
    const QString failed = QStringLiteral("Couldn't append TableDef--Exception: ");
    if (!db || !db->IsOpen() || table.Fields().empty()) {
        Show(feedback, failed + QStringLiteral("The table definition has no fields."));
        return false;
    }
    QByteArray sql = "CREATE TABLE " + QuoteIdentifier(table.Name()) + " (";
    for (size_t i = 0; i < table.Fields().size(); ++i)
        sql += (i ? ", " : "") + FieldColumnSql(table.Fields()[i]);
    sql += ")";
    if (!db->Exec(sql)) {
        ShowEngineError(feedback, db->LastErrorCode(), db->LastError(), failed,
                        QStringLiteral("Failed to append tabledef--Memory exception thrown."));
        return false;
    }
    // The table is marked appended before Refresh runs, so even if Refresh fails, later fields go
    // through ALTER TABLE rather than the pending list.
    table.MarkAppended();
    return table.Refresh();
}

bool CreateFieldChecked(DaoTableDef& table, const DbFieldInfo& field, UserFeedback* feedback) {
    const QString failed = QStringLiteral("Couldn't create field--Exception: ");
    // The duplicate check uses the definition's field list, which holds pending fields before
    // AppendTable and the file's columns after a Refresh.
    if (FieldExists(table, field.name)) {
        Show(feedback, QStringLiteral("A field by that name already exists."));
        return false;
    }
    // Before AppendTable a field is only kept in memory; afterwards it is added with ALTER TABLE
    // and the list is read again.
    if (!table.IsAppended()) {
        table.AddPendingField(field);
        return true;
    }
    DaoDatabase* db = table.Database();
    if (!db->Exec("ALTER TABLE " + QuoteIdentifier(table.Name()) + " ADD COLUMN " + FieldColumnSql(field))) {
        ShowEngineError(feedback, db->LastErrorCode(), db->LastError(), failed,
                        QStringLiteral("Failed to create field--Memory exception thrown."));
        return false;
    }
    return table.Refresh();
}

bool CreateIndexChecked(DaoTableDef& table, const DbIndexInfo& index, UserFeedback* feedback) {
    const QString failed = QStringLiteral("Couldn't create Index--Exception: ");
    if (IndexExists(table, index.name)) {
        Show(feedback, QStringLiteral("A Index by that name already exists."));
        return false;
    }
    DaoDatabase* db = table.Database();
    // Unlike a field, an index needs a table that is already in the file and at least one field.
    if (!db || !db->IsOpen() || !table.IsAppended() || index.fields.empty()) {
        Show(feedback, failed + QStringLiteral("The index has no table or no fields."));
        return false;
    }
    const QByteArray sql = IndexSql(table.Name(), index);
    if (!db->Exec(sql)) {
        ShowEngineError(feedback, db->LastErrorCode(), db->LastError(), failed,
                        QStringLiteral("Failed to create Index--Memory exception thrown."));
        return false;
    }
    return table.Refresh();
}

QByteArray IndexSql(const QString& tableName, const DbIndexInfo& index) {
    // An index that ignores nulls leaves out the rows with a null in any of its fields.
    QByteArray sql = QByteArray(index.unique || index.primary ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                     QuoteIdentifier(index.name) + " ON " + QuoteIdentifier(tableName) + " (";
    // Each field adds its column to the list and a NOT NULL test to where. For example, unique
    // fields Call and Date descending with ignoreNulls give CREATE UNIQUE INDEX idx ON Log (Call,
    // Date DESC) WHERE Call IS NOT NULL AND Date IS NOT NULL, with the names quoted by
    // QuoteIdentifier. A primary index is made unique as well.
    QByteArray where;
    for (size_t i = 0; i < index.fields.size(); ++i) {
        const QByteArray col = QuoteIdentifier(index.fields[i].name);
        sql += (i ? ", " : "") + col + (index.fields[i].descending ? " DESC" : "");
        where += (i ? " AND " : "") + col + " IS NOT NULL";
    }
    sql += ")";
    if (index.ignoreNulls)
        sql += " WHERE " + where;
    return sql;
}

bool DeleteIndexChecked(DaoTableDef& table, const QString& name, UserFeedback* feedback) {
    const QString failed = QStringLiteral("Couldn't delete the Index--Exception: ");
    DaoDatabase* db = table.Database();
    if (!db || !db->IsOpen()) {
        Show(feedback, failed + QStringLiteral("no database is open"));
        return false;
    }
    // The lookup uses the list from the last Refresh, which holds only indexes made by CREATE
    // INDEX, so constraint indexes are reported as not found.
    if (!IndexExists(table, name)) {
        Show(feedback,
             failed +
                 QStringLiteral("Item not found in this collection: there is no index \"%1\".").arg(name));
        return false;
    }
    if (!db->Exec("DROP INDEX " + QuoteIdentifier(name))) {
        ShowEngineError(feedback, db->LastErrorCode(), db->LastError(), failed,
                        QStringLiteral("Failed to delete the Index--Memory exception thrown."));
        return false;
    }
    // The list is read again so that the dropped index leaves the definition.
    return table.Refresh();
}
