#pragma once
#include <QString>

class DaoDatabase;
class DaoTableDef;
struct QsoRecord;

// What the logbook document tells the statistics kept beside the logbook. It is told after a
// change has been written, so a failed write never moves a count.
class QsoChangeListener {
public:
    virtual ~QsoChangeListener() = default;
    // The logbook at path is being opened. False when the side files cannot be opened; error
    // then says why (no message has been shown). countersUnknown is set when the counters cannot
    // be trusted as they are (a statistics file made anew or of the wrong length).
    virtual bool LogbookOpening(const QString& logbookPath, QString* error, bool* countersUnknown) = 0;
    // The logbook is closing. False when some counter could not be written while it was open, so
    // the file may lag behind the rows.
    virtual bool LogbookClosed() = 0;
    // A QSO was written (delta +1) or removed or overwritten (delta -1).
    virtual void QsoCounted(int delta, const QsoRecord& qso) = 0;
    // Count every row again (after a conversion, a crash, or on request). False, with the counters
    // left as they were, when the rows could not all be read or the file could not be written;
    // error then says why.
    virtual bool RecountAll(DaoDatabase& db, DaoTableDef& logbook, QString* error = nullptr) = 0;
};
