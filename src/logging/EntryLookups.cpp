#include "logging/EntryLookups.h"

EntryLookups::EntryLookups(std::function<CallbookSettings()> settings,
                           std::function<QslManagerSource*()> qslManagers, UserFeedback* feedback,
                           ProgressReporter* progress)
    : m_settings(std::move(settings)), m_qslManagers(std::move(qslManagers)), m_feedback(feedback),
      m_progress(progress) {}

bool EntryLookups::Callbook(const QString& callsign, CallbookFill* fill, bool explicitLookup) const {
    const CallbookSettings settings = CurrentCallbook();
    if (settings.callbook == 0)
        return false;
    // One lookup object per lookup: the index is checked against the files every time.
    CallbookLookup lookup(settings.callbook, settings.drive, m_feedback, m_progress);
    return lookup.Lookup(callsign, fill, explicitLookup);
}
