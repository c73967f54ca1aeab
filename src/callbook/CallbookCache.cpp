/*
 * Keeps an SQLite index of one callbook source and answers callsign lookups from it.
 * CallbookCache::Open compares the signature stored in the index (the sizes and times of the
 * source files) with the files as they are now. When they differ, it calls Build, which hands a
 * CallbookIndexWriter to the source reader. The writer fills a file under a temporary name in one
 * transaction, then Finish adds the signature, the search index and the format number and renames
 * the file over the old index. Find runs one prepared statement per lookup and deletes the index
 * when SQLite reports it damaged, so the next Open makes it anew.
 */
#include "callbook/CallbookCache.h"

#include "callbook/CanadianAmateurList.h"
#include "callbook/UsLicenceDump.h"
#include "logdb/SqliteStatement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Changes whenever the layout of the index changes, so that an older index is made again.
constexpr int kCacheFormat = 1;
constexpr int kApplicationId = 0x44434231; // "DCB1"

// Column names of the index table after call and rank, in the order of CallbookCache::Column.
// Begin builds the table and the insert from them and Open builds the select, so a field written
// at slot c+3 comes back at result column c.
const char* const kColumnNames[] = {
    "first",   "middle", "last",   "suffix",  "entity",   "street",    "pobox",  "city",  "state", "zip",
    "country", "class",  "issued", "expires", "prevcall", "prevclass", "vanity", "email", "fax",   "comment"};
// Ties the names to the enum: a column added to only one of them fails to compile.
static_assert(std::size(kColumnNames) == CallbookCache::kColumnCount);

// Any source other than UsLicences, None included, gets the Canadian file name.
QString CacheName(CallbookSource source) {
    return source == CallbookSource::UsLicences ? QStringLiteral("drelo-callbook-us.db")
                                                : QStringLiteral("drelo-callbook-ca.db");
}

// What the index must have been made from: name, size and time of every source file.
QByteArray SourceSignature(CallbookSource source, const QString& folder) {
    QByteArray text;
    const QDir dir(folder);
    // For an EN.dat of 1234 bytes and a missing AM.dat the text begins "EN.dat|1234|<ms since
    // epoch>\nAM.dat|-\n". A file that appears, vanishes, changes size or is touched changes the
    // text and so makes the index stale.
    for (const QString& name : CallbookSourceFiles(source)) {
        const QFileInfo file(dir.filePath(name));
        text += name.toUtf8() + '|';
        if (file.exists())
            text += QByteArray::number(file.size()) + '|' +
                    QByteArray::number(file.lastModified().toMSecsSinceEpoch());
        else
            text += "-";
        text += '\n';
    }
    return text;
}

// The mask keeps the primary code of an extended result code, so an extended busy code still
// counts as Busy. Every code other than out-of-memory, busy and locked counts as a damaged index.
CallbookStatus StatusOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOMEM:
        return CallbookStatus::OutOfMemory;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CallbookStatus::Busy;
    default:
        return CallbookStatus::IndexDamaged;
    }
}

// Attaches a read-only handle to db, or returns false and leaves db as it was. A path that is not
// a regular file fails before SQLite is asked. The busy timeout makes a statement wait up to two
// seconds for another connection's lock before it answers busy.
bool OpenReadOnly(DaoDatabase& db, const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so it is closed here.
        sqlite3_close_v2(handle);
        return false;
    }
    sqlite3_busy_timeout(handle, 2000);
    db.Attach(handle, path);
    return true;
}

// The signature the index notes, or empty for a file that is no index of this format.
QByteArray StoredSignature(DaoDatabase& db) {
    SqliteStatement format(db.Handle(), "PRAGMA user_version");
    // A file made with another format number, or one that is not an SQLite database, fails here
    // and so reads as stale.
    if (!format.IsValid() || format.Step() != SQLITE_ROW || format.ColumnInt(0) != kCacheFormat)
        return {};
    SqliteStatement meta(db.Handle(), "SELECT value FROM meta WHERE key = 'sources'");
    if (!meta.IsValid() || meta.Step() != SQLITE_ROW)
        return {};
    return meta.ColumnText(0).toUtf8();
}

void BindView(sqlite3_stmt* stmt, int slot, QByteArrayView text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call. A view
    // with no data is bound as an empty string, so an absent field is stored as '' and never as
    // NULL.
    sqlite3_bind_text(stmt, slot, text.data() ? text.data() : "", int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

// --- CallbookCache ---

CallbookCache::~CallbookCache() {
    Close();
}

QString CallbookCache::CachePath(CallbookSource source, const QString& folder) {
    const QString beside = QDir(folder).filePath(CacheName(source));
    const QFileInfo folderInfo(folder);
    // A missing folder or a writable one keeps the index beside the source files.
    if (!folderInfo.isDir() || folderInfo.isWritable())
        return beside;
    // A read-only folder (a disc, a shared drive): an index made beside the files while the
    // folder could be written serves as long as it is fresh; otherwise the index is kept in the
    // user's cache folder, one per callbook folder.
    if (IsFreshAt(beside, source, folder))
        return beside;
    // With no cache location the system temp folder is used.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    // The key is the first 16 hex digits of the SHA-1 of the folder's absolute path. Each
    // read-only folder thus gets its own file, for example <base>/drelo/callbook/<16 hex
    // digits>-drelo-callbook-ca.db, and the same folder always maps to the same file.
    const QByteArray key =
        QCryptographicHash::hash(folderInfo.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QDir(base).filePath(QStringLiteral("drelo/callbook/") + QString::fromLatin1(key) +
                               QLatin1Char('-') + CacheName(source));
}

bool CallbookCache::IsFreshAt(const QString& path, CallbookSource source, const QString& folder) {
    DaoDatabase db;
    // True only when the file opens and stores exactly the signature the files give now. A missing
    // file, another format or a changed source file all give false.
    return OpenReadOnly(db, path) && StoredSignature(db) == SourceSignature(source, folder);
}

bool CallbookCache::IsFresh(CallbookSource source, const QString& folder) {
    return IsFreshAt(CachePath(source, folder), source, folder);
}

CallbookStatus CallbookCache::Build(CallbookSource source, const QString& folder, ProgressReporter* progress,
                                    qint64* records) {
    const QString path = CachePath(source, folder);
    // Creates the cache folder when the path lies in it; for an existing folder this does nothing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Taken before the reader opens the files. A file changed while it is being read leaves an
    // index whose signature no longer matches, so that index is made again later.
    const QByteArray signature = SourceSignature(source, folder);
    CallbookIndexWriter writer(path);
    if (!writer.Begin())
        return writer.Status();
    // Stays SourceFileMissing for None, which has no reader.
    CallbookStatus status = CallbookStatus::SourceFileMissing;
    if (source == CallbookSource::UsLicences)
        status = ReadUsLicenceDump(writer, folder, progress);
    else if (source == CallbookSource::Canadian)
        status = ReadCanadianAmateurList(writer, folder, progress);
    // On any failure the writer leaves scope unfinished and its destructor deletes the temporary
    // file, so the previous index stays in place.
    if (status != CallbookStatus::Found)
        return status;
    if (!writer.Finish(signature))
        return writer.Status();
    if (records)
        *records = writer.Rows();
    return CallbookStatus::Found;
}

CallbookStatus CallbookCache::Open(CallbookSource source, const QString& folder, ProgressReporter* progress) {
    // Any status other than Found leaves the object closed, with IsOpen false.
    Close();
    m_path = CachePath(source, folder);
    const QByteArray wanted = SourceSignature(source, folder);
    bool fresh = OpenReadOnly(m_db, m_path) && StoredSignature(m_db) == wanted;
    if (!fresh) {
        // The stale handle is dropped before Build, so it does not hold the old file while the new
        // one is renamed over it.
        m_db.Close();
        const CallbookStatus built = Build(source, folder, progress);
        if (built != CallbookStatus::Found)
            return built;
        if (!OpenReadOnly(m_db, m_path))
            return CallbookStatus::IndexUnavailable;
    }
    // Selects the twenty named columns and then call, so call is result column kColumnCount. Of
    // several rows for one call, only the one with the highest rank is returned.
    QByteArray sql = "SELECT ";
    for (int c = 0; c < kColumnCount; ++c)
        sql += QByteArray(kColumnNames[c]) + ", ";
    sql += "call FROM callbook WHERE call = ?1 ORDER BY rank DESC LIMIT 1";
    m_find = std::make_unique<SqliteStatement>(m_db.Handle(), sql);
    if (!m_find->IsValid()) {
        const CallbookStatus status = StatusOf(sqlite3_errcode(m_db.Handle()));
        Close();
        // Out of memory while preparing is also reported as a damaged index; only Busy is passed
        // on unchanged.
        return status == CallbookStatus::Busy ? status : CallbookStatus::IndexDamaged;
    }
    return CallbookStatus::Found;
}

void CallbookCache::Close() {
    m_find.reset();
    m_db.Close();
}

CallbookStatus CallbookCache::Find(const QString& call, CallbookRecord* record) {
    if (!m_find)
        return CallbookStatus::IndexUnavailable;
    if (call.isEmpty())
        return CallbookStatus::EmptyCall;
    // Resetting before binding clears a statement an earlier lookup left stepped.
    m_find->Reset();
    // Capitals, because the text comparison in the WHERE clause is case-sensitive.
    m_find->BindText(1, call.toUpper());
    const int rc = m_find->Step();
    if (rc == SQLITE_DONE) {
        // Each outcome resets the statement, so it holds no read transaction between lookups.
        m_find->Reset();
        return CallbookStatus::NotFound;
    }
    if (rc != SQLITE_ROW) {
        m_find->Reset();
        const CallbookStatus status = StatusOf(rc);
        if (status == CallbookStatus::IndexDamaged) {
            // A damaged index is made again at the next lookup.
            Close();
            QFile::remove(m_path);
        }
        return status;
    }
    // A row whose call column is NULL is refused rather than returned with an empty call.
    if (m_find->ColumnIsNull(kColumnCount)) {
        m_find->Reset();
        return CallbookStatus::RecordUnreadable;
    }
    CallbookRecord r;
    // The pointers follow the order of kColumnNames, so column c of the result lands in its
    // matching field.
    QString* const targets[kColumnCount] = {
        &r.firstName, &r.middleInitial,  &r.lastName,     &r.suffix,        &r.entityName, &r.street,
        &r.poBox,     &r.city,           &r.state,        &r.zip,           &r.country,    &r.licenceClass,
        &r.issueDate, &r.expirationDate, &r.previousCall, &r.previousClass, &r.vanityCall, &r.email,
        &r.fax,       &r.comment};
    for (int c = 0; c < kColumnCount; ++c)
        *targets[c] = m_find->ColumnText(c);
    r.call = m_find->ColumnText(kColumnCount);
    m_find->Reset();
    // The record is written only for Found; a null record still gets the status.
    if (record)
        *record = r;
    return CallbookStatus::Found;
}

// --- CallbookIndexWriter ---

CallbookIndexWriter::CallbookIndexWriter(const QString& finalPath)
    : m_finalPath(finalPath),
      m_tempPath(finalPath + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid())) {}

// Drops the statement before closing the database, then deletes the temporary file and any journal
// beside it. After a successful Finish the file has already been renamed, so nothing remains to
// delete.
CallbookIndexWriter::~CallbookIndexWriter() {
    m_insert.reset();
    m_db.Close();
    // Unfinished: the half-made file goes, the old index stays.
    QFile::remove(m_tempPath);
    QFile::remove(m_tempPath + QStringLiteral("-journal"));
}

bool CallbookIndexWriter::Fail() {
    // After this, Add and Finish return false because the insert statement is gone. An error that
    // would read as a damaged index means the new file could not be written, so it is reported as
    // IndexUnavailable. Returns false so callers can write return Fail().
    m_status = m_db.IsOpen() ? StatusOf(m_db.LastErrorCode()) : CallbookStatus::IndexUnavailable;
    if (m_status == CallbookStatus::IndexDamaged)
        m_status = CallbookStatus::IndexUnavailable;
    m_insert.reset();
    m_db.Close();
    return false;
}

bool CallbookIndexWriter::Begin() {
    // Clears a file left under this temporary name, so the build starts from an empty database.
    QFile::remove(m_tempPath);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(m_tempPath.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(handle);
        m_status = rc == SQLITE_NOMEM ? CallbookStatus::OutOfMemory : CallbookStatus::IndexUnavailable;
        return false;
    }
    m_db.Attach(handle, m_tempPath);
    // A file nobody reads until it is complete: no journal, no syncing, big pages.
    QByteArray schema = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-65536; "
                        "PRAGMA temp_store=FILE; PRAGMA application_id=" +
                        QByteArray::number(kApplicationId) +
                        "; CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT);"
                        " CREATE TABLE callbook(call TEXT NOT NULL, rank INTEGER NOT NULL";
    // The table holds call, rank and one TEXT column per entry of kColumnNames. The insert binds
    // call to ?1, rank to ?2 and the fields to ?3 through ?22, so field c goes to slot c+3.
    QByteArray insert = "INSERT INTO callbook VALUES (?1, ?2";
    for (int c = 0; c < CallbookCache::kColumnCount; ++c) {
        schema += ", " + QByteArray(kColumnNames[c]) + " TEXT";
        insert += ", ?" + QByteArray::number(c + 3);
    }
    // BEGIN opens the one transaction all rows go into, and Finish commits it; otherwise each
    // insert would be its own transaction.
    schema += "); BEGIN;";
    insert += ")";
    if (!m_db.Exec(schema))
        return Fail();
    m_insert = std::make_unique<SqliteStatement>(m_db.Handle(), insert);
    if (!m_insert->IsValid())
        return Fail();
    return true;
}

bool CallbookIndexWriter::Add(QByteArrayView call, qint64 rank, const CallbookCache::Row& row) {
    // Returns false without touching the status when Begin failed or an earlier failure already
    // ended the writer.
    if (!m_insert)
        return false;
    sqlite3_stmt* stmt = m_insert->Get();
    // Reset so the statement stepped for the previous row can run again with new bindings.
    sqlite3_reset(stmt);
    BindView(stmt, 1, call);
    sqlite3_bind_int64(stmt, 2, rank);
    for (int c = 0; c < CallbookCache::kColumnCount; ++c)
        BindView(stmt, c + 3, row[size_t(c)]);
    // A failed step ends the writer, so every later Add also returns false.
    if (sqlite3_step(stmt) != SQLITE_DONE)
        return Fail();
    ++m_rows;
    return true;
}

bool CallbookIndexWriter::Finish(const QByteArray& signature) {
    if (!m_insert)
        return false;
    // The insert statement is finalized first; no more rows follow.
    m_insert.reset();
    SqliteStatement meta(m_db.Handle(), "INSERT INTO meta VALUES ('sources', ?1)");
    if (!meta.IsValid())
        return Fail();
    meta.BindText(1, QString::fromUtf8(signature));
    if (meta.Step() != SQLITE_DONE)
        return Fail();
    meta.Reset();
    // The search index is made once, after all rows are in, rather than kept up to date through
    // every insert. user_version is set in the same transaction, so a file that never reached
    // COMMIT has no format number and StoredSignature rejects it.
    const QByteArray finish = "CREATE INDEX callbook_call ON callbook(call, rank); PRAGMA user_version=" +
                              QByteArray::number(kCacheFormat) + "; COMMIT;";
    if (!m_db.Exec(finish))
        return Fail();
    // Closed before the rename, so the file is complete under its temporary name when it is put in
    // place.
    m_db.Close();
    // rename() replaces the old index in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(m_tempPath).constData(), QFile::encodeName(m_finalPath).constData()) !=
        0) {
        // The temporary file that was not renamed is then deleted by the destructor.
        m_status = CallbookStatus::IndexUnavailable;
        return false;
    }
    return true;
}
