/*
 * The widget-free logic of the QSO-and-QSL window. Open reads the CallTable from the logbook.
 * Lookup turns the matching call entries into bookmarks for a LogbookRowSource. Each command on a
 * row first moves the document's QSO record set to that row's bookmark through MoveTo, writes
 * through the document, then refreshes the row and recomputes the entity lines. The window reads
 * its texts from the country line, message and worked lines afterwards.
 */
#include "logging/QsoAndQslModel.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logdb/OleDate.h"
#include "logging/EntryTextRules.h"
#include "stats/CDreloDoc.h"

namespace {

// The line shown for a mode with nothing worked: blanks separated by tabs, so each column cell
// stays empty.
const QString kEmptyLine = QStringLiteral(" \t \t \t \t \t \t \t \t \t \t ");

// The table order must match QslCheckColumn. Call, frequency and reports are shown untrimmed here.
// The lambdas capture nothing, so they convert to plain function pointers.
std::vector<LogbookColumn> CheckColumns() {
    const struct {
        const char* title;
        int width;
        QString (*text)(const QsoRecord&);
    } table[kQslCheckColumnCount] = {
        {"Date", 63,
         [](const QsoRecord& q) {
             return DateTimeFromOleDate(q.Date).toString(QStringLiteral("dd-MM-yyyy"));
         }},
        {"Time", 45,
         [](const QsoRecord& q) { return DateTimeFromOleDate(q.Date).toString(QStringLiteral("HH:mm")); }},
        {"Call", 92, [](const QsoRecord& q) { return q.Call; }},
        {"Frequency", 70, [](const QsoRecord& q) { return q.Freq; }},
        {"Mode", 56, [](const QsoRecord& q) { return ModeName(q.Mode); }},
        {"Sent", 40, [](const QsoRecord& q) { return q.Sent; }},
        {"Rcvd", 40, [](const QsoRecord& q) { return q.Rcvd; }},
        {"S", 20, [](const QsoRecord& q) { return QslSentLetter(q.Qslsent); }},
        {"R", 20, [](const QsoRecord& q) { return QslReceivedLetter(q.Qslrcvd); }},
    };
    std::vector<LogbookColumn> columns;
    for (const auto& c : table)
        columns.push_back({{QLatin1String(c.title), c.width}, c.text, {}});
    return columns;
}

// Whether any confirmed counter of the cells is above 0.
template <class Cells> bool AnyConfirmed(const EntityStats& stats, Cells cells) {
    for (auto [mode, band] : cells)
        if (stats.Confirmed(mode, band) > 0)
            return true;
    return false;
}

} // namespace

QString QslCheckCountryLine(int entity) {
    return QStringLiteral(" %1 %2").arg(EntityPaddedName(entity),
                                        QString::fromLatin1(EntityAt(entity).prefix));
}

QsoAndQslModel::QsoAndQslModel(CDreloDoc* doc, ProgressReporter* progress)
    : m_doc(doc), m_progress(progress),
      m_list(std::make_unique<LogbookRowSource>(doc && doc->IsOpen() ? &doc->LogbookTable() : nullptr,
                                                CheckColumns())),
      m_workedLines(kModeCount, kEmptyLine) {}

QsoAndQslModel::~QsoAndQslModel() = default;

void QsoAndQslModel::Open() {
    // The list is emptied even when the document is closed, so stale rows never survive a reopen.
    m_list->Clear();
    if (m_doc && m_doc->IsOpen())
        m_calls.Read(m_doc->LogbookTable(), m_progress);
}

void QsoAndQslModel::Lookup(const QString& text) {
    std::vector<DaoBookmark> rows;
    // Find yields call-table entry indexes, and each one is mapped to its logbook bookmark.
    for (int entry : m_calls.Find(text))
        rows.push_back(m_calls.Bookmark(entry));
    m_list->SetBookmarks(std::move(rows));
    // An empty result keeps the previous country line and message.
    if (m_list->Count() == 0)
        return;
    // The last listed row decides the entity shown. A null record falls back to entity 0.
    const QsoRecord* last = m_list->Qso(m_list->Count() - 1);
    ShowEntity(last ? last->Comboland : 0);
    m_message.clear();
}

void QsoAndQslModel::ShowEntity(int entity) {
    if (m_doc && m_doc->IsOpen())
        m_doc->WorkedStatusLines(entity, &m_workedLines);
    m_countryLine = QslCheckCountryLine(entity);
}

bool QsoAndQslModel::MoveTo(int row) {
    CDreloDbSet* set = m_doc && m_doc->IsOpen() ? m_doc->QsoSet() : nullptr;
    return set && m_list->IsRow(row) && set->SetBookmark(m_list->Bookmark(row));
}

bool QsoAndQslModel::MarkReceived(int row) {
    if (!MoveTo(row))
        return false;
    // This takes a copy, so the band, mode and entity read below keep their values from before the
    // write.
    const QsoRecord qso = m_doc->QsoSet()->m;
    // A card already marked received changes nothing and returns false without writing.
    if (qso.Qslrcvd == kQslReceivedY)
        return false;
    // Whether this card is the first confirmation, looked at before the counters move.
    const int band = BandIndexOf(qso.Band);
    bool firstInMode = false;
    bool firstOnBand = false;
    // If the statistics cannot be read, both flags stay false and no "first" message follows.
    if (m_doc->ReadEntityStats(qso.Comboland)) {
        const EntityStats& stats = m_doc->EntityStatsBuffer();
        // For example, if no band holds a confirmed count for the QSO's mode, firstInMode becomes
        // true.
        if (qso.Mode >= 0 && qso.Mode < kStatsModeCount) {
            std::vector<std::pair<int, int>> cells;
            for (int b = 0; b < kStatsBandCount; ++b)
                cells.push_back({qso.Mode, b});
            firstInMode = !AnyConfirmed(stats, cells);
        }
        // A band outside the band list has no cells to look at: not a first on a band.
        if (band >= 0) {
            std::vector<std::pair<int, int>> cells;
            for (int m = 0; m < kStatsModeCount; ++m)
                cells.push_back({m, band});
            firstOnBand = !AnyConfirmed(stats, cells);
        }
    }
    // When the write fails, the list, lines and message stay as they were.
    if (!m_doc->SetQslReceived(kQslReceivedY))
        return false;
    m_list->RefreshRow(row);
    ShowEntity(qso.Comboland);
    const QString bandText = WithoutTrailingBlanks(qso.Band);
    // With both flags true, one combined sentence names band and mode. Otherwise the single flag
    // that holds is reported, and with neither the message is cleared.
    if (firstInMode && firstOnBand)
        m_message = QStringLiteral("Received the first pentaro for this entity on %1 m band and %2 mode")
                        .arg(bandText, ModeName(qso.Mode));
    else if (firstInMode)
        m_message =
            QStringLiteral("Received the first pentaro for this entity in %1 mode").arg(ModeName(qso.Mode));
    else if (firstOnBand)
        m_message = QStringLiteral("Received the first pentaro for this entity on %1 m band").arg(bandText);
    else
        m_message.clear();
    return true;
}

bool QsoAndQslModel::MarkSentL(int row) {
    if (!MoveTo(row))
        return false;
    const QsoRecord qso = m_doc->QsoSet()->m;
    // The short-circuit means an already 'L' card is never rewritten.
    if (qso.Qslsent == kQslSentL || !m_doc->SetQslSent(kQslSentL))
        return false;
    m_list->RefreshRow(row);
    ShowEntity(qso.Comboland);
    m_message.clear();
    return true;
}

bool QsoAndQslModel::BeginChange(int row, QsoRecord* qso) {
    if (!MoveTo(row))
        return false;
    if (qso) {
        *qso = m_doc->QsoSet()->m;
        // Only the copy handed to the dialog is trimmed; the record set's own buffer keeps its
        // blanks.
        TrimTrailingBlanks(*qso);
    }
    return true;
}

void QsoAndQslModel::ChangeDone(int row) {
    // Only a redraw happens here, because BeginChange already placed the record set on the row
    // that the dialog wrote.
    m_list->RefreshRow(row);
}

void QsoAndQslModel::Clear() {
    m_list->Clear();
    m_countryLine.clear();
    m_message.clear();
    // This restores the state the constructor set up.
    m_workedLines = QStringList(kModeCount, kEmptyLine);
}
