/*
 * Reads a contest log line by line and adds each parsed QSO to the logbook inside one database
 * transaction, taking name and address from a callbook and a QSL-manager source. Each raw line is
 * decoded as UTF-8 when it is valid UTF-8, else as Windows-1252, and is then passed to
 * ParseContestLine. The running mode is kept in one variable across lines. The entity resolved
 * from the call may be replaced by the callbook's answer, and manager texts that are not empty
 * override the callbook's. A failed write or a read error rolls back the whole file, recounts the
 * statistics and moves the record set to its first row; otherwise the transaction commits.
 */
#include "interchange/ContestLogImport.h"

#include "callbook/CallbookLookup.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "common/LineReader.h"
#include "common/ProgressReporter.h"
#include "interchange/TextEncoding.h"
#include "logdb/OleDate.h"
#include "logging/EntryFields.h"
#include "logging/QslManagerSource.h"
#include "stats/CDreloDoc.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Strips trailing whitespace of any kind (isSpace) and leaves leading blanks alone; an all-blank
// text gives an empty one.
QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// The QSO as it is written: every text cut to its column.
QsoRecord MakeRecord(const ContestQso& line, const ContestImportOptions& options, int entity,
                     const CallbookFill& address) {
    QsoRecord q;
    // A QSO whose date did not parse is still written, with date 0.0; the caller counts it in
    // badDates.
    q.Date = line.when.isValid() ? OleDateFromDateTime(line.when) : 0.0;
    q.Call = line.call.left(FieldWidth::kCall);
    q.Name = address.name.left(FieldWidth::kName);
    q.Qth = address.qth.left(FieldWidth::kQth);
    q.Address1 = address.address1.left(FieldWidth::kAddress);
    q.Address2 = address.address2.left(FieldWidth::kAddress);
    q.Remarks = options.remarks.left(FieldWidth::kRemarks);
    q.Band = line.band.left(FieldWidth::kBand);
    q.Cqzone = EntityCqZoneText(entity);
    q.Freq = line.freq.left(FieldWidth::kFreq);
    q.Power = options.power.left(FieldWidth::kPower);
    q.Qslmgr = address.qslMgr.left(FieldWidth::kQslMgr);
    q.Qslrcvd = 0;
    // qBound keeps the mark in 0..3, so 7 is stored as 3 and -1 as 0.
    q.Qslsent = qint16(qBound(0, options.qslSent, 3));
    q.Mode = qint16(line.mode);
    q.Rcvd = line.rcvd.left(FieldWidth::kRcvd);
    q.Sent = line.sent.left(FieldWidth::kSent);
    q.Comboland = qint16(entity);
    return q;
}

} // namespace

QString ContestImportResult::SummaryText() const {
    QString text = QStringLiteral("%1 qso's added").arg(added);
    if (badDates > 0)
        text += QStringLiteral("\n%1 qso's with a date that could not be read (logged without date)")
                    .arg(badDates);
    if (skipped > 0)
        text += QStringLiteral("\n%1 lines skipped").arg(skipped);
    if (longLines > 0)
        text += QStringLiteral("\n%1 lines too long to be read").arg(longLines);
    return text;
}

ContestImportResult ImportContestLog(CDreloDoc& doc, const QString& path, const ContestImportOptions& options,
                                     CallbookLookup* callbook, QslManagerSource* managers,
                                     ProgressReporter* progress,
                                     const std::function<void(const QString& call, int qsoNo)>& onQso) {
    ContestImportResult result;
    QFile file(path);
    // Each of these failures returns the default status CannotOpen with every counter at zero,
    // before any progress bar exists.
    if (!doc.IsOpen() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return result;
    if (file.size() > kMaxContestLogBytes) {
        result.status = ContestImportResult::TooLarge;
        return result;
    }
    result.status = ContestImportResult::Imported;

    NullProgress none;
    ProgressReporter& bar = progress ? *progress : none;
    bar.CreateStatusProgress(100);
    // The floor of 1 keeps the percentage division below from dividing by zero on an empty file.
    const qint64 size = qMax(qint64(file.size()), qint64(1));
    int shown = -1;

    DaoDatabase& db = doc.Database();
    db.BeginTrans();
    LineReader reader(&file);
    QByteArrayView bytes;
    // Shared by every line of the file, so a line that names no known mode keeps the mode of the
    // line before; it starts at 0.
    int mode = 0;
    ContestQso line;
    while (reader.Next(&bytes)) {
        // Percent of bytes consumed: position 512 of a 2048-byte file gives 512*100/2048 = 25.
        // SetProgress runs only when that value changes.
        const int percent = int(qBound(qint64(0), reader.Position() * 100 / size, qint64(100)));
        if (percent != shown) {
            bar.SetProgress(percent);
            shown = percent;
        }
        const QString text =
            DecodeText(bytes, IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        if (!ParseContestLine(options.type, text, &mode, &line)) {
            ++result.skipped;
            continue;
        }
        int entity = ResolveEntity(line.call);
        // Counted before the write, so onQso sees the number this QSO gets; a rollback resets it
        // to zero.
        ++result.added;
        if (onQso)
            onQso(line.call, result.added);
        if (!line.when.isValid())
            ++result.badDates;

        CallbookFill address;
        address.entity = entity;
        // address.entity is seeded with the resolved entity, so the value read back after the
        // lookup is the resolved one unless Lookup changes it.
        if (callbook && callbook->Enabled())
            callbook->Lookup(line.call, &address, false);
        entity = address.entity;
        QslManagerEntry manager;
        // qslMgr is always taken from the manager entry, trimmed on the right; the other manager
        // texts replace the callbook's only when they are not empty.
        if (managers && managers->LookupQslManager(line.call, &manager)) {
            address.qslMgr = TrimmedRight(manager.qslMgr);
            const std::pair<QString*, const QString*> texts[] = {{&address.name, &manager.name},
                                                                 {&address.address1, &manager.address1},
                                                                 {&address.address2, &manager.address2},
                                                                 {&address.qth, &manager.qth}};
            for (const auto& [field, value] : texts)
                if (!value->isEmpty())
                    *field = *value;
        }
        if (!doc.AddOrUpdateQso(true, MakeRecord(line, options, entity, address))) {
            result.status = ContestImportResult::DatabaseFailed;
            break;
        }
    }
    result.longLines = reader.LongLines();
    // The check runs only while the status is still Imported, so ReadFailed never hides an earlier
    // DatabaseFailed.
    if (result.status == ContestImportResult::Imported && reader.Failed())
        result.status = ContestImportResult::ReadFailed;
    if (result.status == ContestImportResult::Imported) {
        db.CommitTrans();
    } else {
        // Nothing of the file stays; the counters follow the rows again.
        db.Rollback();
        result.added = 0;
        // The counters were raised while the rows were added, so they are rebuilt from the rows
        // that remain.
        doc.RebuildDxccStats();
        doc.QsoSet()->MoveFirst();
    }
    bar.DestroyStatusProgress();
    return result;
}
