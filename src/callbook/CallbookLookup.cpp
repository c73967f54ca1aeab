/*
 * Turns a callsign typed in the log into one callbook lookup. Ready checks the source folder and
 * opens its CallbookCache once, keeping the answer and showing a failure once. Find strips
 * portable prefixes and suffixes, asks the cache, and shows a failed result only for explicit
 * lookups. Lookup copies the found record into the QSO's fields. When the cache has closed itself
 * after a damaged index, Find clears the checked flag so the next lookup checks and opens the
 * callbook again.
 */
#include "callbook/CallbookLookup.h"

#include "callbook/UsStateRows.h"
#include "callsign/DxccEntity.h"
#include "callsign/PrefixList.h"
#include "common/UserFeedback.h"

namespace {

// True when the text is a complete token of some entity's prefix list.
bool IsPrefixToken(const QString& text) {
    if (text.isEmpty())
        return false;
    // Framing with commas matches whole tokens only: "PA" matches ",PA," but not the inside of
    // ",PAX,".
    const QString token = QLatin1Char(',') + text + QLatin1Char(',');
    for (int row = 0; row < kEntityCount; ++row)
        if (PrefixList(row).contains(token))
            return true;
    return false;
}

// Index of the first backslash, slash or hyphen, or -1 when there is none.
qsizetype FirstSeparator(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\\') || text[i] == QLatin1Char('/') || text[i] == QLatin1Char('-'))
            return i;
    return -1;
}

} // namespace

CallbookLookup::CallbookLookup(int callbookSetting, const QString& callbookDrive, UserFeedback* feedback,
                               ProgressReporter* progress)
    : m_source(CallbookSourceOf(callbookSetting)), m_folder(CallbookFolderPath(callbookDrive)),
      m_feedback(feedback), m_progress(progress) {}

QString CallbookLookup::CallsignToLookUp(const QString& callsign) {
    const QString call = callsign.trimmed().toUpper();
    // For "PA/G3ABC/P" the cut is at 2. When PA is a prefix token, the rest, "G3ABC/P", is cut at
    // its own first separator to give G3ABC. For "G3ABC/P", G3ABC is not a prefix token, so it is
    // the answer.
    const qsizetype cut = FirstSeparator(call);
    if (cut < 0)
        return call;
    const QString before = call.left(cut);
    if (!IsPrefixToken(before))
        return before;
    QString after = call.mid(cut + 1);
    const qsizetype again = FirstSeparator(after);
    return again < 0 ? after : after.left(again);
}

void CallbookLookup::Show(CallbookPhase phase, CallbookStatus status) {
    const QString text = CallbookMessage(m_source, phase, status);
    // Empty text, which Found and the None source give, shows nothing.
    if (m_feedback && !text.isEmpty())
        m_feedback->ShowMessage(text);
}

bool CallbookLookup::Ready() {
    // After the first call this returns the stored result; only Find clears m_checked, once the
    // cache has closed itself.
    if (m_checked)
        return m_usable;
    m_checked = true;
    m_status = CheckCallbookSource(m_source, m_folder);
    if (m_status == CallbookStatus::Found)
        m_status = m_cache.Open(m_source, m_folder, m_progress);
    m_usable = m_status == CallbookStatus::Found;
    if (!m_usable)
        Show(CallbookPhase::Check, m_status);
    return m_usable;
}

bool CallbookLookup::Find(const QString& callsign, CallbookRecord* record, bool explicitLookup) {
    if (!Enabled() || !Ready())
        return false;
    m_status = m_cache.Find(CallsignToLookUp(callsign), record);
    if (m_status == CallbookStatus::Found)
        return true;
    if (explicitLookup)
        Show(CallbookPhase::Lookup, m_status);
    if (!m_cache.IsOpen()) {
        // The index went bad under the lookup: the next lookup checks the callbook again.
        m_checked = false;
    }
    return false;
}

bool CallbookLookup::Lookup(const QString& callsign, CallbookFill* fill, bool explicitLookup) {
    if (!Enabled())
        return false;
    // Ready opens the callbook when needed. For a Canadian source that can be used, the fields are
    // emptied even when the call is then not found.
    if (m_source == CallbookSource::Canadian && Ready()) {
        fill->name.clear();
        fill->address1.clear();
        fill->address2.clear();
        fill->qth.clear();
    }
    CallbookRecord record;
    if (!Find(callsign, &record, explicitLookup))
        return false;
    // address2 keeps its value here; entity is passed through EntityWithState with the record's
    // state.
    fill->name = record.FullName();
    fill->address1 = record.StreetLine();
    fill->qth = record.QthLine();
    fill->entity = EntityWithState(fill->entity, record.state);
    return true;
}

bool CallbookLookup::LookupRecord(const QString& callsign, CallbookRecord* record, bool explicitLookup) {
    return Find(callsign, record, explicitLookup);
}
