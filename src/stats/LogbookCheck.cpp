/*
 * Checks a logbook without changing it and can repair the open one. CheckLogbookFile opens a file
 * unchanged and reads its statistics file directly, while CheckOpenLogbook takes both from the
 * open document. Both pass through CheckDatabase, which runs the engine's integrity check, the
 * schema and index comparison, and a recount of the rows against the stored counters, filling the
 * result's lists. Lines formats those lists as category-tab-text lines, and RepairOpenLogbook uses
 * them to decide which rebuilds to run.
 */
#include "stats/LogbookCheck.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "common/UserFeedback.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/DbEngine.h"
#include "logdb/LogbookFile.h"
#include "logdb/LogbookOpenMark.h"
#include "logdb/LogbookSchema.h"
#include "logdb/LogbookSchemaCheck.h"
#include "stats/CDreloDoc.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <sqlite3.h>

namespace {

// Differences listed one by one before the rest is only counted.
constexpr int kListedDifferences = 10;
// Lines asked of the engine's integrity check.
constexpr int kIntegrityLines = 50;

void CheckIntegrity(DaoDatabase& db, LogbookCheckResult& r) {
    // The engine reports "ok" as its only line when it finds nothing; otherwise it gives up to 50
    // problem lines.
    SqliteStatement check(db.Handle(), "PRAGMA integrity_check(" + QByteArray::number(kIntegrityLines) + ")");
    if (!check.IsValid()) {
        r.integrity << check.PrepareError();
        return;
    }
    int rc;
    while ((rc = check.Step()) == SQLITE_ROW) {
        const QString line = check.ColumnText(0);
        if (line != QLatin1String("ok"))
            r.integrity << line;
    }
    // Any step result other than done is an error partway through the check, and it is reported
    // with the others.
    if (rc != SQLITE_DONE)
        r.integrity << db.LastError();
}

void CheckSchema(DaoDatabase& db, LogbookCheckResult& r) {
    r.fields << LogbookFieldDifferences(db);
    QStringList what;
    WrongLogbookIndexes(db, &what);
    r.indexes << what;
    SqliteStatement version(db.Handle(), "SELECT Version FROM setup LIMIT 1");
    // An older version is only a note, not a fault, since opening the logbook converts it.
    if (version.IsValid() && version.Step() == SQLITE_ROW && version.ColumnInt(0) < kLogbookVersion)
        r.notes << QStringLiteral("schema version %1: opening the logbook converts it to %2")
                       .arg(version.ColumnInt(0))
                       .arg(kLogbookVersion);
}

// Counter 125 is confirmed, cell 25, so mode 2 and band 3. Cells 99 and above, that is counters 99
// and 199, are named as unused.
QString CounterText(int entity, int counter) {
    const bool confirmed = counter >= kStatsConfirmedOffset;
    const int cell = confirmed ? counter - kStatsConfirmedOffset : counter;
    const QString what =
        cell >= kStatsModeCount * kStatsBandCount
            ? QStringLiteral("unused counter %1").arg(counter)
            : QStringLiteral("%1 %2 %3 m")
                  .arg(confirmed ? QStringLiteral("confirmed") : QStringLiteral("worked"),
                       ModeName(cell / kStatsBandCount), BandTexts().at(cell % kStatsBandCount));
    return QStringLiteral("entity %1 %2, %3").arg(entity).arg(EntityName(entity).trimmed(), what);
}

// The statistics file (its size, -1 when it is missing, and its contents) against a recount of
// the rows.
void CheckStatistics(DaoDatabase& db, const QString& statsPath, qint64 size, const QByteArray& contents,
                     LogbookCheckResult& r) {
    DaoTableDef logbook;
    if (!logbook.Open(&db, QStringLiteral("logbook")))
        return; // reported with the tables
    std::vector<qint32> counted;
    QString error;
    // The recount comes before the size checks, so rows that cannot all be read are reported as an
    // integrity fault even when the statistics file is missing.
    if (!DxccStatsStore::CountRows(db, logbook, &counted, &error)) {
        r.integrity << QStringLiteral("the rows cannot all be read: %1").arg(error);
        return;
    }
    if (size < 0) {
        r.statistics << QStringLiteral("the statistics file %1 is missing").arg(statsPath);
        return;
    }
    // Both values are checked because the contents are read only when the size is right.
    if (size != kStatsFileSize || contents.size() != kStatsFileSize) {
        r.statistics << QStringLiteral("the statistics file %1 is %2 bytes long instead of %3")
                            .arg(statsPath)
                            .arg(size)
                            .arg(kStatsFileSize);
        return;
    }
    int differences = 0;
    QList<int> entities;
    // Counters are compared in file order; counter i belongs to entity i / 200 and is counter i %
    // 200 within its record.
    for (size_t i = 0; i < counted.size(); ++i) {
        const qint32 stored = qFromLittleEndian<qint32>(contents.constData() + i * 4);
        if (stored == counted[i])
            continue;
        const int entity = int(i / kStatsCounterCount);
        if (!entities.contains(entity))
            entities << entity;
        if (++differences <= kListedDifferences)
            r.statistics << QStringLiteral("%1: %2 in the file, %3 counted from the rows")
                                .arg(CounterText(entity, int(i % kStatsCounterCount)))
                                .arg(stored)
                                .arg(counted[i]);
    }
    // The summary line appears only when more than 10 differ, and it counts distinct entities as
    // well as counters.
    if (differences > kListedDifferences)
        r.statistics << QStringLiteral("%1 counters of %2 entities differ from a recount of the rows in all")
                            .arg(differences)
                            .arg(entities.size());
}

void CheckDatabase(DaoDatabase& db, const QString& statsPath, qint64 statsSize,
                   const QByteArray& statsContents, LogbookCheckResult& r) {
    CheckIntegrity(db, r);
    CheckSchema(db, r);
    CheckStatistics(db, statsPath, statsSize, statsContents, r);
}

// Collects what the engine operations would show, to report it in the result.
class CollectingFeedback : public UserFeedback {
public:
    // Every question from the engine is answered with false, and messages are kept for the result.
    void ShowMessage(const QString& text) override { messages << text; }
    bool AskOkCancel(const QString&) override { return false; }
    bool AskYesNo(const QString&) override { return false; }
    QStringList messages;
};

} // namespace

QStringList LogbookCheckResult::Lines() const {
    QStringList out;
    for (const QString& line : integrity)
        out << QStringLiteral("integrity\t") + line;
    for (const QString& line : fields)
        out << QStringLiteral("schema\t") + line;
    for (const QString& line : indexes)
        out << QStringLiteral("index\t") + line;
    for (const QString& line : statistics)
        out << QStringLiteral("statistics\t") + line;
    for (const QString& line : notes)
        out << QStringLiteral("note\t") + line;
    // A failure overrides the fault count: nothing was checked at all.
    if (!failure.isEmpty())
        out << QStringLiteral("result\tnot checked: ") + failure;
    else if (Faults() == 0)
        out << QStringLiteral("result\tok");
    else
        out << QStringLiteral("result\t%1 fault%2").arg(Faults()).arg(Faults() == 1 ? "" : "s");
    return out;
}

LogbookCheckResult CheckLogbookFile(const QString& path) {
    LogbookCheckResult r;
    if (!QFileInfo(path).isFile()) {
        r.failure = QStringLiteral("%1 cannot be found").arg(path);
        return r;
    }
    DaoDatabase db;
    CollectingFeedback feedback;
    // Failure text is whatever the open operation showed, joined into one line.
    if (!OpenDatabaseFileUnchanged(db, path, true, &feedback)) {
        r.failure = feedback.messages.join(QLatin1Char(' '));
        return r;
    }
    bool crashed = false;
    if (ReadOpenMark(db, &crashed) && crashed)
        r.notes << QStringLiteral("the logbook is open elsewhere, or was not closed cleanly: its statistics "
                                  "are counted again when it is next opened");
    const QString statsPath = StatsFilePath(path);
    QFile stats(statsPath);
    // The size stays -1 when the statistics file is missing or cannot be opened, which
    // CheckStatistics reports as missing.
    qint64 size = -1;
    QByteArray contents;
    if (QFileInfo(statsPath).isFile() && stats.open(QIODevice::ReadOnly)) {
        size = stats.size();
        if (size == kStatsFileSize)
            contents = stats.readAll();
    }
    CheckDatabase(db, statsPath, size, contents, r);
    return r;
}

LogbookCheckResult CheckOpenLogbook(CDreloDoc& doc) {
    LogbookCheckResult r;
    if (!doc.IsOpen()) {
        r.failure = QStringLiteral("no logbook is open");
        return r;
    }
    // The contents come back empty when the length is wrong, which CheckStatistics reports with
    // the size.
    const QByteArray contents = doc.StatsFileContents();
    CheckDatabase(doc.Database(), StatsFilePath(doc.PathName()), doc.StatsFileSize(), contents, r);
    return r;
}

bool RepairOpenLogbook(CDreloDoc& doc, const LogbookCheckResult& found, QString* error) {
    // Integrity faults take precedence, and RemakeIndexes is not also run.
    if (!found.integrity.isEmpty()) {
        // Damage the engine finds in indexes goes when they are made again from the rows.
        if (!doc.RebuildIndexesFromRows(error))
            return false;
    } else if (!found.indexes.isEmpty()) {
        CollectingFeedback feedback;
        if (!doc.RemakeIndexes(LogbookIndexNames(), &feedback)) {
            *error = feedback.messages.join(QLatin1Char(' '));
            return false;
        }
    }
    // The statistics are also rebuilt after an integrity fault, because an unreadable walk is
    // reported under integrity and the counters were then never compared.
    if (!found.statistics.isEmpty() || !found.integrity.isEmpty())
        return doc.RebuildDxccStats(error);
    return true;
}
