#pragma once
#include <QString>
#include <vector>

// Field types of the logbook engine, as the table definitions name them.
enum class DbFieldType { Boolean, Byte, Integer, Long, Single, Double, Date, Text, Memo };

// A field description as it is handed to CreateFieldChecked.
struct DbFieldInfo {
    QString name;
    DbFieldType type = DbFieldType::Text;
    int size = 0;
    bool fixedSize = true;
    int ordinalPosition = 0;
    bool required = false;
    bool allowZeroLength = false;
    QString validationRule;
    QString validationText;
    QString defaultValue;
};

// Fills a field description: fixed size, ordinal 0, not required, no validation, no default.
void FillFieldInfo(DbFieldInfo& info, const QString& name, DbFieldType type, int size, bool allowZeroLength);

struct DbIndexField {
    QString name;
    bool descending = false;
};

// An index description as it is handed to CreateIndexChecked.
struct DbIndexInfo {
    QString name;
    std::vector<DbIndexField> fields;
    bool primary = false;
    bool unique = false;
    bool clustered = false;
    bool ignoreNulls = false;
    bool required = false;
};

// The column definition of a field in the engine's own language. Sizes and the zero-length rule
// are enforced by the engine itself, so no writer can store a text longer than its column.
QByteArray FieldColumnSql(const DbFieldInfo& field);
// Reads the type and size back from a declared column type ("TEXT(12)", "SMALLINT", ...).
void ParseDeclaredType(const QString& declared, DbFieldType& type, int& size);
QByteArray QuoteIdentifier(const QString& name);
