#pragma once
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3_stmt;

// Moves the bound members of a record set to and from the engine. A record set's
// DoFieldExchange names its columns in order; the exchange then lists them, loads them from a
// result row, stores them as statement parameters or resets them to a fresh record's values.
// Columns missing from the table (an older logbook) are skipped on load and store.
class FieldExchange {
public:
    enum Operation { Describe, Load, Store, SetDefaults };

    FieldExchange(Operation op, sqlite3_stmt* stmt = nullptr, int first = 0,
                  const std::vector<bool>* present = nullptr)
        : m_op(op), m_stmt(stmt), m_next(first), m_present(present) {}

    void Date(const char* name, double& value);
    void Text(const char* name, QString& value, int maxLength = 255);
    void Short(const char* name, qint16& value);
    void Long(const char* name, qint32& value);
    void Bool(const char* name, bool& value);
    void Double(const char* name, double& value);

    const QStringList& Names() const { return m_names; }

private:
    // True when this column takes part; moves the column or parameter counter on.
    bool Next(const char* name, int& slot);
    template <class T> void Integer(const char* name, T& value, T (*fromStored)(qint64));

    Operation m_op;
    sqlite3_stmt* m_stmt;
    int m_next;
    int m_field = 0;
    const std::vector<bool>* m_present;
    QStringList m_names;
};
