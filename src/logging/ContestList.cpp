#include "logging/ContestList.h"

#include "callsign/Modes.h"
#include "logdb/CDreloDbSet.h"
#include "logdb/OleDate.h"
#include "logging/EntryTextRules.h"
#include "logging/LogbookPeers.h"
#include "logging/QsoEntryModel.h"

#include <algorithm>

const QString ContestList::kWorkedBefore = QStringLiteral("Worked B4");
const QString ContestList::kNewQso = QStringLiteral("New qso");

namespace {

TextRow ToRow(const ContestRow& r) {
    return {{r.date, r.time, r.call, r.band, r.mode}, 0};
}

TextRow RowOf(const QDateTime& when, const QString& call, const QString& band, int mode) {
    return ToRow({when.toString(QStringLiteral("dd-MM-yyyy")), when.toString(QStringLiteral("HH:mm")),
                  WithoutTrailingBlanks(call), WithoutTrailingBlanks(band), ModeName(mode)});
}

} // namespace

ContestList::ContestList(CDreloDoc* doc, QObject* parent)
    : TextRowSource({{QStringLiteral("Date"), 63},
                     {QStringLiteral("Time"), 45},
                     {QStringLiteral("Call"), 92},
                     {QStringLiteral("Band"), 50},
                     {QStringLiteral("Mode"), 56}},
                    parent),
      m_doc(doc) {
    // The list's order is its meaning: newest on top, file order after a load.
    SetSortable(false);
    LogbookPeers::AddContest(doc, this);
}

ContestList::~ContestList() {
    LogbookPeers::RemoveContest(this);
}

void ContestList::AddContestQso(const QDateTime& when, const QString& call, const QString& band, int mode) {
    InsertRow(0, RowOf(when, call, band, mode));
    SetStatus(QString());
}

bool ContestList::IsWorkedBefore(const QString& call, const QString& band, int mode) const {
    const QString modeName = ModeName(mode);
    for (int row = 0; row < Count(); ++row) {
        if (Text(row, kContestCall) == call && Text(row, kContestBand) == band &&
            Text(row, kContestMode) == modeName)
            return true;
    }
    return false;
}

void ContestList::SetStatus(const QString& status) {
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}

bool ContestList::CheckEntryForms() {
    const QList<QsoEntryModel*> forms = LogbookPeers::EntryForms(m_doc);
    for (QsoEntryModel* form : forms) {
        const EntryFields& f = form->Fields();
        SetStatus(IsWorkedBefore(f.call, f.band, f.mode) ? kWorkedBefore : kNewQso);
    }
    return !forms.isEmpty();
}

QString ContestList::NextNumberText() const {
    return QString::number(Count() + 1).rightJustified(3, QLatin1Char('0'));
}

ContestRow ContestList::RowAt(int row) const {
    return {Text(row, kContestDate), Text(row, kContestTime), Text(row, kContestCall),
            Text(row, kContestBand), Text(row, kContestMode)};
}

void ContestList::SetRowAt(int row, const ContestRow& value) {
    ReplaceRow(row, ToRow(value));
}

std::vector<ContestRow> ContestList::Rows() const {
    std::vector<ContestRow> rows;
    rows.reserve(size_t(Count()));
    for (int row = 0; row < Count(); ++row)
        rows.push_back(RowAt(row));
    return rows;
}

void ContestList::SetContestRows(const std::vector<ContestRow>& rows) {
    std::vector<TextRow> texts;
    texts.reserve(rows.size());
    for (const ContestRow& row : rows)
        texts.push_back(ToRow(row));
    SetRows(std::move(texts));
}

int ContestList::LoadFromDatabase(CDreloDbSet& set, const QDateTime& from) {
    const QString index = set.GetCurrentIndex();
    if (!set.IsOpen() || !set.SetCurrentIndex(QStringLiteral("DateIdx")))
        return 0;
    std::vector<TextRow> newestFirst;
    if (!set.IsEOF() && set.Seek(QStringLiteral(">="), {OleDateFromDateTime(from)})) {
        for (; set.HasCurrent(); set.MoveNext())
            newestFirst.push_back(RowOf(DateTimeFromOleDate(set.m.Date), set.m.Call, set.m.Band, set.m.Mode));
    }
    // The other windows of the logbook find the record set on the index they left it on.
    set.SetCurrentIndex(index);
    const int added = int(newestFirst.size());
    std::reverse(newestFirst.begin(), newestFirst.end());
    InsertRows(0, std::move(newestFirst));
    return added;
}

void AddToContests(CDreloDoc* doc, const QsoRecord& qso) {
    const QDateTime when = DateTimeFromOleDate(qso.Date);
    for (ContestList* contest : LogbookPeers::Contests(doc))
        contest->AddContestQso(when, qso.Call, qso.Band, qso.Mode);
}

bool CheckContestsWorkedBefore(CDreloDoc* doc, const QString& call, const QString& band, int mode) {
    const QList<ContestList*> contests = LogbookPeers::Contests(doc);
    for (ContestList* contest : contests)
        contest->SetStatus(contest->IsWorkedBefore(call, band, mode) ? ContestList::kWorkedBefore
                                                                     : ContestList::kNewQso);
    return !contests.isEmpty();
}
