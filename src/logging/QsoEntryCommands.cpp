// The commands of the entry form: add, clear, the listings and the commands on a listed QSO.
#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/QslStates.h"
#include "callsign/SignalReports.h"
#include "logging/EntrySettings.h"
#include "logging/EntryTextRules.h"
#include "logging/FormPrompts.h"
#include "logging/QsoEntryModel.h"
#include "stats/CDreloDoc.h"

namespace {
// The title of both the add and the delete confirmations.
const QString kAreYouSure = QStringLiteral("Are you sure?");
} // namespace

QsoEntryModel::AddResult QsoEntryModel::AddQso() {
    // Enter pressed in the callsign field: the work of leaving the field (zone, subdivision,
    // copy-back) has not run yet and belongs to this QSO.
    LeaveCall();
    if (!m_fields.FitsColumns())
        return AddResult::FieldTooLong;
    // For example, "DL" (2 characters) is refused, while "K1A" (3 characters) goes on.
    if (m_fields.call.size() <= 2)
        return AddResult::CallTooShort;
    // Both warnings are advisory only; the QSO is still added after them.
    if (!IsValidFrequency(m_fields.freq))
        m_prompts->Warn(QStringLiteral("Frequency possible not correct..."));
    const QString reportWarning = ReportCheckMessage(m_fields.mode, m_fields.sent, m_fields.rcvd);
    if (!reportWarning.isEmpty())
        m_prompts->Warn(reportWarning);
    // On Cancel the typed fields stay, ready for another try.
    if (m_settings->AskBeforeAdd() && !m_prompts->AskOkCancel(kAreYouSure, QStringLiteral("Add qso ?"))) {
        ShowCount();
        return AddResult::Cancelled;
    }
    const QsoRecord qso = m_fields.ToRecord();
    // A failed write has been reported; the typed QSO stays in the form so nothing is lost.
    if (!m_doc || !m_doc->AddOrUpdateQso(true, qso)) {
        ShowCount();
        return AddResult::Failed;
    }
    m_lastAdded = qso;
    // The new QSO goes to the top of the list, with the bookmark of the record the write just
    // stored.
    m_list.Prepend(ListedQsoOf(m_doc->QsoSet()->GetLastModifiedBookmark(), qso));
    // With no resolved entity, the worked lines keep what they showed.
    if (m_fields.entity > 0)
        ComputeWorkedLines(m_fields.entity);
    // This must run before ClearPerQso, so the remembered call, frequency and QSL manager are
    // those of the added QSO.
    RememberLast();
    m_fields.ClearPerQso();
    // Cleared so the now empty callsign does not start LeaveCall's work again.
    m_callChanged = false;
    ShowCount();
    return AddResult::Added;
}

void QsoEntryModel::ClearForm() {
    m_fields.ClearPerQso();
    EmptyEntityLines();
    m_countText.clear();
    SetNow();
    m_list.Clear();
    m_listTitle = kEarlierTitle;
    // Nothing is left to look up for the emptied callsign.
    m_callChanged = false;
}

// The latest listing needs no callsign. Earlier QSOs are searched either by entity or by call
// prefix, depending on the country switch.
void QsoEntryModel::ListQsos(bool latest) {
    CDreloDbSet* set = m_doc ? m_doc->QsoSet() : nullptr;
    if (!set) {
        m_list.Clear();
        return;
    }
    if (latest) {
        m_list.SetRows(EarlierQsos::Latest(*set, kLatestCount));
        m_listTitle = kLatestTitle;
        return;
    }
    // Asked with the number listed so far; Cancel ends the listing with what was found.
    const ContinueListing more = [this](int listed) {
        return m_prompts->AskOkCancel(QString(), MoreThanQuestion(listed));
    };
    CopyBack found;
    m_list.SetRows(
        m_byCountry ? EarlierQsos::ByCountry(*set, m_fields.entity, m_fields.call, m_listBefore, more, &found)
                    : EarlierQsos::ByCallPrefix(*set, m_fields.call, m_listBefore, more, &found));
    // Whatever the search collected into found is written into the form's fields.
    found.ApplyTo(m_fields);
    m_listTitle = kEarlierTitle;
}

void QsoEntryModel::ListLatest() {
    ListQsos(true);
    EmptyEntityLines();
    ShowCount();
    // Setting the flag makes the next leaving of the callsign field redo the lookups for the
    // current call.
    m_callChanged = true;
}

void QsoEntryModel::Lookup() {
    ShowEntityLines(m_fields.entity);
    ListQsos(false);
    ShowCount();
}

void QsoEntryModel::LookupMarked(int qslSentState) {
    CDreloDbSet* set = m_doc ? m_doc->QsoSet() : nullptr;
    if (set)
        m_list.SetRows(EarlierQsos::MarkedSent(*set, qslSentState));
    else
        m_list.Clear();
    m_listTitle = kEarlierTitle;
    // Set for the same reason as in ListLatest.
    m_callChanged = true;
    ShowCount();
}

bool QsoEntryModel::MoveTo(int row) {
    CDreloDbSet* set = m_doc ? m_doc->QsoSet() : nullptr;
    if (!set || !m_list.IsRow(row) || !set->SetBookmark(m_list.Row(row).bookmark))
        return false;
    // The record set's own buffer is trimmed, so BeginChange and the row commands all see texts
    // without trailing blanks.
    TrimTrailingBlanks(set->m);
    return true;
}

bool QsoEntryModel::BeginChange(int row, QsoRecord* qso) {
    if (!MoveTo(row))
        return false;
    if (qso)
        *qso = m_doc->QsoSet()->m;
    return true;
}

void QsoEntryModel::ChangeDone(int row) {
    CDreloDbSet* set = m_doc ? m_doc->QsoSet() : nullptr;
    // With no current record after the dialog, the list and lines are left alone.
    if (!set || !set->HasCurrent())
        return;
    const QsoRecord& qso = set->m;
    // The form's entity changes only when the edited QSO has a positive one.
    if (qso.Comboland > 0)
        m_fields.entity = qso.Comboland;
    ShowEntityLines(qso.Comboland > 0 ? qso.Comboland : 0);
    m_list.Replace(row, ListedQsoOf(set->GetBookmark(), qso));
}

QsoEntryModel::DeleteResult QsoEntryModel::DeleteRow(int row) {
    // Invalid rows fail before the question is asked, so no prompt appears for them.
    if (!m_list.IsRow(row) || !m_prompts->AskOkCancel(kAreYouSure, QStringLiteral("Delete qso ?")))
        return DeleteResult::NotDeleted;
    if (!MoveTo(row) || !m_doc->DeleteCurrentQso())
        return DeleteResult::NotDeleted;
    // The row leaves the list only after the database delete succeeded.
    m_list.Remove(row);
    // Deleting leaves the record set on the first row: none means the logbook is empty now.
    if (m_doc->QsoSet()->IsEOF()) {
        ClearForm();
        return DeleteResult::LogbookEmptied;
    }
    ShowEntityLines(m_fields.entity);
    ShowCount();
    return DeleteResult::Deleted;
}

bool QsoEntryModel::QslReceivedRow(int row) {
    if (!MoveTo(row))
        return false;
    CDreloDbSet* set = m_doc->QsoSet();
    // A QSO already marked 'Y' gives false and is not rewritten.
    if (set->m.Qslrcvd == kQslReceivedY || !m_doc->SetQslReceived(kQslReceivedY))
        return false;
    m_list.Replace(row, ListedQsoOf(set->GetBookmark(), set->m));
    ShowEntityLines(set->m.Comboland);
    return true;
}

QStringList QsoEntryModel::EnvelopeAddressRow(int row) {
    if (!MoveTo(row))
        return {};
    const QsoRecord& q = m_doc->QsoSet()->m;
    // When a QSL manager is set, the envelope goes to that manager's entity rather than the
    // station's own.
    const int entity = q.Qslmgr.isEmpty() ? q.Comboland : ResolveEntity(q.Qslmgr);
    // Five lines: name, two address lines, QTH, and the country, which is left empty when the
    // entity is not a table row.
    return {q.Name, q.Address1, q.Address2, q.Qth, IsEntityRow(entity) ? EntityName(entity) : QString()};
}

bool QsoEntryModel::QslSentToLRow(int row) {
    if (!MoveTo(row))
        return false;
    CDreloDbSet* set = m_doc->QsoSet();
    // Like QslReceivedRow, but the worked lines are not recomputed after a sent mark.
    if (set->m.Qslsent == kQslSentL || !m_doc->SetQslSent(kQslSentL))
        return false;
    m_list.Replace(row, ListedQsoOf(set->GetBookmark(), set->m));
    return true;
}
