#include "logdb/DaoTableDef.h"

#include "logdb/DaoDatabase.h"

#include <sqlite3.h>

void DaoTableDef::Create(DaoDatabase* db, const QString& name) {
    m_db = db;
    m_name = name;
    m_open = false;
    m_appended = false;
    m_fields.clear();
    m_indexes.clear();
}

bool DaoTableDef::Open(DaoDatabase* db, const QString& name, QString* error) {
    // Create clears both lists first, so after a failed Refresh the definition is empty and
    // neither open nor appended.
    Create(db, name);
    if (!Refresh(error))
        return false;
    m_appended = true;
    m_open = true;
    return true;
}

void DaoTableDef::Close() {
    m_open = false;
    m_fields.clear();
    m_indexes.clear();
}

bool DaoTableDef::Refresh(QString* error) {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!m_db || !m_db->IsOpen())
        return fail(QStringLiteral("no database is open"));

    std::vector<DbFieldInfo> fields;
    SqliteStatement columns(m_db->Handle(), "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)");
    if (!columns.IsValid())
        return fail(columns.PrepareError());
    columns.BindText(1, m_name);
    int rc;
    while ((rc = columns.Step()) == SQLITE_ROW) {
        DbFieldInfo f;
        f.name = columns.ColumnText(0);
        ParseDeclaredType(columns.ColumnText(1), f.type, f.size);
        f.required = columns.ColumnInt(2) != 0;
        // allowZeroLength is true only for Text and Memo fields and false for every other type.
        f.allowZeroLength = f.type == DbFieldType::Text || f.type == DbFieldType::Memo;
        f.ordinalPosition = int(fields.size());
        fields.push_back(f);
    }
    if (rc != SQLITE_DONE)
        return fail(m_db->LastError());
    if (fields.empty())
        return fail(
            QStringLiteral("Item not found in this collection: there is no table \"%1\".").arg(m_name));

    std::vector<DbIndexInfo> indexes;
    SqliteStatement list(m_db->Handle(),
                         "SELECT name, \"unique\", partial FROM pragma_index_list(?1) WHERE origin = 'c'");
    SqliteStatement info(m_db->Handle(),
                         "SELECT name, \"desc\" FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno");
    if (!list.IsValid() || !info.IsValid())
        return fail(m_db->LastError());
    list.BindText(1, m_name);
    while ((rc = list.Step()) == SQLITE_ROW) {
        DbIndexInfo idx;
        idx.name = list.ColumnText(0);
        idx.unique = list.ColumnInt(1) != 0;
        idx.ignoreNulls = list.ColumnInt(2) != 0;
        // One prepared info statement serves every index, so it is reset before the next index
        // name is bound.
        info.Reset();
        info.BindText(1, idx.name);
        while (info.Step() == SQLITE_ROW)
            idx.fields.push_back({info.ColumnText(0), info.ColumnInt(1) != 0});
        indexes.push_back(idx);
    }
    if (rc != SQLITE_DONE)
        return fail(m_db->LastError());

    m_fields = std::move(fields);
    m_indexes = std::move(indexes);
    return true;
}

// Linear search that returns the first match in any letter case, or null when no field matches.
const DbFieldInfo* DaoTableDef::Field(const QString& name) const {
    for (const DbFieldInfo& f : m_fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const DbIndexInfo* DaoTableDef::Index(const QString& name) const {
    for (const DbIndexInfo& i : m_indexes)
        if (i.name.compare(name, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}
