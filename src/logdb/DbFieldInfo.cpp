/*
 * Builds SQLite column definitions from field descriptions and reads declared types back.
 * FieldColumnSql joins a quoted column name, a declared type from kTypeNames and CHECK constraints
 * for text size, integer range and the zero-length rule. ParseDeclaredType maps a declared type
 * back through the same table, so a type written here reads back as the same DbFieldType.
 */
#include "logdb/DbFieldInfo.h"

void FillFieldInfo(DbFieldInfo& info, const QString& name, DbFieldType type, int size, bool allowZeroLength) {
    // Resetting to a default-constructed value first clears validationRule, validationText and
    // defaultValue, which the parameters do not set.
    info = DbFieldInfo{};
    info.name = name;
    info.type = type;
    info.size = size;
    info.fixedSize = true;
    info.ordinalPosition = 0;
    info.required = false;
    info.allowZeroLength = allowZeroLength;
}

QByteArray QuoteIdentifier(const QString& name) {
    QByteArray quoted = name.toUtf8();
    // Inner double quotes are doubled so the name stays one identifier: a"b becomes "a""b".
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

namespace {

struct TypeName {
    DbFieldType type;
    const char* declared;
    int size;
};

// Declared names chosen so that the engine's type affinity matches the field type; text
// fields compare case-insensitively as the general sort order of the logbook locale does.
constexpr TypeName kTypeNames[] = {
    {DbFieldType::Boolean, "BIT", 1},      {DbFieldType::Byte, "TINYINT", 1},
    {DbFieldType::Integer, "SMALLINT", 2}, {DbFieldType::Long, "INTEGER", 4},
    {DbFieldType::Single, "REAL", 4},      {DbFieldType::Double, "DOUBLE", 8},
    {DbFieldType::Date, "DATETIME", 8},    {DbFieldType::Memo, "LONGTEXT", 0},
    {DbFieldType::Text, "TEXT", 255},
};

QByteArray Constraint(const QString& field, const QString& what, const QByteArray& check) {
    // The constraint is named after the field and the rule, e.g. "Call: not a byte", so the
    // engine's constraint-failed error says which rule a row broke.
    return " CONSTRAINT " + QuoteIdentifier(field + ": " + what) + " CHECK (" + check + ")";
}

} // namespace

QByteArray FieldColumnSql(const DbFieldInfo& field) {
    const QByteArray col = QuoteIdentifier(field.name);
    QByteArray sql = col + ' ';
    // The loop stops at the first match; a type not in the table leaves the declared type empty.
    for (const TypeName& t : kTypeNames) {
        if (t.type != field.type)
            continue;
        sql += t.declared;
        break;
    }
    switch (field.type) {
    case DbFieldType::Text: {
        // Sizes outside 1..255 fall back to 255: size 0 gives TEXT(255), size 12 gives TEXT(12)
        // with the check length(col) <= 12.
        int size = field.size > 0 && field.size <= 255 ? field.size : 255;
        sql += '(' + QByteArray::number(size) + ") COLLATE NOCASE";
        // A NULL value passes this and the other checks, since a CHECK fails only when its result
        // is false.
        sql += Constraint(field.name, QStringLiteral("text longer than %1 characters").arg(size),
                          "length(" + col + ") <= " + QByteArray::number(size));
        break;
    }
    case DbFieldType::Memo:
        sql += " COLLATE NOCASE";
        break;
    case DbFieldType::Integer:
        sql +=
            Constraint(field.name, QStringLiteral("not a 16-bit integer"), col + " BETWEEN -32768 AND 32767");
        break;
    case DbFieldType::Byte:
        sql += Constraint(field.name, QStringLiteral("not a byte"), col + " BETWEEN 0 AND 255");
        break;
    default:
        break;
    }
    // Applies to Text and Memo alike: without allowZeroLength an empty string is refused, while
    // NULL still passes.
    if ((field.type == DbFieldType::Text || field.type == DbFieldType::Memo) && !field.allowZeroLength)
        sql += Constraint(field.name, QStringLiteral("zero-length text not allowed"), col + " <> ''");
    if (field.required)
        sql += " NOT NULL";
    return sql;
}

void ParseDeclaredType(const QString& declared, DbFieldType& type, int& size) {
    const QString upper = declared.trimmed().toUpper();
    for (const TypeName& t : kTypeNames) {
        // The comparison uses the trimmed, upper-cased form, so " smallint " matches SMALLINT.
        if (upper == QLatin1String(t.declared)) {
            type = t.type;
            size = t.size;
            return;
        }
    }
    // Any other declared type reads as Text of 255. In the TEXT(n) form, "TEXT(12)" gives mid(5,
    // 3) = "12", and a non-number inside the brackets keeps 255.
    type = DbFieldType::Text;
    size = 255;
    if (upper.startsWith(QLatin1String("TEXT(")) && upper.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        int n = upper.mid(5, upper.size() - 6).toInt(&ok);
        if (ok)
            size = n;
    }
}
