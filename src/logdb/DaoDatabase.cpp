#include "logdb/DaoDatabase.h"

#include "logdb/DaoRecordset.h"

#include <algorithm>
#include <sqlite3.h>

DaoDatabase::~DaoDatabase() {
    Close();
}

void DaoDatabase::Attach(sqlite3* db, const QString& path) {
    Close();
    m_db = db;
    m_path = path;
}

void DaoDatabase::Close() {
    for (DaoRecordset* rs : std::vector<DaoRecordset*>(m_recordsets))
        rs->Close();
    m_recordsets.clear();
    m_cache.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
}

bool DaoDatabase::Exec(const QByteArray& sql) {
    if (!m_db)
        return false;
    BeforeWrite();
    return sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement* DaoDatabase::Cached(const QByteArray& sql) {
    auto it = m_cache.find(sql);
    if (it == m_cache.end()) {
        auto stmt = std::make_shared<SqliteStatement>(m_db, sql);
        if (!stmt->IsValid())
            return nullptr;
        it = m_cache.insert(sql, stmt);
    }
    it.value()->Reset();
    return it.value().get();
}

bool DaoDatabase::BeginTrans() {
    return Exec("BEGIN IMMEDIATE");
}
bool DaoDatabase::CommitTrans() {
    return Exec("COMMIT");
}
bool DaoDatabase::Rollback() {
    return Exec("ROLLBACK");
}
bool DaoDatabase::InTransaction() const {
    return m_db && !sqlite3_get_autocommit(m_db);
}

bool DaoDatabase::Checkpoint() {
    if (!m_db)
        return false;
    BeforeWrite(); // running cursors would hold the log back
    return sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

void DaoDatabase::BeforeWrite() {
    ++m_writeSerial;
    for (DaoRecordset* rs : m_recordsets)
        rs->SuspendCursor();
}

quint64 DaoDatabase::ChangeStamp() const {
    unsigned int dataVersion = 0;
    if (m_db)
        sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion);
    return (m_writeSerial << 32) ^ dataVersion;
}

QString DaoDatabase::LastError() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no database is open");
}

int DaoDatabase::LastErrorCode() const {
    return m_db ? sqlite3_errcode(m_db) : SQLITE_MISUSE;
}

void DaoDatabase::Register(DaoRecordset* rs) {
    m_recordsets.push_back(rs);
}

void DaoDatabase::Unregister(DaoRecordset* rs) {
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), rs), m_recordsets.end());
}
