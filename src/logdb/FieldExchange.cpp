/*
 * Moves a record set's members through a prepared SQLite statement, one typed call per column, in
 * the order DoFieldExchange names them. Every call first passes through Next. For Describe it only
 * collects the name, and for SetDefaults it lets the value be reset. For Load and Store it counts
 * the column, skips columns marked absent and hands out the next result column or parameter
 * number. Date reuses Double, and the whole-number types share Integer.
 */
#include "logdb/FieldExchange.h"

#include <sqlite3.h>

bool FieldExchange::Next(const char* name, int& slot) {
    if (m_op == Describe) {
        m_names.push_back(QString::fromLatin1(name));
        return false;
    }
    if (m_op == SetDefaults)
        return true;
    // m_field counts every named column, present or not, to index m_present. m_next counts only
    // the columns used, so slots stay dense: with first 1 and present {true, false, true} the
    // columns get slot 1, no slot, then slot 2.
    int field = m_field++;
    if (m_present && (size_t(field) >= m_present->size() || !(*m_present)[size_t(field)]))
        return false;
    slot = m_next++;
    return true;
}

void FieldExchange::Date(const char* name, double& value) {
    Double(name, value);
}

void FieldExchange::Double(const char* name, double& value) {
    int slot = 0;
    if (!Next(name, slot))
        return;
    switch (m_op) {
    case Load:
        value = sqlite3_column_double(m_stmt, slot);
        break;
    case Store:
        sqlite3_bind_double(m_stmt, slot, value);
        break;
    default:
        value = 0;
    }
}

void FieldExchange::Text(const char* name, QString& value, int maxLength) {
    Q_UNUSED(maxLength);
    int slot = 0;
    if (!Next(name, slot))
        return;
    switch (m_op) {
    case Load: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, slot));
        value = text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, slot)) : QString();
        break;
    }
    case Store: {
        QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because utf8 is freed
        // when this case ends.
        sqlite3_bind_text(m_stmt, slot, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        value.clear();
    }
}

// Whole numbers are stored as the engine's integers; `fromStored` turns what the engine holds
// into the member's type.
template <class T> void FieldExchange::Integer(const char* name, T& value, T (*fromStored)(qint64)) {
    int slot = 0;
    if (!Next(name, slot))
        return;
    switch (m_op) {
    case Load:
        value = fromStored(sqlite3_column_int64(m_stmt, slot));
        break;
    case Store:
        sqlite3_bind_int64(m_stmt, slot, qint64(value));
        break;
    default:
        value = T{};
    }
}

void FieldExchange::Short(const char* name, qint16& value) {
    // A value outside 16 bits cannot come from this program; it reads as 0 rather than wrapping.
    Integer<qint16>(name, value, [](qint64 v) { return v >= -32768 && v <= 32767 ? qint16(v) : qint16(0); });
}

void FieldExchange::Long(const char* name, qint32& value) {
    Integer<qint32>(name, value, [](qint64 v) { return qint32(v); });
}

void FieldExchange::Bool(const char* name, bool& value) {
    Integer<bool>(name, value, [](qint64 v) { return v != 0; });
}
