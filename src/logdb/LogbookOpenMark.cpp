#include "logdb/LogbookOpenMark.h"

#include "logdb/DaoDatabase.h"

#include <sqlite3.h>

namespace {

// One bit of the header's user version, whose low bits keep the format option the file was
// made with.
constexpr qint64 kOpenMarkBit = qint64(1) << 20;

bool ReadUserVersion(DaoDatabase& db, qint64* value) {
    SqliteStatement* stmt = db.Cached("PRAGMA user_version");
    if (!stmt)
        return false;
    const bool read = stmt->Step() == SQLITE_ROW;
    if (read)
        *value = stmt->ColumnInt(0);
    stmt->Reset();
    return read;
}

} // namespace

bool ReadOpenMark(DaoDatabase& db, bool* marked) {
    qint64 value = 0;
    if (!ReadUserVersion(db, &value))
        return false;
    *marked = (value & kOpenMarkBit) != 0;
    return true;
}

bool WriteOpenMark(DaoDatabase& db, bool marked) {
    qint64 value = 0;
    if (!ReadUserVersion(db, &value))
        return false;
    const qint64 wanted = marked ? value | kOpenMarkBit : value & ~kOpenMarkBit;
    return wanted == value || db.Exec("PRAGMA user_version=" + QByteArray::number(wanted));
}
