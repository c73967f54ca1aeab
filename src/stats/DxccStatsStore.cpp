#include "stats/DxccStatsStore.h"

#include "callsign/Bands.h"
#include "common/ProgressReporter.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/LogbookFile.h"
#include "logdb/QsoRecord.h"
#include "stats/CStatsDbSet.h"

#include <QtEndian>
#include <vector>

int DxccStatsStore::BandIndexOf(const QString& band) {
    return ::BandIndexOf(band);
}

qint32 DxccStatsStore::ReadStatsCounter(qint64 position) const {
    char bytes[4];
    m_statsFile.Read(position, bytes, 4);
    return qFromLittleEndian<qint32>(bytes);
}

bool DxccStatsStore::WriteStatsCounter(qint64 position, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    return m_statsFile.Write(position, bytes, 4);
}

bool DxccStatsStore::ReadEntityStats(int entity) {
    m_stats = EntityStats{};
    if (entity < 0 || entity >= kStatsEntityCount)
        return false;
    char bytes[kStatsRecordSize];
    if (!m_statsFile.Read(qint64(entity) * kStatsRecordSize, bytes, kStatsRecordSize))
        return false;
    for (int i = 0; i < kStatsCounterCount; ++i)
        m_stats.counters[size_t(i)] = qFromLittleEndian<qint32>(bytes + i * 4);
    return true;
}

void DxccStatsStore::UpdateEntityStats(int delta, int entity, int mode, int band, int qslReceived) {
    // Values outside the file's layout would land in another entity's record.
    if (entity < 0 || entity >= kStatsEntityCount || mode < 0 || mode >= kStatsModeCount || band < 0 ||
        band >= kStatsBandCount)
        return;
    const int cell = EntityStats::Cell(mode, band);
    const int aggregate = StatsAggregateRow(entity);
    auto add = [&](qint64 position) { WriteStatsCounter(position, ReadStatsCounter(position) + delta); };
    add(StatsCounterPosition(entity, cell));
    if (aggregate >= 0)
        add(StatsCounterPosition(aggregate, cell));
    if (qslReceived == 0)
        return;
    add(StatsCounterPosition(entity, cell, true));
    if (aggregate >= 0)
        add(StatsCounterPosition(aggregate, cell, true));
}

bool DxccStatsStore::LogbookOpening(const QString& logbookPath, QString* error) {
    const QString path = StatsFilePath(logbookPath);
    if (!m_statsFile.Open(path, QByteArray(kStatsRecordSize, '\0'), kStatsEntityCount)) {
        *error =
            QStringLiteral("The statistics file %1 cannot be opened: it is read-only or in use by another "
                           "program or window.")
                .arg(path);
        return false;
    }
    m_logbookPath = logbookPath;
    return true;
}

void DxccStatsStore::LogbookClosed() {
    m_statsFile.Close();
    m_creditFile.Close();
    m_logbookPath.clear();
}

void DxccStatsStore::QsoCounted(int delta, const QsoRecord& qso) {
    const int band = BandIndexOf(qso.Band);
    if (band >= 0)
        UpdateEntityStats(delta, qso.Comboland, qso.Mode, band, qso.Qslrcvd);
}

bool DxccStatsStore::RecountAll(DaoDatabase& db, DaoTableDef& logbook) {
    if (!db.IsOpen() || !m_statsFile.IsOpen())
        return false;
    // Counted in memory and written whole once.
    std::vector<qint32> counters(size_t(kStatsEntityCount) * kStatsCounterCount, 0);
    CStatsDbSet set(&db);
    if (!set.Open(&logbook))
        return false;
    const bool empty = set.IsBOF() && set.IsEOF();
    NullProgress none;
    ProgressReporter& progress = m_progress ? *m_progress : none;
    QString oldText;
    if (!empty) {
        progress.CreateStatusProgress(100);
        oldText = progress.SetStatusText(QStringLiteral("Rebuild Country file"));
    }
    // The walk is in the table's own order from its first row, so its position is a plain count.
    const qint64 total = qMax<qint64>(1, set.GetRecordCount());
    qint64 walked = 0;
    int shown = -1;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext(), ++walked) {
        const int percent = int(walked * 100 / total);
        if (percent != shown) {
            progress.SetProgress(percent);
            shown = percent;
        }
        const int band = BandIndexOf(set.m_Band);
        const int entity = set.m_Comboland;
        const int mode = set.m_Mode;
        if (band < 0 || entity < 0 || entity >= kStatsEntityCount || mode < 0 || mode >= kStatsModeCount)
            continue;
        const int cell = EntityStats::Cell(mode, band);
        const int aggregate = StatsAggregateRow(entity);
        for (int row : {entity, aggregate}) {
            if (row < 0)
                continue;
            counters[size_t(row) * kStatsCounterCount + size_t(cell)] += 1;
            if (set.m_Qslrcvd != 0)
                counters[size_t(row) * kStatsCounterCount + size_t(cell + kStatsConfirmedOffset)] += 1;
        }
    }
    QByteArray bytes(int(kStatsFileSize), '\0');
    for (size_t i = 0; i < counters.size(); ++i)
        qToLittleEndian(counters[i], bytes.data() + i * 4);
    const bool written = m_statsFile.WriteAll(bytes);
    if (!empty) {
        progress.DestroyStatusProgress();
        progress.SetStatusText(oldText);
    }
    return written;
}

bool DxccStatsStore::OpenCreditFile() {
    if (m_creditFile.IsOpen())
        return true;
    if (m_logbookPath.isEmpty())
        return false;
    if (!m_creditFile.Open(CreditFilePath(m_logbookPath), QByteArray(kCreditRecordSize, ' '),
                           kCreditRecordCount))
        return false;
    // A file cut short (copied in part, an older program) gets blank records for the rows it
    // lacks, so every row reads and writes whole records; a longer file is left as it is.
    const qint64 size = m_creditFile.Size();
    if (size > 0 && size < kCreditFileSize) {
        const QByteArray blanks(int(kCreditFileSize - size), ' ');
        if (!m_creditFile.Write(size, blanks.constData(), blanks.size())) {
            m_creditFile.Close();
            return false;
        }
    }
    return true;
}

bool DxccStatsStore::ReadCredit(int row) {
    m_credit = CreditRecord{};
    if (row < 1 || row > kCreditRecordCount)
        return false;
    return m_creditFile.Read(qint64(row - 1) * kCreditRecordSize, m_credit.flags.data(), kCreditRecordSize);
}

bool DxccStatsStore::WriteCredit(int row) {
    if (row < 1 || row > kCreditRecordCount)
        return false;
    return m_creditFile.Write(qint64(row - 1) * kCreditRecordSize, m_credit.flags.data(), kCreditRecordSize);
}

void DxccStatsStore::CloseCreditFile() {
    m_creditFile.Close();
}

int DxccStatsStore::WorkedStatusLines(int entity, QStringList* lines) {
    const QString empty = QStringLiteral(" \t \t \t \t \t \t \t \t \t \t ");
    QStringList result(kStatsModeCount, empty);
    int worked = 0;
    if (entity >= 1 && ReadEntityStats(entity)) {
        for (int mode = 0; mode < kStatsModeCount; ++mode) {
            for (int band = 0; band < kStatsBandCount; ++band) {
                const qint32 w = m_stats.Worked(mode, band);
                if (w <= 0)
                    continue;
                worked += w;
                result[mode][2 * band] =
                    m_stats.Confirmed(mode, band) >= 1 ? QLatin1Char('C') : QLatin1Char('W');
            }
        }
    }
    if (lines)
        *lines = result;
    return worked;
}
