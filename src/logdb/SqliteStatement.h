#pragma once
#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// An owned prepared statement. Finalised on destruction.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const QByteArray& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;

    bool IsValid() const { return m_stmt != nullptr; }
    sqlite3_stmt* Get() const { return m_stmt; }
    // The engine's message when preparing failed.
    const QString& PrepareError() const { return m_prepareError; }

    void Reset();
    void BindText(int index, const QString& value);
    void BindInt(int index, qint64 value);
    void BindDouble(int index, double value);
    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    QString ColumnText(int column) const;
    qint64 ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    bool ColumnIsNull(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    QString m_prepareError;
};
