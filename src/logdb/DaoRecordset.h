#pragma once
#include "logdb/DaoTableDef.h"
#include "logdb/FieldExchange.h"
#include "logdb/SqliteStatement.h"

#include <QByteArray>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

class DaoDatabase;
struct sqlite3_value;

// A bookmark names one row for as long as the row exists, whatever else is added or deleted.
using DaoBookmark = qint64;

// A table-type record set: walks one table in the order of its current index (or in the
// table's own order, which is insertion order), seeks on leading key values and edits rows
// through the members that the derived class binds in DoFieldExchange.
//
// Every move is an ordered index search from the last position, so a walk of k rows costs
// O(k log n) and nothing is copied into memory; consecutive moves in one direction reuse a
// running cursor and cost about one index step each.
class DaoRecordset {
public:
    enum EditMode { NoEdit, EditInProgress, AddInProgress };

    explicit DaoRecordset(DaoDatabase* db = nullptr);
    virtual ~DaoRecordset();
    DaoRecordset(const DaoRecordset&) = delete;
    DaoRecordset& operator=(const DaoRecordset&) = delete;

    // Opens as table type over an open table definition (or, without one, the default table).
    bool Open(DaoTableDef* table = nullptr);
    void Close();
    bool IsOpen() const { return m_open; }
    DaoDatabase* Database() const { return m_db; }

    // Makes the named index current ("" for none); the position becomes undefined.
    bool SetCurrentIndex(const QString& name);
    QString GetCurrentIndex() const { return m_indexName; }

    // Seeks the first row whose leading key fields are "=" or ">=" the given values. A failed
    // seek leaves no current record.
    bool Seek(const QString& op, const QVariantList& keys);

    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    bool IsBOF() const;
    bool IsEOF() const;
    bool HasCurrent() const { return m_pos == Pos::On; }

    long GetRecordCount();
    // Position of the current row in the current order, 0 to 100.
    double GetPercentPosition();

    bool AddNew();
    bool Edit();
    bool Update();
    void CancelUpdate();
    bool Delete();
    EditMode GetEditMode() const { return m_editMode; }

    DaoBookmark GetBookmark() const { return m_pos == Pos::On ? m_rowid : 0; }
    bool SetBookmark(DaoBookmark bookmark);
    DaoBookmark GetLastModifiedBookmark() const { return m_lastModified; }

    // The engine's description of the last failure.
    const QString& LastError() const { return m_lastError; }
    // True when the last move, seek or count stopped on an engine error (a damaged or unreadable
    // file) rather than on a row or the end; LastError() then says what the engine found. A walk
    // that ends with Failed() has not seen every row.
    bool Failed() const { return m_failed; }

    // Puts the running cursor aside before a write on the same database.
    void SuspendCursor();

protected:
    virtual void DoFieldExchange(FieldExchange& fx) = 0;
    virtual QString GetDefaultSQL() const = 0;

private:
    enum class Pos { None, BOF, On, EOF_, Deleted };
    enum class Query { First, Last, Next, Prev, ById, Count, Rank };
    static constexpr int kQueryKinds = 7;

    SqliteStatement* Statement(const QByteArray& sql);
    QByteArray SelectSql(Query query) const;
    const QByteArray& Sql(Query query) const { return m_sql[int(query)]; }
    QByteArray FilterSql(const char* joiner) const;
    QByteArray KeyTuple() const;
    bool StartCursor(Query query, int direction);
    void StepCursor(int direction);
    bool ReadRow(SqliteStatement* stmt);
    void CaptureKey(SqliteStatement* stmt);
    void ClearKey();
    void SetDefaults();
    void ReloadCurrent();
    bool Fail(const QString& error);
    void ReadFailed();
    bool IsStale(quint64 stamp) const;
    void BindKey(SqliteStatement* stmt, int first);

    DaoDatabase* m_db;
    DaoTableDef m_ownTable;
    DaoTableDef* m_table = nullptr;
    bool m_open = false;
    QByteArray m_tableSql;
    QByteArray m_selectList;
    QByteArray m_sql[kQueryKinds];
    QStringList m_boundNames;
    std::vector<bool> m_present;
    QByteArrayList m_presentColumns;
    QByteArray m_insertSql;
    QByteArray m_updateSql;

    QString m_indexName;
    QByteArrayList m_keys;
    bool m_ignoreNulls = false;
    bool m_empty = false;

    Pos m_pos = Pos::BOF;
    qint64 m_rowid = 0;
    std::vector<sqlite3_value*> m_key;
    SqliteStatement* m_cursor = nullptr;
    bool m_keyInCursor = false;
    int m_cursorDir = 0;
    quint64 m_cursorStamp = 0;
    std::map<QByteArray, std::unique_ptr<SqliteStatement>> m_statements;

    long m_ordinal = 0;
    bool m_ordinalKnown = false;
    quint64 m_ordinalStamp = 0;
    long m_count = -1;
    quint64 m_countStamp = 0;

    EditMode m_editMode = NoEdit;
    DaoBookmark m_lastModified = 0;
    QString m_lastError;
    bool m_failed = false;
};
