/*
 * Writes the logbook's QSOs as ADIF through a QSaveFile, which replaces the target only on commit.
 * Afterwards it can mark an exported batch as sent, all in one transaction. Both functions walk
 * the QSO record set through an index they choose, and IndexKeeper restores the caller's index
 * when its scope ends. The export buffers records and counts rows to drive the progress bar, and
 * it cancels the save when a write or a read fails.
 */
#include "interchange/AdifExport.h"

#include "common/ProgressReporter.h"
#include "common/Version.h"
#include "interchange/AdifWriter.h"
#include "stats/CDreloDoc.h"

#include <QSaveFile>

namespace {

constexpr qsizetype kFlushBytes = 256 * 1024;

// Puts the record set's index back when the walk is over, whichever way it ends.
struct IndexKeeper {
    CDreloDbSet& set;
    QString index;
    // The index name is captured before any SetCurrentIndex call and is reapplied by the
    // destructor on every exit path.
    explicit IndexKeeper(CDreloDbSet& s) : set(s), index(s.GetCurrentIndex()) {}
    ~IndexKeeper() { set.SetCurrentIndex(index); }
};

} // namespace

QString AdifWithoutFrequencyText(int count) {
    return count == 1 ? QStringLiteral("1 QSO went out without its frequency (FREQ): the text logged as its "
                                       "frequency is not a number.")
                      : QStringLiteral("%1 QSOs went out without their frequency (FREQ): the text logged "
                                       "as their frequency is not a number.")
                            .arg(count);
}

AdifExportResult ExportAdif(CDreloDoc& doc, const QString& path, AdifSelection selection,
                            ProgressReporter* progress, const QDateTime& now) {
    AdifExportResult result;
    CDreloDbSet* set = doc.QsoSet();
    if (!set)
        return result;
    QSaveFile file(path);
    file.setDirectWriteFallback(true); // a writable file in a folder that is not
    if (!file.open(QIODevice::WriteOnly))
        return result;

    const long count = set->GetRecordCount();
    if (set->Failed()) {
        result.readError = set->LastError();
        return result;
    }
    // The header carries a record count only for a full export, because count is the size of the
    // whole logbook, not of a selection.
    QByteArray buffer = AdifWriter::Header(QString::fromLatin1(kDreloVersionText),
                                           selection == AdifSelection::All ? int(count) : -1, now);
    if (count <= 0) {
        result.emptyLogbook = true;
        result.ok = file.write(buffer) == buffer.size() && file.commit();
        return result;
    }

    NullProgress none;
    // Without a reporter, the calls go to a local NullProgress, so nothing below needs a null
    // check.
    ProgressReporter& bar = progress ? *progress : none;
    bar.CreateStatusProgress(100);
    const QString oldText = bar.SetStatusText(QStringLiteral("Reading all records"));
    bool written = true;
    {
        IndexKeeper keep(*set);
        const int mark = int(selection);
        double startPercent = 0;
        if (selection == AdifSelection::All) {
            set->SetCurrentIndex(QStringLiteral("DateIdx"));
            set->MoveFirst();
        } else {
            set->SetCurrentIndex(QStringLiteral("QslSentIdx"));
            // The seek's percent position becomes the bar's starting point for the selection.
            if (set->Seek(QStringLiteral(">="), {mark}))
                startPercent = set->GetPercentPosition();
        }
        // The percent position of each row, counted along instead of asked of the engine per row.
        int shown = -1;
        for (long row = 0; set->HasCurrent() && (selection == AdifSelection::All || set->m.Qslsent == mark);
             ++row, set->MoveNext()) {
            // For example, with 1000 records and a start at 0, row 250 shows 25%. A selection's
            // starting percent is added on top, and qBound keeps the sum within 0..100.
            const int percent = qBound(0, int(startPercent + 100.0 * double(row) / double(count)), 100);
            if (percent != shown) {
                bar.SetProgress(percent);
                shown = percent;
            }
            buffer += AdifWriter::Record(set->m);
            ++result.records;
            if (AdifWriter::LeavesOutFrequency(set->m))
                ++result.withoutFrequency;
            // Once the buffer reaches the flush size, it is written out and cleared. A failed
            // write stays recorded in written, while the walk goes on.
            if (buffer.size() >= kFlushBytes) {
                written = written && file.write(buffer) == buffer.size();
                buffer.clear();
            }
        }
        // A walk that stopped on an unreadable page is not the whole logbook.
        if (set->Failed())
            result.readError = set->LastError();
    }
    // The rest of the buffer is written only if every earlier write succeeded and the whole set
    // was read. Otherwise cancelWriting discards the save.
    written = written && result.readError.isEmpty() && file.write(buffer) == buffer.size();
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    bar.DestroyStatusProgress();
    bar.SetStatusText(oldText);
    result.ok = written;
    return result;
}

int MarkAdifSelectionSent(CDreloDoc& doc, AdifSelection selection, QString* readError) {
    CDreloDbSet* set = doc.QsoSet();
    if (!set || selection == AdifSelection::All)
        return 0;
    IndexKeeper keep(*set);
    set->SetCurrentIndex(QStringLiteral("QslSentIdx"));
    const int mark = int(selection);
    // A changed row leaves the run of its mark in this index, so each next one is found by a new
    // seek rather than by moving on (which would skip rows).
    const long limit = set->GetRecordCount();
    int changed = 0;
    // All changes share one transaction, so a failed update or a read failure rolls every one of
    // them back.
    doc.Database().BeginTrans();
    while (changed < limit && set->Seek(QStringLiteral("="), {mark})) {
        if (!doc.SetQslSent(2)) {
            doc.Database().Rollback();
            return -1;
        }
        ++changed;
    }
    if (set->Failed()) {
        if (readError)
            *readError = set->LastError();
        doc.Database().Rollback();
        return -1;
    }
    doc.Database().CommitTrans();
    return changed;
}
