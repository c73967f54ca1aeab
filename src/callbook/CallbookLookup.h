#pragma once
#include "callbook/CallbookCache.h"
#include "callbook/CallbookMessages.h"
#include "callbook/CallbookRecord.h"
#include "callbook/CallbookSource.h"

#include <QString>

class ProgressReporter;
class UserFeedback;

// What a callbook lookup fills in: the QSO's name and address and its entity row (a U.S. state
// row may become the row of the state the callbook gives). Fields the callbook does not know
// keep their value.
struct CallbookFill {
    QString name;
    QString address1;
    QString address2;
    QString qth;
    QString qslMgr;
    int entity = 0;
};

// One callbook, as the setting "Callbook" selects it, in the folder "CallbookDrive". The
// callbook is checked and its index opened (made first when the files are newer) on the first
// lookup; the object keeps it open for the lookups after it, so an import asks it once per QSO
// at the cost of one index search.
//
// Messages: that the callbook cannot be used is always shown, once per object (later lookups
// then find nothing, silently); a failed lookup is shown only when it is explicit.
class CallbookLookup {
public:
    CallbookLookup(int callbookSetting, const QString& callbookDrive, UserFeedback* feedback,
                   ProgressReporter* progress = nullptr);

    CallbookSource Source() const { return m_source; }
    // False for setting 0: every lookup does nothing.
    bool Enabled() const { return m_source != CallbookSource::None; }

    // The lookup of the entry form (explicit false) and of the "Edit Qso" dialog (true): true
    // when a record was found and copied into `fill`. The Canadian list empties name, addresses
    // and QTH before it looks.
    bool Lookup(const QString& callsign, CallbookFill* fill, bool explicitLookup);
    // The whole record of a callsign (the lookup window: explicit).
    bool LookupRecord(const QString& callsign, CallbookRecord* record, bool explicitLookup = true);
    CallbookStatus LastStatus() const { return m_status; }

    // The callsign a callbook is asked for: a home call without its portable prefix or suffix
    // ("PA/G3ABC/P" gives G3ABC, "G3ABC/P" gives G3ABC), in capitals.
    static QString CallsignToLookUp(const QString& callsign);

private:
    bool Ready();
    bool Find(const QString& callsign, CallbookRecord* record, bool explicitLookup);
    void Show(CallbookPhase phase, CallbookStatus status);

    CallbookSource m_source;
    QString m_folder;
    UserFeedback* m_feedback;
    ProgressReporter* m_progress;
    CallbookCache m_cache;
    bool m_checked = false;
    bool m_usable = false;
    CallbookStatus m_status = CallbookStatus::NotFound;
};
