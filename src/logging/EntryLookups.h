#pragma once
#include "callbook/CallbookLookup.h"

#include <QString>
#include <functional>

class ProgressReporter;
class QslManagerSource;
class UserFeedback;

// What the QSO windows ask besides the logbook: the callbook of the settings "Callbook" and
// "CallbookDrive", and the QSL-manager database when its window is open. Both are looked for at
// the moment of asking, so a changed setting or a window opened later counts at once.
class EntryLookups {
public:
    struct CallbookSettings {
        int callbook = 0;
        QString drive;
    };

    EntryLookups(std::function<CallbookSettings()> settings, std::function<QslManagerSource*()> qslManagers,
                 UserFeedback* feedback, ProgressReporter* progress = nullptr);

    // One callbook lookup (Callbook 0: nothing happens); see CallbookLookup::Lookup.
    bool Callbook(const QString& callsign, CallbookFill* fill, bool explicitLookup) const;
    CallbookSettings CurrentCallbook() const { return m_settings ? m_settings() : CallbookSettings{}; }
    // The open QSL-manager database, or nullptr.
    QslManagerSource* QslManagers() const { return m_qslManagers ? m_qslManagers() : nullptr; }
    UserFeedback* Feedback() const { return m_feedback; }
    ProgressReporter* Progress() const { return m_progress; }

private:
    std::function<CallbookSettings()> m_settings;
    std::function<QslManagerSource*()> m_qslManagers;
    UserFeedback* m_feedback;
    ProgressReporter* m_progress;
};
