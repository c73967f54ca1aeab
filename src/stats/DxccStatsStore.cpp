/*
 * Keeps the two side files of an open logbook. The statistics file is created or checked in
 * LogbookOpening and moved one counter at a time by QsoCounted through UpdateEntityStats;
 * RecountAll and CountRows rebuild it from the rows. Every counter write that fails sets
 * m_writeFailed, and LogbookClosed reports it. The award-credit file opens lazily once
 * LogbookOpening has set m_logbookPath and is read and written one 16-byte record at a time
 * through the m_credit buffer. Both files go through BinarySideFile at computed byte positions.
 */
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

// The counter is four bytes, little-endian, at a byte position taken from StatsCounterPosition.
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

// Returns an empty array for a file of the wrong length as well as for a failed read, so callers
// see one "unusable" answer.
QByteArray DxccStatsStore::StatsFileContents() const {
    if (m_statsFile.Size() != kStatsFileSize)
        return {};
    QByteArray bytes(int(kStatsFileSize), '\0');
    return m_statsFile.Read(0, bytes.data(), bytes.size()) ? bytes : QByteArray();
}

bool DxccStatsStore::ReadEntityStats(int entity) {
    // The buffer is cleared first, so a rejected or unreadable entity leaves all zeros rather than
    // the previous entity's counts.
    m_stats = EntityStats{};
    if (entity < 0 || entity >= kStatsEntityCount)
        return false;
    char bytes[kStatsRecordSize];
    // Entity 330 starts at byte 330 * 800 = 264,000.
    if (!m_statsFile.Read(qint64(entity) * kStatsRecordSize, bytes, kStatsRecordSize))
        return false;
    for (int i = 0; i < kStatsCounterCount; ++i)
        m_stats.counters[size_t(i)] = qFromLittleEndian<qint32>(bytes + i * 4);
    return true;
}

// Read-modify-write of one worked counter, plus the confirmed one when a QSL is received, on the
// entity row and on its aggregate row if it has one. For mode 2, band 3 on row 330: cell 25,
// worked at (330 * 200 + 25) * 4 = 264,100, confirmed 400 bytes further at 264,500. A delta of -1
// undoes a QSO's earlier +1.
void DxccStatsStore::UpdateEntityStats(int delta, int entity, int mode, int band, int qslReceived) {
    // Values outside the file's layout would land in another entity's record.
    if (entity < 0 || entity >= kStatsEntityCount || mode < 0 || mode >= kStatsModeCount || band < 0 ||
        band >= kStatsBandCount)
        return;
    const int cell = EntityStats::Cell(mode, band);
    const int aggregate = StatsAggregateRow(entity);
    // A failed write is not retried; it is only remembered so that closing the logbook reports the
    // file as out of step.
    auto add = [&](qint64 position) {
        if (!WriteStatsCounter(position, ReadStatsCounter(position) + delta))
            m_writeFailed = true;
    };
    add(StatsCounterPosition(entity, cell));
    if (aggregate >= 0)
        add(StatsCounterPosition(aggregate, cell));
    if (qslReceived == 0)
        return;
    add(StatsCounterPosition(entity, cell, true));
    if (aggregate >= 0)
        add(StatsCounterPosition(aggregate, cell, true));
}

// Opens or creates the statistics file with zero-filled 800-byte records for every entity row. The
// open fails with a message built from the file layer's reason. m_writeFailed is reset because a
// new session starts clean.
bool DxccStatsStore::LogbookOpening(const QString& logbookPath, QString* error, bool* countersUnknown) {
    const QString path = StatsFilePath(logbookPath);
    QString reason;
    bool made = false;
    m_writeFailed = false;
    if (!m_statsFile.Open(path, QByteArray(kStatsRecordSize, '\0'), kStatsEntityCount, &reason, &made)) {
        *error = QStringLiteral("The statistics file cannot be used: %1.").arg(reason);
        return false;
    }
    // A file made anew, or one of another length, does not hold the logbook's counts.
    *countersUnknown = made || m_statsFile.Size() != kStatsFileSize;
    // Kept only so that OpenCreditFile can find the sibling credit file later.
    m_logbookPath = logbookPath;
    return true;
}

// Returns true when no statistics file was open. Otherwise it returns true only when the close
// succeeded and every counter write since opening succeeded. The credit file is closed along with
// the logbook either way.
bool DxccStatsStore::LogbookClosed() {
    const bool open = m_statsFile.IsOpen();
    const bool synced = m_statsFile.Close();
    m_creditFile.Close();
    m_logbookPath.clear();
    const bool written = !open || (synced && !m_writeFailed);
    m_writeFailed = false;
    return written;
}

// QSOs on a band that BandIndexOf cannot place are not counted at all. Entity, mode and band
// ranges are checked again in UpdateEntityStats.
void DxccStatsStore::QsoCounted(int delta, const QsoRecord& qso) {
    const int band = BandIndexOf(qso.Band);
    if (band >= 0)
        UpdateEntityStats(delta, qso.Comboland, qso.Mode, band, qso.Qslrcvd);
}

bool DxccStatsStore::CountRows(DaoDatabase& db, DaoTableDef& logbook, std::vector<qint32>* counters,
                               QString* error, ProgressReporter* progress) {
    // Sized 457 * 200 = 91,400 counters, in the same order as the file, so the vector can be
    // written out as the file image.
    counters->assign(size_t(kStatsEntityCount) * kStatsCounterCount, 0);
    CStatsDbSet set(&db);
    if (!set.Open(&logbook)) {
        *error = set.LastError();
        return false;
    }
    // The walk is in the table's own order from its first row, so its position is a plain count.
    const qint64 total = qMax<qint64>(1, set.GetRecordCount());
    qint64 walked = 0;
    int shown = -1;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext(), ++walked) {
        const int percent = int(walked * 100 / total);
        // The progress bar is only touched when the whole percentage changes, not once per row.
        if (progress && percent != shown) {
            progress->SetProgress(percent);
            shown = percent;
        }
        const int band = BandIndexOf(set.m_Band);
        const int entity = set.m_Comboland;
        const int mode = set.m_Mode;
        // A row whose band, entity or mode falls outside the layout is skipped rather than written
        // into another record.
        if (band < 0 || entity < 0 || entity >= kStatsEntityCount || mode < 0 || mode >= kStatsModeCount)
            continue;
        const int cell = EntityStats::Cell(mode, band);
        const int aggregate = StatsAggregateRow(entity);
        // Each QSO is counted on its own row and, for a state or province, again on the country
        // row; a negative aggregate means there is no second row.
        for (int row : {entity, aggregate}) {
            if (row < 0)
                continue;
            (*counters)[size_t(row) * kStatsCounterCount + size_t(cell)] += 1;
            if (set.m_Qslrcvd != 0)
                (*counters)[size_t(row) * kStatsCounterCount + size_t(cell + kStatsConfirmedOffset)] += 1;
        }
    }
    // A walk stopped by an unreadable page has not seen every row: its counts are not the logbook's.
    if (set.Failed()) {
        *error = set.LastError();
        return false;
    }
    return true;
}

bool DxccStatsStore::RecountAll(DaoDatabase& db, DaoTableDef& logbook, QString* error) {
    QString reason;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Recounting needs both the database and the locked statistics file from LogbookOpening.
    if (!db.IsOpen() || !m_statsFile.IsOpen())
        return fail(QStringLiteral("the logbook is not open"));
    CStatsDbSet probe(&db);
    // A separate probe only decides whether to show the progress bar: an empty logbook is
    // recounted without one.
    const bool empty = probe.Open(&logbook) && probe.IsBOF() && probe.IsEOF() && !probe.Failed();
    probe.Close();
    NullProgress none;
    // Falls back to a do-nothing reporter, so the calls below need no null checks.
    ProgressReporter& progress = m_progress ? *m_progress : none;
    QString oldText;
    if (!empty) {
        progress.CreateStatusProgress(100);
        // The previous status text is kept so that it can be put back after the walk.
        oldText = progress.SetStatusText(QStringLiteral("Rebuild Country file"));
    }
    // Counted in memory and written whole once, only when every row was read.
    std::vector<qint32> counters;
    bool ok = CountRows(db, logbook, &counters, &reason, &progress);
    if (ok) {
        // 91,400 counters * 4 bytes = 365,600 bytes, the full file length.
        QByteArray bytes(int(kStatsFileSize), '\0');
        for (size_t i = 0; i < counters.size(); ++i)
            qToLittleEndian(counters[i], bytes.data() + i * 4);
        ok = m_statsFile.WriteAll(bytes, &reason);
        // The file is whole and in step again: earlier failed writes no longer matter.
        if (ok)
            m_writeFailed = false;
    }
    if (!empty) {
        progress.DestroyStatusProgress();
        progress.SetStatusText(oldText);
    }
    if (!ok) {
        // Whatever the file held before stays; the next clean close keeps the open mark.
        m_writeFailed = true;
        return fail(reason);
    }
    return true;
}

// Returns true at once if the file is already open. It fails before LogbookOpening has run,
// because the credit file's path is derived from the logbook's.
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
    // For example, a 7,280-byte file gets 16 blanks, one missing record.
    if (size > 0 && size < kCreditFileSize) {
        const QByteArray blanks(int(kCreditFileSize - size), ' ');
        if (!m_creditFile.Write(size, blanks.constData(), blanks.size())) {
            m_creditFile.Close();
            return false;
        }
    }
    return true;
}

// Row numbers are 1-based, so row 1 is at byte 0 and row 456 at byte 7,280. The buffer is blanked
// first, so a failed read shows no credits.
bool DxccStatsStore::ReadCredit(int row) {
    m_credit = CreditRecord{};
    if (row < 1 || row > kCreditRecordCount)
        return false;
    return m_creditFile.Read(qint64(row - 1) * kCreditRecordSize, m_credit.flags.data(), kCreditRecordSize);
}

// Writes whatever the caller last placed in CreditBuffer(), so a caller must read or fill the
// buffer first.
bool DxccStatsStore::WriteCredit(int row) {
    if (row < 1 || row > kCreditRecordCount)
        return false;
    return m_creditFile.Write(qint64(row - 1) * kCreditRecordSize, m_credit.flags.data(), kCreditRecordSize);
}

void DxccStatsStore::CloseCreditFile() {
    m_creditFile.Close();
}

// Each line starts as 21 characters, a space and a tab repeated ten times and a final space, so
// band b's letter goes at position 2 * b and the columns stay tab-separated. Entity 0 is never
// read. Confirmation is looked at only where the worked counter is positive.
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
