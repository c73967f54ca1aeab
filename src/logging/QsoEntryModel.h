#pragma once
#include "logging/EarlierQsos.h"
#include "logging/EntryFields.h"
#include "logging/EntrySettings.h"
#include "logging/QsoListModel.h"
#include "logging/UtcCorrection.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

class CDreloDoc;
class EntryLookups;
class EntrySettings;
class FormPrompts;

// The logic of the QSO entry form, free of widgets: the form's fields and the state it keeps
// besides them, and every rule that runs when the operator types, leaves a field or gives a
// command. The form window shows Fields() and the information texts after each call and passes
// every edit in; tests and benchmarks drive it the same way.
class QsoEntryModel {
public:
    // The group title of the list while it shows the latest QSOs, and otherwise.
    static const QString kLatestTitle;
    static const QString kEarlierTitle;
    static constexpr int kLatestCount = 30;

    enum class AddResult { FieldTooLong, CallTooShort, Cancelled, Failed, Added };
    enum class DeleteResult { NotDeleted, Deleted, LogbookEmptied };

    QsoEntryModel(CDreloDoc* doc, EntrySettings* settings, FormPrompts* prompts);
    ~QsoEntryModel();
    QsoEntryModel(const QsoEntryModel&) = delete;
    QsoEntryModel& operator=(const QsoEntryModel&) = delete;

    // The callbook and the QSL-manager database asked when the callsign field is left; none
    // without lookups.
    void SetLookups(const EntryLookups* lookups) { m_lookups = lookups; }

    // The PC's local clock; replaceable for tests.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Opening the form: the remembered values, the corrected clock, the latest QSOs.
    void Open();
    // Closing it: the remembered values are written back.
    void Close();

    EntryFields& Fields() { return m_fields; }
    const EntryFields& Fields() const { return m_fields; }
    QsoListModel& List() { return m_list; }
    const QsoListModel& List() const { return m_list; }
    const QString& CountryLine() const { return m_countryLine; }
    const QString& DistanceLine() const { return m_distanceLine; }
    // Nine worked/confirmed lines, one per mode; the form shows CW, SSB and RTTY.
    const QStringList& WorkedLines() const { return m_workedLines; }
    const QString& CountText() const { return m_countText; }
    const QString& ListTitle() const { return m_listTitle; }
    bool SearchByCountry() const { return m_byCountry; }
    bool ListBefore() const { return m_listBefore; }
    bool CallChanged() const { return m_callChanged; }
    bool ActualTime() const { return m_actualTime; }
    bool ListOpen() const { return m_listOpen; }
    const QString& LastCall() const { return m_lastCall; }
    const QString& LastFrequency() const { return m_lastFreq; }
    const QString& LastQslMgr() const { return m_lastQslMgr; }
    // The QSO the last successful add wrote.
    const QsoRecord& LastAdded() const { return m_lastAdded; }
    // Add is offered only for a callsign of at least 3 characters.
    bool CanAdd() const { return m_fields.call.size() >= 3; }

    // Field events.
    void CallEdited(const QString& typed);
    void LeaveCall();
    void FrequencyEdited(const QString& frequency);
    void ModeSelected(int mode);
    void CountrySelected(int row);
    void SetSearchByCountry(bool on);
    void SetListBefore(bool on);
    void LeaveGrid();
    void LeaveIota();
    // A drop-down list of the form opened or closed: the clock and the report conversion wait.
    void SetListOpen(bool open) { m_listOpen = open; }

    // Clock: date and time become the corrected current moment.
    void SetNow();
    // Alt+F3: as SetNow, unless a drop-down list is open.
    void SetNowUnlessListOpen();
    void SetActualTime(bool on) { m_actualTime = on; }
    // One tick of the Actual Time clock: SetNow while the clock is on and no list is open.
    void ClockTick();

    // Commands.
    void SetDefaultReports();
    AddResult AddQso();
    void ClearForm();
    void ListLatest();
    void Lookup();
    void LookupMarked(int qslSentState);
    // Ctrl+E (and the first step of leaving the callsign field): the contest windows of the
    // logbook say whether the callsign was worked before on this band and mode.
    void CheckWorkedBefore();

    // Commands on a row of the list. Each moves the record set to the row's QSO first and does
    // nothing when that row is no longer in the logbook.
    // Change: the QSO's fields for the "Edit Qso" dialog (false when the row is gone)...
    bool BeginChange(int row, QsoRecord* qso);
    // ...and, after the dialog wrote it, the form follows the changed QSO.
    void ChangeDone(int row);
    // Asks first; after the last QSO of the logbook the form is cleared as by ClearForm.
    DeleteResult DeleteRow(int row);
    bool QslReceivedRow(int row);
    bool QslSentToLRow(int row);
    // The five address lines of an envelope to the row's station: name, the two address lines,
    // QTH and the country the card goes to (the manager's when there is one). Empty when the
    // row is gone.
    QStringList EnvelopeAddressRow(int row);

    // The transceiver's reading: its mode (kept while the form shows PSK31) and frequency.
    void SetRadioReading(int mode, const QString& frequency);

    EntryDefaults CurrentDefaults() const;

    // The station's settings changed (own position, UTC correction): read them again, and show
    // the distance of the country on the form from the new position.
    void StationSettingsChanged();

private:
    bool MoveTo(int row);
    // Country, distance and worked/confirmed lines of an entity row; emptied for row 0.
    void ShowEntityLines(int entity);
    void ShowInfoLines(int entity);
    void ComputeWorkedLines(int entity);
    void EmptyEntityLines();
    void ListQsos(bool latest);
    void ShowCount();
    void RememberLast();
    void ApplySubdivision();

    CDreloDoc* m_doc;
    EntrySettings* m_settings;
    FormPrompts* m_prompts;
    const EntryLookups* m_lookups = nullptr;
    std::function<QDateTime()> m_clock;
    EntryFields m_fields;
    QsoListModel m_list;
    QString m_countryLine;
    QString m_distanceLine;
    QStringList m_workedLines;
    QString m_countText;
    QString m_listTitle;
    bool m_byCountry = false;
    bool m_listBefore = true;
    bool m_callChanged = false;
    bool m_actualTime = false;
    bool m_listOpen = false;
    bool m_leavingCall = false;
    QString m_lastCall;
    QString m_lastFreq;
    QString m_defaultFreq; // the last valid frequency, remembered for the next session
    QString m_lastQslMgr;
    QsoRecord m_lastAdded;
};
