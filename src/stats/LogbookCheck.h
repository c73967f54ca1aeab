#pragma once
#include <QString>
#include <QStringList>

class CDreloDoc;
class DaoDatabase;

// What a look at a logbook found: the engine's integrity check of the file, its tables and fields
// and its four indexes against their definition, and its statistics file against a recount of the
// rows. Each list holds one line per finding.
struct LogbookCheckResult {
    QStringList integrity;  // damage the engine found in the file
    QStringList fields;     // tables and fields that differ from the definition
    QStringList indexes;    // indexes missing or different
    QStringList statistics; // the statistics file against a recount of the rows
    QStringList notes;      // what is no fault but worth knowing (an unclean close, an old version)
    QString failure;        // why the look could not be made or finished (no fault count then)

    int Faults() const { return int(integrity.size() + fields.size() + indexes.size() + statistics.size()); }
    bool Clean() const { return failure.isEmpty() && Faults() == 0; }
    // What a repair can mend without deleting rows: indexes made again (which also mends damage
    // to them), counters counted again.
    bool Repairable() const { return failure.isEmpty() && fields.isEmpty() && Faults() > 0; }
    // Every finding as "kind<TAB>text" lines, ending with a summary line "result<TAB>...".
    QStringList Lines() const;
};

// Looks at a logbook file without opening it as a document and without writing to it (not even
// to put missing indexes back, as an open would): so it sees the file as it is.
LogbookCheckResult CheckLogbookFile(const QString& path);
// The same look at an open logbook, through its own connection and statistics file.
LogbookCheckResult CheckOpenLogbook(CDreloDoc& doc);
// Mends what a check found on an open logbook without deleting any row: makes the four indexes
// again when any of them is missing, different or damaged, and counts the statistics again when
// they differ. False, with error, when a step failed.
bool RepairOpenLogbook(CDreloDoc& doc, const LogbookCheckResult& found, QString* error);
