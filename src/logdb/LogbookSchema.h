#pragma once
#include "logdb/DbFieldInfo.h"

#include <QString>
#include <vector>

class DaoTableDef;
class UserFeedback;

// The schema version this program writes and expects in [setup].[Version].
inline constexpr int kLogbookVersion = 10;

// The 20 fields of table logbook in column order (name, type, size, zero length allowed).
const std::vector<DbFieldInfo>& LogbookFields();
// The index definitions of table logbook: "CallIdx", "LandIdx", "QslSentIdx", "DateIdx".
DbIndexInfo LogbookIndex(const QString& name);
const QStringList& LogbookIndexNames();

// Builds a new logbook file at a path that does not exist yet: the file, table setup, table
// logbook with its 20 fields, the four indexes, then closes it. Stops at the first failing step,
// whose message has been shown, and then removes what it had built.
bool BuildLogbookFile(const QString& path, UserFeedback* feedback);
// Creates the four indexes in order; the first that fails stops the rest.
bool CreateLogbookIndexes(DaoTableDef& logbook, UserFeedback* feedback);
