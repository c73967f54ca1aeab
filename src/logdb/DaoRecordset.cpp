#include "logdb/DaoRecordset.h"

#include "logdb/DaoDatabase.h"
#include "logdb/OleDate.h"

#include <QDateTime>
#include <cstring>
#include <sqlite3.h>

namespace {

void BindVariant(sqlite3_stmt* stmt, int slot, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, slot, value.toDouble());
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, slot, value.toLongLong());
        break;
    case QMetaType::QDateTime:
        sqlite3_bind_double(stmt, slot, OleDateFromDateTime(value.toDateTime()));
        break;
    default:
        if (value.isNull()) {
            sqlite3_bind_null(stmt, slot);
        } else {
            QByteArray utf8 = value.toString().toUtf8();
            sqlite3_bind_text(stmt, slot, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
}

QByteArray Placeholders(int count, int first) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += (i ? ",?" : "?") + QByteArray::number(first + i);
    return out;
}

} // namespace

DaoRecordset::DaoRecordset(DaoDatabase* db) : m_db(db) {}

DaoRecordset::~DaoRecordset() {
    Close();
}

bool DaoRecordset::Fail(const QString& error) {
    m_lastError = error;
    return false;
}

void DaoRecordset::ReadFailed() {
    m_lastError = m_db->LastError();
    m_failed = true;
}

bool DaoRecordset::Open(DaoTableDef* table) {
    Close();
    if (!table) {
        QString name = GetDefaultSQL();
        name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        QString error;
        if (!m_ownTable.Open(m_db, name, &error))
            return Fail(error);
        table = &m_ownTable;
    }
    if (!table->IsOpen() || !table->Database() || !table->Database()->IsOpen())
        return Fail(QStringLiteral("The table definition is not open."));
    m_table = table;
    m_db = table->Database();
    m_tableSql = QuoteIdentifier(table->Name());

    FieldExchange describe(FieldExchange::Describe);
    DoFieldExchange(describe);
    m_boundNames = describe.Names();
    m_present.clear();
    m_presentColumns.clear();
    for (const QString& name : m_boundNames) {
        bool present = table->Field(name) != nullptr;
        m_present.push_back(present);
        if (present)
            m_presentColumns.push_back(QuoteIdentifier(name));
    }
    m_insertSql = "INSERT INTO " + m_tableSql + " (" + m_presentColumns.join(", ") + ") VALUES (" +
                  Placeholders(int(m_presentColumns.size()), 1) + ")";
    QByteArray sets;
    for (int i = 0; i < m_presentColumns.size(); ++i)
        sets += (i ? ", " : "") + m_presentColumns[i] + " = ?" + QByteArray::number(i + 1);
    m_updateSql = "UPDATE " + m_tableSql + " SET " + sets + " WHERE rowid = ?" +
                  QByteArray::number(m_presentColumns.size() + 1);
    m_open = true;
    m_db->Register(this);
    SetDefaults();
    return SetCurrentIndex(QString());
}

void DaoRecordset::Close() {
    if (!m_open)
        return;
    SuspendCursor();
    m_statements.clear();
    ClearKey();
    m_db->Unregister(this);
    m_ownTable.Close();
    m_open = false;
    m_table = nullptr;
    m_editMode = NoEdit;
    m_pos = Pos::BOF;
}

void DaoRecordset::SuspendCursor() {
    if (m_cursor && m_keyInCursor)
        CaptureKey(m_cursor);
    m_keyInCursor = false;
    if (m_cursor)
        sqlite3_reset(m_cursor->Get());
    m_cursor = nullptr;
    m_cursorDir = 0;
}

void DaoRecordset::ClearKey() {
    for (sqlite3_value* v : m_key)
        sqlite3_value_free(v);
    m_key.clear();
}

bool DaoRecordset::SetCurrentIndex(const QString& name) {
    if (!m_open)
        return Fail(QStringLiteral("The record set is not open."));
    QByteArrayList keys;
    bool ignoreNulls = false;
    QString indexName;
    if (!name.isEmpty()) {
        const DbIndexInfo* index = m_table->Index(name);
        if (!index)
            return Fail(QStringLiteral("'%1' isn't an index in this table.").arg(name));
        for (const DbIndexField& f : index->fields)
            keys.push_back(QuoteIdentifier(f.name));
        ignoreNulls = index->ignoreNulls;
        indexName = index->name;
    }
    SuspendCursor();
    m_statements.clear();
    m_indexName = indexName;
    m_keys = keys;
    m_ignoreNulls = ignoreNulls;
    m_selectList = "rowid";
    for (const QByteArray& c : m_presentColumns)
        m_selectList += ", " + c;
    for (const QByteArray& k : m_keys)
        m_selectList += ", " + k;
    for (int q = 0; q < kQueryKinds; ++q)
        m_sql[q] = SelectSql(Query(q));
    MoveFirst();
    return true;
}

QByteArray DaoRecordset::FilterSql(const char* joiner) const {
    if (!m_ignoreNulls || m_keys.isEmpty())
        return {};
    QByteArray out;
    for (const QByteArray& k : m_keys)
        out += (out.isEmpty() ? "" : " AND ") + k + " IS NOT NULL";
    return out + joiner;
}

QByteArray DaoRecordset::KeyTuple() const {
    QByteArray out = "(";
    for (const QByteArray& k : m_keys)
        out += k + ", ";
    return out + "rowid)";
}

QByteArray DaoRecordset::SelectSql(Query query) const {
    QByteArray asc, desc;
    for (const QByteArray& k : m_keys) {
        asc += k + ", ";
        desc += k + " DESC, ";
    }
    asc += "rowid";
    desc += "rowid DESC";
    const QByteArray from = " FROM " + m_tableSql;
    const QByteArray select = "SELECT " + m_selectList + from;
    const QByteArray filter = FilterSql("");
    const QByteArray where = filter.isEmpty() ? QByteArray() : " WHERE " + filter;
    const QByteArray whereAnd = " WHERE " + FilterSql(" AND ");
    const QByteArray tuple = Placeholders(int(m_keys.size()) + 1, 1);
    switch (query) {
    case Query::First:
        return select + where + " ORDER BY " + asc;
    case Query::Last:
        return select + where + " ORDER BY " + desc;
    case Query::Next:
        return select + whereAnd + KeyTuple() + " > (" + tuple + ") ORDER BY " + asc;
    case Query::Prev:
        return select + whereAnd + KeyTuple() + " < (" + tuple + ") ORDER BY " + desc;
    case Query::ById:
        return select + whereAnd + "rowid = ?1";
    case Query::Count:
        return "SELECT count(*)" + from;
    case Query::Rank:
        return "SELECT count(*)" + from + whereAnd + KeyTuple() + " < (" + tuple + ")";
    }
    return {};
}

SqliteStatement* DaoRecordset::Statement(const QByteArray& sql) {
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        auto stmt = std::make_unique<SqliteStatement>(m_db->Handle(), sql);
        if (!stmt->IsValid()) {
            m_lastError = stmt->PrepareError();
            return nullptr;
        }
        it = m_statements.emplace(sql, std::move(stmt)).first;
    }
    sqlite3_reset(it->second->Get());
    return it->second.get();
}

void DaoRecordset::BindKey(SqliteStatement* stmt, int first) {
    if (m_keyInCursor && m_cursor && m_cursor != stmt) {
        CaptureKey(m_cursor);
        m_keyInCursor = false;
    }
    for (size_t i = 0; i < m_key.size(); ++i)
        sqlite3_bind_value(stmt->Get(), first + int(i), m_key[i]);
    sqlite3_bind_int64(stmt->Get(), first + int(m_key.size()), m_rowid);
}

void DaoRecordset::CaptureKey(SqliteStatement* stmt) {
    ClearKey();
    const int keyStart = 1 + int(m_presentColumns.size());
    for (int i = 0; i < int(m_keys.size()); ++i)
        m_key.push_back(sqlite3_value_dup(sqlite3_column_value(stmt->Get(), keyStart + i)));
}

bool DaoRecordset::ReadRow(SqliteStatement* stmt) {
    sqlite3_stmt* s = stmt->Get();
    m_rowid = sqlite3_column_int64(s, 0);
    // A running cursor keeps the key of its row until it steps on; it is copied only when the
    // cursor is put aside. Other statements are reset right after the read.
    if (stmt == m_cursor)
        m_keyInCursor = true;
    else
        CaptureKey(stmt);
    FieldExchange load(FieldExchange::Load, s, 1, &m_present);
    DoFieldExchange(load);
    m_pos = Pos::On;
    m_empty = false;
    return true;
}

bool DaoRecordset::IsStale(quint64 stamp) const {
    return stamp != m_db->ChangeStamp();
}

bool DaoRecordset::StartCursor(Query query, int direction) {
    SuspendCursor();
    m_failed = false;
    SqliteStatement* stmt = Statement(Sql(query));
    if (!stmt) {
        m_failed = true;
        return false;
    }
    if (query == Query::Next || query == Query::Prev)
        BindKey(stmt, 1);
    m_cursor = stmt;
    m_cursorDir = direction;
    m_cursorStamp = m_db->ChangeStamp();
    return true;
}

void DaoRecordset::StepCursor(int direction) {
    int rc = m_cursor ? m_cursor->Step() : SQLITE_ERROR;
    if (rc == SQLITE_ROW) {
        ReadRow(m_cursor);
        return;
    }
    if (rc != SQLITE_DONE && m_cursor)
        ReadFailed();
    m_keyInCursor = false;
    SuspendCursor();
    m_pos = direction > 0 ? Pos::EOF_ : Pos::BOF;
    SetDefaults();
}

void DaoRecordset::MoveFirst() {
    if (!m_open || m_editMode != NoEdit)
        return;
    StartCursor(Query::First, +1);
    StepCursor(+1);
    m_empty = m_pos != Pos::On;
    m_ordinal = 0;
    m_ordinalKnown = true;
    m_ordinalStamp = m_db->ChangeStamp();
}

void DaoRecordset::MoveLast() {
    if (!m_open || m_editMode != NoEdit)
        return;
    StartCursor(Query::Last, -1);
    StepCursor(-1);
    m_empty = m_pos != Pos::On;
    m_ordinalKnown = false;
}

void DaoRecordset::MoveNext() {
    if (!m_open || m_editMode != NoEdit || m_pos == Pos::EOF_ || m_pos == Pos::None)
        return;
    if (m_pos == Pos::BOF) {
        MoveFirst();
        return;
    }
    // Stepping a cursor writes nothing, so one look at the change stamp serves the whole move.
    const quint64 stamp = m_db->ChangeStamp();
    const bool ordinalKnown = m_ordinalKnown && stamp == m_ordinalStamp;
    m_failed = false;
    if (!(m_cursor && m_cursorDir > 0 && stamp == m_cursorStamp))
        StartCursor(Query::Next, +1);
    StepCursor(+1);
    m_ordinal += 1;
    m_ordinalKnown = ordinalKnown;
    m_ordinalStamp = stamp;
}

void DaoRecordset::MovePrev() {
    if (!m_open || m_editMode != NoEdit || m_pos == Pos::BOF || m_pos == Pos::None)
        return;
    if (m_pos == Pos::EOF_) {
        MoveLast();
        return;
    }
    const quint64 stamp = m_db->ChangeStamp();
    const bool ordinalKnown = m_pos == Pos::On && m_ordinalKnown && stamp == m_ordinalStamp;
    m_failed = false;
    if (!(m_cursor && m_cursorDir < 0 && stamp == m_cursorStamp))
        StartCursor(Query::Prev, -1);
    StepCursor(-1);
    m_ordinal -= 1;
    m_ordinalKnown = ordinalKnown;
    m_ordinalStamp = stamp;
}

bool DaoRecordset::IsBOF() const {
    return m_pos == Pos::BOF || m_empty;
}

bool DaoRecordset::IsEOF() const {
    return m_pos == Pos::EOF_ || m_pos == Pos::None || m_empty;
}

bool DaoRecordset::Seek(const QString& op, const QVariantList& keys) {
    if (!m_open)
        return Fail(QStringLiteral("The record set is not open."));
    if (m_keys.isEmpty())
        return Fail(QStringLiteral("Operation invalid without a current index."));
    if (keys.isEmpty() || keys.size() > m_keys.size() ||
        (op != QLatin1String("=") && op != QLatin1String(">=")))
        return Fail(QStringLiteral("Invalid argument for Seek."));
    QByteArray lhs = "(";
    for (int i = 0; i < keys.size(); ++i)
        lhs += (i ? ", " : "") + m_keys[i];
    lhs += ")";
    QByteArray asc;
    for (const QByteArray& k : m_keys)
        asc += k + ", ";
    const QByteArray sql = "SELECT " + m_selectList + " FROM " + m_tableSql + " WHERE " + FilterSql(" AND ") +
                           lhs + ' ' + op.toLatin1() + " (" + Placeholders(int(keys.size()), 1) +
                           ") ORDER BY " + asc + "rowid LIMIT 1";
    SuspendCursor();
    m_failed = false;
    SqliteStatement* stmt = Statement(sql);
    if (!stmt) {
        m_failed = true;
        return false;
    }
    for (int i = 0; i < keys.size(); ++i)
        BindVariant(stmt->Get(), i + 1, keys[i]);
    int rc = stmt->Step();
    m_ordinalKnown = false;
    if (rc == SQLITE_ROW) {
        ReadRow(stmt);
        sqlite3_reset(stmt->Get());
        return true;
    }
    if (rc != SQLITE_DONE)
        ReadFailed();
    sqlite3_reset(stmt->Get());
    m_pos = Pos::None;
    SetDefaults();
    return false;
}

long DaoRecordset::GetRecordCount() {
    if (!m_open)
        return 0;
    if (m_count >= 0 && !IsStale(m_countStamp))
        return m_count;
    SqliteStatement* stmt = Statement(Sql(Query::Count));
    const int rc = stmt ? stmt->Step() : SQLITE_ERROR;
    const long count = rc == SQLITE_ROW ? long(stmt->ColumnInt(0)) : 0;
    m_failed = rc != SQLITE_ROW;
    if (m_failed) {
        m_lastError = stmt ? m_db->LastError() : m_lastError;
        if (stmt)
            sqlite3_reset(stmt->Get());
        return 0; // not kept: the next call asks the engine again
    }
    sqlite3_reset(stmt->Get());
    m_count = count;
    m_countStamp = m_db->ChangeStamp();
    return count;
}

double DaoRecordset::GetPercentPosition() {
    if (!m_open || m_pos == Pos::BOF || m_pos == Pos::None)
        return 0;
    if (m_pos == Pos::EOF_)
        return 100;
    // Called for every row of a long walk: one look at the change stamp serves both caches.
    const quint64 stamp = m_db->ChangeStamp();
    const long count = m_count >= 0 && m_countStamp == stamp ? m_count : GetRecordCount();
    if (count <= 0)
        return 0;
    if (!m_ordinalKnown || m_ordinalStamp != stamp) {
        SqliteStatement* stmt = Statement(Sql(Query::Rank));
        if (!stmt)
            return 0;
        BindKey(stmt, 1);
        m_ordinal = stmt->Step() == SQLITE_ROW ? long(stmt->ColumnInt(0)) : 0;
        m_ordinalKnown = true;
        sqlite3_reset(stmt->Get());
        m_ordinalStamp = stamp;
    }
    return qBound(0.0, 100.0 * double(m_ordinal) / double(count), 100.0);
}

void DaoRecordset::SetDefaults() {
    FieldExchange defaults(FieldExchange::SetDefaults);
    DoFieldExchange(defaults);
}

void DaoRecordset::ReloadCurrent() {
    if (m_pos != Pos::On) {
        SetDefaults();
        return;
    }
    SqliteStatement* stmt = Statement(Sql(Query::ById));
    if (stmt) {
        sqlite3_bind_int64(stmt->Get(), 1, m_rowid);
        if (stmt->Step() == SQLITE_ROW)
            ReadRow(stmt);
        else
            m_pos = Pos::Deleted;
        sqlite3_reset(stmt->Get());
    }
}

bool DaoRecordset::AddNew() {
    if (!m_open)
        return Fail(QStringLiteral("The record set is not open."));
    if (m_editMode != NoEdit)
        return Fail(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    SuspendCursor();
    m_editMode = AddInProgress;
    SetDefaults();
    return true;
}

bool DaoRecordset::Edit() {
    if (!m_open)
        return Fail(QStringLiteral("The record set is not open."));
    if (m_pos != Pos::On)
        return Fail(QStringLiteral("No current record."));
    SuspendCursor();
    m_editMode = EditInProgress;
    return true;
}

void DaoRecordset::CancelUpdate() {
    if (m_editMode == NoEdit)
        return;
    m_editMode = NoEdit;
    ReloadCurrent();
}

bool DaoRecordset::Update() {
    if (!m_open || m_editMode == NoEdit)
        return Fail(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const QByteArray& sql = m_editMode == AddInProgress ? m_insertSql : m_updateSql;
    SqliteStatement* stmt = Statement(sql);
    if (!stmt)
        return false;
    const bool countKnown = m_count >= 0 && !IsStale(m_countStamp);
    m_db->BeforeWrite();
    FieldExchange store(FieldExchange::Store, stmt->Get(), 1, &m_present);
    DoFieldExchange(store);
    if (m_editMode == EditInProgress)
        sqlite3_bind_int64(stmt->Get(), int(m_presentColumns.size()) + 1, m_rowid);
    int rc = stmt->Step();
    sqlite3_reset(stmt->Get());
    if (rc != SQLITE_DONE)
        return Fail(m_db->LastError());

    const bool added = m_editMode == AddInProgress;
    m_editMode = NoEdit;
    if (added) {
        m_lastModified = sqlite3_last_insert_rowid(m_db->Handle());
        m_count = countKnown ? m_count + 1 : -1;
        m_countStamp = m_db->ChangeStamp();
    } else {
        m_lastModified = m_rowid;
    }
    m_ordinalKnown = false;
    // The row that was current before AddNew stays current; an edited row stays current at its
    // (possibly new) place in the index.
    ReloadCurrent();
    return true;
}

bool DaoRecordset::Delete() {
    if (!m_open)
        return Fail(QStringLiteral("The record set is not open."));
    if (m_pos != Pos::On)
        return Fail(QStringLiteral("No current record."));
    if (m_editMode != NoEdit)
        return Fail(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    SqliteStatement* stmt = Statement("DELETE FROM " + m_tableSql + " WHERE rowid = ?1");
    if (!stmt)
        return false;
    const bool ordinalKnown = m_ordinalKnown && !IsStale(m_ordinalStamp);
    const bool countKnown = m_count >= 0 && !IsStale(m_countStamp);
    m_db->BeforeWrite();
    sqlite3_bind_int64(stmt->Get(), 1, m_rowid);
    int rc = stmt->Step();
    sqlite3_reset(stmt->Get());
    if (rc != SQLITE_DONE)
        return Fail(m_db->LastError());
    // The walk goes on from the deleted row's place: the next row takes over its ordinal.
    m_pos = Pos::Deleted;
    m_ordinal -= 1;
    m_ordinalKnown = ordinalKnown;
    m_ordinalStamp = m_db->ChangeStamp();
    m_count = countKnown ? m_count - 1 : -1;
    m_countStamp = m_db->ChangeStamp();
    return true;
}

bool DaoRecordset::SetBookmark(DaoBookmark bookmark) {
    if (!m_open || m_editMode != NoEdit)
        return Fail(QStringLiteral("The record set is not open."));
    SuspendCursor();
    SqliteStatement* stmt = Statement(Sql(Query::ById));
    if (!stmt)
        return false;
    sqlite3_bind_int64(stmt->Get(), 1, bookmark);
    bool found = stmt->Step() == SQLITE_ROW;
    if (found)
        ReadRow(stmt);
    sqlite3_reset(stmt->Get());
    m_ordinalKnown = false;
    return found ? true : Fail(QStringLiteral("Not a valid bookmark."));
}
