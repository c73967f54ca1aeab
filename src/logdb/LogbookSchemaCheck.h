#pragma once
#include <QString>
#include <QStringList>

class DaoDatabase;
class DaoTableDef;
class UserFeedback;

// The tables, fields and indexes of a database file compared with those of a logbook. Each
// function only reads, so a file can be looked at before anything is written to it.

// Why the file cannot be opened as a logbook: no table setup with a whole-number field Version;
// for schema `version`, a field of table logbook missing or of another type ([Iota] belongs to
// version 9 on). Empty when it can be opened.
QString SetupFieldFault(DaoDatabase& db);
QString LogbookFieldFault(DaoDatabase& db, int version);

// Every way the two tables differ from their definition: fields missing, of another type or
// size, out of order, or not in the definition.
QStringList LogbookFieldDifferences(DaoDatabase& db);

// The indexes of table logbook that are missing or differ from their definition (fields, order,
// direction, ignore-nulls, uniqueness), in their creation order; `what` gets one line for each.
QStringList WrongLogbookIndexes(DaoDatabase& db, QStringList* what = nullptr);

// Makes the named indexes of table logbook again, dropping a differing one first, all in one
// transaction: on any failure the indexes stay as they were (the engine's message has been shown).
bool RemakeLogbookIndexes(DaoTableDef& logbook, const QStringList& names, UserFeedback* feedback);
