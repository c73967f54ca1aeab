#pragma once
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/DbFieldInfo.h"

#include <QStringList>

class UserFeedback;

// The database operations the program asks of its engine. Each shows its own message through
// the feedback (when one is given) and returns success.

// Locale of every logbook file: general sort order, Western code page.
inline constexpr char kDbLocale[] = ";LANGID=0x0409;CP=1252;COUNTRY=0";
// The engine format option of logbook files ("4.0").
inline constexpr int kDbVersion40 = 64;

// Opens an existing file shared, read-write. A missing file is reported only when reportMissing is
// set. requiredTables are checked before anything is written, so a file that is not what the
// caller expects is left untouched. The file is then set up for writing (write-ahead logging).
bool OpenDatabaseFile(DaoDatabase& db, const QString& path, bool reportMissing, UserFeedback* feedback,
                      const QStringList& requiredTables = {});
// The same without writing anything to the file: its schema can be looked at first, and a file
// that is only read stays as it was, byte for byte. ConfigureDatabaseForWriting finishes the open
// before the first write.
bool OpenDatabaseFileUnchanged(DaoDatabase& db, const QString& path, bool reportMissing,
                               UserFeedback* feedback, const QStringList& requiredTables = {});
bool ConfigureDatabaseForWriting(DaoDatabase& db);
// Creates a new file; fails when the path exists or cannot be written.
bool CreateDatabaseFile(DaoDatabase& db, const QString& path, int formatOption, UserFeedback* feedback);
void CloseDatabaseFile(DaoDatabase& db);

bool TableExists(DaoDatabase& db, const QString& name);
bool FieldExists(const DaoTableDef& table, const QString& name);
bool IndexExists(const DaoTableDef& table, const QString& name);

// Starts a table definition; it reaches the file with AppendTable.
bool CreateTable(DaoDatabase& db, DaoTableDef& table, const QString& name, UserFeedback* feedback);
bool AppendTable(DaoTableDef& table, UserFeedback* feedback);
bool CreateFieldChecked(DaoTableDef& table, const DbFieldInfo& field, UserFeedback* feedback);
bool CreateIndexChecked(DaoTableDef& table, const DbIndexInfo& index, UserFeedback* feedback);
// The statement that makes an index as CreateIndexChecked does; the file keeps it as the index's
// definition.
QByteArray IndexSql(const QString& tableName, const DbIndexInfo& index);
bool DeleteIndexChecked(DaoTableDef& table, const QString& name, UserFeedback* feedback);
