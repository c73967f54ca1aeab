/*
 * Holds the entry form's state without widgets. The typed values live in m_fields, and the model
 * derives from them the entity, CQ zone, subdivision, information and worked lines, and the QSO
 * list. Open must run first to load the remembered defaults, and Close stores them again.
 * CallEdited only marks the call as changed; LeaveCall later does the dependent work once. While
 * m_listOpen is set, time updates and report conversion are held back. Each model is registered
 * with LogbookPeers for its lifetime.
 */
#include "logging/QsoEntryModel.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/InformationLines.h"
#include "callsign/Modes.h"
#include "callsign/SignalReports.h"
#include "callsign/SubdivisionOfCall.h"
#include "callsign/SubdivisionTable.h"
#include "logging/ContestList.h"
#include "logging/EntrySettings.h"
#include "logging/EntryTextRules.h"
#include "logging/FormPrompts.h"
#include "logging/LogbookPeers.h"
#include "logging/QsoLookups.h"
#include "stats/CDreloDoc.h"

const QString QsoEntryModel::kLatestTitle = QStringLiteral("   Your latest qso's (shortkey Ctrl+F6)");
const QString QsoEntryModel::kEarlierTitle = QStringLiteral("List calls work&ed before");

QsoEntryModel::QsoEntryModel(CDreloDoc* doc, EntrySettings* settings, FormPrompts* prompts)
    : m_doc(doc), m_settings(settings), m_prompts(prompts), m_clock(&QDateTime::currentDateTime),
      m_listTitle(kEarlierTitle) {
    EmptyEntityLines();
    // A null document is not registered, because LogbookPeers ignores it.
    LogbookPeers::AddEntryForm(doc, this);
}

QsoEntryModel::~QsoEntryModel() {
    LogbookPeers::RemoveEntryForm(this);
}

void QsoEntryModel::Open() {
    // Defaults load first, then the time is set, then the latest QSOs are listed and counted.
    const EntryDefaults d = m_settings->ReadDefaults();
    // A hand-edited profile may hold longer texts than the fields take.
    m_fields.freq = d.frequency.left(FieldWidth::kFreq);
    // This keeps the fallback frequency that CurrentDefaults uses when the typed one is invalid.
    m_defaultFreq = m_fields.freq;
    m_fields.band = d.band.left(FieldWidth::kBand);
    m_fields.mode = d.mode;
    m_fields.rcvd = d.received.left(FieldWidth::kRcvd);
    m_fields.sent = d.sent.left(FieldWidth::kSent);
    m_fields.power = d.power.left(FieldWidth::kPower);
    SetNow();
    ListQsos(true);
    ShowCount();
}

void QsoEntryModel::Close() {
    m_settings->WriteDefaults(CurrentDefaults());
}

EntryDefaults QsoEntryModel::CurrentDefaults() const {
    EntryDefaults d;
    // A frequency the form warned about may go into one QSO, never into the next session.
    d.frequency = IsValidFrequency(m_fields.freq) ? m_fields.freq : m_defaultFreq;
    d.band = m_fields.band;
    d.mode = m_fields.mode;
    d.received = m_fields.rcvd;
    d.sent = m_fields.sent;
    d.power = m_fields.power;
    return d;
}

void QsoEntryModel::CallEdited(const QString& typed) {
    m_fields.call = NormalizedCallsign(typed);
    // An empty call empties the field but keeps the old entity and the change flag.
    if (m_fields.call.isEmpty())
        return;
    m_fields.entity = ResolveEntity(m_fields.call);
    m_callChanged = true;
}

void QsoEntryModel::LeaveCall() {
    // A question asked while listing takes the focus away again; that must not start it twice.
    if (!m_callChanged || m_leavingCall)
        return;
    m_leavingCall = true;
    // The order matters: the callbook and the entity's CQ zone come first, and ApplySubdivision
    // later may overwrite the remarks and the zone.
    CheckWorkedBefore();
    if (m_lookups)
        FillFromCallbook(*m_lookups, m_fields);
    m_fields.cqZone = EntityCqZoneText(m_fields.entity);
    ShowEntityLines(m_fields.entity);
    if (!m_fields.call.isEmpty())
        ListQsos(false);
    ShowCount();
    if (m_lookups)
        FillFromQslManagers(*m_lookups, m_fields);
    ApplySubdivision();
    RememberLast();
    m_callChanged = false;
    m_leavingCall = false;
}

void QsoEntryModel::ApplySubdivision() {
    const int row = SubdivisionOfCall(m_fields.entity, m_fields.call);
    // A negative row means the call has no subdivision, and the fields stay as they are.
    if (row < 0)
        return;
    m_fields.remarks = SubdivisionName(row);
    m_fields.cqZone = SubdivisionCqZoneText(row);
}

void QsoEntryModel::FrequencyEdited(const QString& frequency) {
    m_fields.freq = frequency;
    // The band follows the frequency on every edit.
    m_fields.band = FrequencyToBand(frequency);
}

void QsoEntryModel::ModeSelected(int mode) {
    m_fields.mode = mode;
    // While the list is open, the mode changes but the reports are not converted.
    if (m_listOpen)
        return;
    m_fields.sent = ConvertReportForMode(m_fields.sent, mode);
    m_fields.rcvd = ConvertReportForMode(m_fields.rcvd, mode);
}

void QsoEntryModel::CountrySelected(int row) {
    m_fields.entity = row;
    // A row below 1 empties the lines but is still stored as the entity.
    if (row < 1) {
        EmptyEntityLines();
        return;
    }
    m_fields.cqZone = EntityCqZoneText(row);
    ShowEntityLines(row);
}

void QsoEntryModel::SetSearchByCountry(bool on) {
    m_byCountry = on;
    m_callChanged = true;
    if (on)
        return;
    // Switching country search off resolves the entity from the call again; only the information
    // lines are redrawn, not the worked lines.
    m_fields.entity = ResolveEntity(m_fields.call);
    ShowInfoLines(m_fields.entity);
}

void QsoEntryModel::SetListBefore(bool on) {
    m_listBefore = on;
    m_callChanged = true;
}

void QsoEntryModel::LeaveGrid() {
    // With fewer than 4 characters, the grid and the distance line stay as they are.
    if (m_fields.grid.size() < 4)
        return;
    m_fields.grid = LocatorAsChecked(m_fields.grid);
    m_distanceLine = LocatorDistanceLine(m_settings->Latitude(), m_settings->Longitude(), m_fields.grid);
}

void QsoEntryModel::LeaveIota() {
    m_fields.iota = IotaWithDash(m_fields.iota);
}

void QsoEntryModel::SetNow() {
    // The local clock is corrected by the profile's UTC offsets in hours and minutes.
    const UtcMoment now =
        CorrectedUtcMoment(m_clock(), m_settings->UtcOffsetHours(), m_settings->UtcOffsetMinutes());
    m_fields.date = now.date;
    m_fields.time = now.time;
}

void QsoEntryModel::SetNowUnlessListOpen() {
    if (!m_listOpen)
        SetNow();
}

void QsoEntryModel::ClockTick() {
    // The clock updates the form only in actual-time mode and while the list is closed.
    if (m_actualTime && !m_listOpen)
        SetNow();
}

void QsoEntryModel::SetDefaultReports() {
    m_fields.sent = m_fields.rcvd = DefaultReport(m_fields.mode);
}

void QsoEntryModel::SetRadioReading(int mode, const QString& frequency) {
    // A PSK31 selection is kept against the radio's mode, and out-of-range modes are ignored. The
    // frequency is always taken, cut to the field width.
    if (m_fields.mode != kModePsk31 && mode >= 0 && mode < kModeCount)
        m_fields.mode = mode;
    m_fields.freq = frequency.left(FieldWidth::kFreq);
    m_fields.band = FrequencyToBand(m_fields.freq);
}

void QsoEntryModel::StationSettingsChanged() {
    m_settings->ReadStation();
    // Lines are recomputed only when already shown, since latitude and longitude may have changed.
    if (!m_countryLine.isEmpty())
        ShowInfoLines(m_fields.entity);
}

void QsoEntryModel::ShowEntityLines(int entity) {
    ShowInfoLines(entity);
    ComputeWorkedLines(entity);
}

void QsoEntryModel::ShowInfoLines(int entity) {
    // An entity of 0 or below clears both lines.
    if (entity > 0) {
        m_countryLine = ::CountryLine(entity);
        m_distanceLine = EntityDistanceLine(m_settings->Latitude(), m_settings->Longitude(), entity);
    } else {
        m_countryLine.clear();
        m_distanceLine.clear();
    }
}

void QsoEntryModel::ComputeWorkedLines(int entity) {
    // Row 0 gives nine empty lines.
    if (m_doc && m_doc->IsOpen())
        m_doc->WorkedStatusLines(entity, &m_workedLines);
    else
        m_workedLines = QStringList(kModeCount, QStringLiteral(" \t \t \t \t \t \t \t \t \t \t "));
}

void QsoEntryModel::EmptyEntityLines() {
    m_countryLine.clear();
    m_distanceLine.clear();
    ComputeWorkedLines(0);
}

void QsoEntryModel::ShowCount() {
    // The count shown is the number of rows currently in the list.
    m_countText = QString::number(m_list.Count());
}

void QsoEntryModel::RememberLast() {
    m_lastCall = m_fields.call;
    m_lastFreq = m_fields.freq;
    // Only a valid frequency replaces the default saved for the next session.
    if (IsValidFrequency(m_fields.freq))
        m_defaultFreq = m_fields.freq;
    m_lastQslMgr = m_fields.qslMgr;
}
