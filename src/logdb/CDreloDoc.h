#pragma once
#include "logdb/CDreloDbSet.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "stats/BinarySideFile.h"
#include "stats/CreditRecord.h"
#include "stats/EntityStats.h"

#include <QStringList>
#include <memory>

class UserFeedback;
class ProgressReporter;

// One open logbook: its database, the QSO record set over table logbook, the schema version and
// the statistics file, which stays locked for as long as the document is open. The four
// QSO-changing operations are the only way QSOs change, and they keep the per-entity counters
// of the statistics file in step with the rows.
class CDreloDoc {
public:
    CDreloDoc(UserFeedback* feedback, ProgressReporter* progress);
    ~CDreloDoc();
    CDreloDoc(const CDreloDoc&) = delete;
    CDreloDoc& operator=(const CDreloDoc&) = delete;

    // Lifecycle.
    bool OnOpenDocument(const QString& path);
    void CloseDocument();
    bool IsOpen() const { return m_qsos != nullptr; }
    const QString& PathName() const { return m_path; }
    int Version() const { return m_version; }
    // Why the last open failed when no message said it (a locked or read-only statistics
    // file); empty when a message was shown.
    const QString& LastError() const { return m_lastError; }

    DaoDatabase& Database() { return m_db; }
    DaoTableDef& LogbookTable() { return m_logbook; }
    CDreloDbSet* QsoSet() { return m_qsos.get(); }

    bool ConvertDatabase(int oldVersion);
    // Adds every QSO of a second logbook file, counting each in the statistics.
    bool AddDatabase(const QString& otherPath);
    bool MakeNewIndex();
    // Turns every QSO whose [Qslsent] is `value` (0 for "L", 3 for "D") into "Y".
    bool ResetMarkedToY(int value);

    // Statistics file.
    qint32 ReadStatsCounter(qint64 position) const;
    bool WriteStatsCounter(qint64 position, qint32 value);
    bool ReadEntityStats(int entity);
    const EntityStats& EntityStatsBuffer() const { return m_stats; }
    void UpdateEntityStats(int delta, int entity, int mode, int band, int qslReceived);
    bool RebuildDxccStats();
    qint64 StatsFileSize() const { return m_statsFile.Size(); }

    // Award-credit file, open while the award list is.
    bool OpenCreditFile();
    bool ReadCredit(int row);
    bool WriteCredit(int row);
    void CloseCreditFile();
    CreditRecord& CreditBuffer() { return m_credit; }

    static int BandIndexOf(const QString& band);

    // The QSO-changing operations. isNew false edits the current row.
    bool AddOrUpdateQso(bool isNew, const QsoRecord& qso);
    bool SetQslReceived(int value);
    bool SetQslSent(int value);
    bool DeleteCurrentQso();

    // The nine worked/confirmed lines of an entity (one per mode, "W"/"C" per band); returns
    // the sum of its worked counters.
    int WorkedStatusLines(int entity, QStringList* lines);

private:
    void CountQso(int delta, const QsoRecord& qso);
    bool OpenQsoSet(const QString& index);
    bool WalkForConversion(void (*shift)(qint16& comboland));
    void Report(const QString& text);
    bool ShowDbError(const QString& what, const QString& description);

    UserFeedback* m_feedback;
    ProgressReporter* m_progress;
    QString m_path;
    QString m_lastError;
    int m_version = 0;
    DaoDatabase m_db;
    DaoTableDef m_logbook;
    std::unique_ptr<CDreloDbSet> m_qsos;
    BinarySideFile m_statsFile;
    BinarySideFile m_creditFile;
    EntityStats m_stats;
    CreditRecord m_credit;
};
