#pragma once
#include "logdb/QsoChangeListener.h"
#include "stats/BinarySideFile.h"
#include "stats/CreditRecord.h"
#include "stats/EntityStats.h"

#include <QString>
#include <QStringList>
#include <vector>

class ProgressReporter;

// The statistics kept beside a logbook: the per-entity counters of "NAME.cty", locked for as
// long as the logbook is open and moved with every QSO change, and the award credits of
// "NAME.dxc", open while the award list is.
class DxccStatsStore : public QsoChangeListener {
public:
    explicit DxccStatsStore(ProgressReporter* progress) : m_progress(progress) {}
    DxccStatsStore(const DxccStatsStore&) = delete;
    DxccStatsStore& operator=(const DxccStatsStore&) = delete;

    // Statistics file.
    qint32 ReadStatsCounter(qint64 position) const;
    bool WriteStatsCounter(qint64 position, qint32 value);
    bool ReadEntityStats(int entity);
    const EntityStats& EntityStatsBuffer() const { return m_stats; }
    void UpdateEntityStats(int delta, int entity, int mode, int band, int qslReceived);
    qint64 StatsFileSize() const { return m_statsFile.Size(); }
    // The whole statistics file as it is now (empty when it is not 365,600 bytes long).
    QByteArray StatsFileContents() const;

    // Award-credit file, open while the award list is.
    bool OpenCreditFile();
    bool ReadCredit(int row);
    bool WriteCredit(int row);
    void CloseCreditFile();
    bool CreditFileOpen() const { return m_creditFile.IsOpen(); }
    CreditRecord& CreditBuffer() { return m_credit; }

    static int BandIndexOf(const QString& band);

    // The status-bar progress bar and message pane of the logbook's long walks (may be null).
    ProgressReporter* Progress() const { return m_progress; }

    // The nine worked/confirmed lines of an entity (one per mode, "W"/"C" per band); returns
    // the sum of its worked counters.
    int WorkedStatusLines(int entity, QStringList* lines);

    // QsoChangeListener: the counters follow the logbook's rows.
    bool LogbookOpening(const QString& logbookPath, QString* error, bool* countersUnknown) override;
    bool LogbookClosed() override;
    void QsoCounted(int delta, const QsoRecord& qso) override;
    // Counts every row of the logbook again, in memory, and writes the file whole once. A walk
    // that cannot read every row leaves the file as it was.
    bool RecountAll(DaoDatabase& db, DaoTableDef& logbook, QString* error = nullptr) override;

    // The counters a recount of the logbook's rows gives (kStatsEntityCount records of
    // kStatsCounterCount each), without the progress bar. False with the engine's description
    // when the rows cannot all be read.
    static bool CountRows(DaoDatabase& db, DaoTableDef& logbook, std::vector<qint32>* counters,
                          QString* error, ProgressReporter* progress = nullptr);

private:
    ProgressReporter* m_progress;
    QString m_logbookPath;
    BinarySideFile m_statsFile;
    BinarySideFile m_creditFile;
    EntityStats m_stats;
    CreditRecord m_credit;
    bool m_writeFailed = false; // a counter could not be written since the logbook was opened
};
