#pragma once
#include "logdb/DbFieldInfo.h"

#include <QString>
#include <vector>

class DaoDatabase;

// A table definition: either a new one being built (fields collected until it is appended to
// the database) or an existing table opened by name, with its fields and indexes.
class DaoTableDef {
public:
    explicit DaoTableDef(DaoDatabase* db = nullptr) : m_db(db) {}

    DaoDatabase* Database() const { return m_db; }
    const QString& Name() const { return m_name; }
    bool IsOpen() const { return m_open; }
    bool IsAppended() const { return m_appended; }

    // Starts a new, not yet appended definition.
    void Create(DaoDatabase* db, const QString& name);
    // Opens an existing table; false with a description when there is none.
    bool Open(DaoDatabase* db, const QString& name, QString* error = nullptr);
    void Close();
    // Reads the fields and indexes of the table again from the file.
    bool Refresh(QString* error = nullptr);

    const std::vector<DbFieldInfo>& Fields() const { return m_fields; }
    const std::vector<DbIndexInfo>& Indexes() const { return m_indexes; }
    const DbFieldInfo* Field(const QString& name) const;
    const DbIndexInfo* Index(const QString& name) const;

    // Used by the engine operations while a definition is built.
    void AddPendingField(const DbFieldInfo& field) { m_fields.push_back(field); }
    void MarkAppended() {
        m_appended = true;
        m_open = true;
    }

private:
    DaoDatabase* m_db;
    QString m_name;
    bool m_open = false;
    bool m_appended = false;
    std::vector<DbFieldInfo> m_fields;
    std::vector<DbIndexInfo> m_indexes;
};
