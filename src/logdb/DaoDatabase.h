#pragma once
#include "logdb/SqliteStatement.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3;
class DaoRecordset;

// One open database file. Owns the engine connection and a cache of one-shot statements; the
// record sets opened on it register themselves so that their running cursors are put aside
// before any write (a pending read would otherwise hold back the commit of that write).
class DaoDatabase {
public:
    DaoDatabase() = default;
    ~DaoDatabase();
    DaoDatabase(const DaoDatabase&) = delete;
    DaoDatabase& operator=(const DaoDatabase&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    sqlite3* Handle() const { return m_db; }
    const QString& Path() const { return m_path; }

    // Takes ownership of an open connection.
    void Attach(sqlite3* db, const QString& path);
    void Close();

    // Runs statements without results; false with LastError() on failure.
    bool Exec(const QByteArray& sql);
    // A prepared statement kept for the life of the connection (reset before it is handed out).
    SqliteStatement* Cached(const QByteArray& sql);

    bool BeginTrans();
    bool CommitTrans();
    bool Rollback();
    bool InTransaction() const;
    // Moves every committed change from the write-ahead log into the database file itself, so
    // a copy of the file alone holds them all.
    bool Checkpoint();

    // Called before every write: puts aside the running cursors and moves the write serial on.
    void BeforeWrite();
    // Changes whenever this connection or another one has written to the file.
    quint64 ChangeStamp() const;

    QString LastError() const;
    int LastErrorCode() const;

    void Register(DaoRecordset* rs);
    void Unregister(DaoRecordset* rs);

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    quint64 m_writeSerial = 0;
    QHash<QByteArray, std::shared_ptr<SqliteStatement>> m_cache;
    std::vector<DaoRecordset*> m_recordsets;
};
