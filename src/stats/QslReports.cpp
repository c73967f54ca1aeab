// The QSL-card follow-up reports: cards sent without an answer, cards sent for entities that
// are still unconfirmed, and QSOs marked for a label.
#include "callsign/DxccEntity.h"
#include "callsign/QslStates.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"
#include "stats/ReportCatalog.h"
#include "stats/ReportFormat.h"
#include "stats/TextReport.h"

#include <array>

namespace {

// Whether an entity is confirmed in any cell, read once per entity.
class ConfirmedEntities {
public:
    // Each slot starts at -1 for not yet read, then holds 0 or 1 once the entity's statistics were
    // looked at.
    explicit ConfirmedEntities(CDreloDoc& doc) : m_doc(doc) { m_known.fill(-1); }
    // An entity outside the statistics range counts as unconfirmed and is never read.
    bool Confirmed(int entity) {
        if (entity < 0 || entity >= kStatsEntityCount)
            return false;
        qint8& known = m_known[size_t(entity)];
        if (known < 0) {
            // The answer is taken from the document's statistics buffer right after the read and
            // kept, so each entity is read at most once per report.
            m_doc.ReadEntityStats(entity);
            known = AnyConfirmed(m_doc.EntityStatsBuffer(), 0, kStatsCellCount - 1) ? 1 : 0;
        }
        return known == 1;
    }

private:
    CDreloDoc& m_doc;
    std::array<qint8, kStatsEntityCount> m_known;
};

// Columns: number in 4, date, time, call in 12, entity name in 30, and the frequency right-aligned
// in 8, each separated by one blank.
QString SentLine(int number, const QsoRecord& q) {
    QString line;
    line.reserve(72);
    AppendNumber(line, number, 4);
    line += QLatin1Char(' ');
    AppendQsoDate(line, q.Date);
    line += QLatin1Char(' ');
    AppendQsoTime(line, q.Date);
    line += QLatin1Char(' ');
    AppendPadRight(line, WithoutTrailingBlanks(q.Call), 12);
    line += QLatin1Char(' ');
    AppendPadRight(line, EntityNameText(q.Comboland), 30);
    line += QLatin1Char(' ');
    AppendPadLeft(line, WithoutTrailingBlanks(q.Freq), 8);
    return line;
}

} // namespace

void BuildQslFollowUpReport(CDreloDoc& doc, ReportKind kind, TextReport* report) {
    // MarkedD selects QSOs by the "D" sent state and prints two-line labels. The other two kinds
    // select sent "Y" and print one line per unanswered card.
    const bool marked = kind == ReportKind::MarkedD;
    report->header << (kind == ReportKind::QslNoCard
                           ? QStringLiteral("QSL card sent BUT still no card received")
                       : kind == ReportKind::QslNotConfirmed
                           ? QStringLiteral("Qsl card send BUT Country NOT confirmed on any band")
                           : QStringLiteral("Qso's marked for printing a label"))
                   << Rule('=', 72);
    if (LogbookIsEmpty(doc))
        return;

    CDreloDbSet set(&doc.Database());
    // If the table or its index cannot be opened, the report keeps only its header.
    if (!set.Open(&doc.LogbookTable()) || !set.SetCurrentIndex(QStringLiteral("QslSentIdx")))
        return;
    const qint16 sent = marked ? kQslSentD : kQslSentY;
    // QslSentIdx orders by Qslsent, so the seek lands on the first QSO of the wanted state and the
    // loop ends at the first other state.
    if (!set.Seek(QStringLiteral(">="), {int(sent)}))
        return;
    // Built once per report, so an entity with many unanswered cards costs one statistics read.
    ConfirmedEntities confirmed(doc);
    const QString dashes = Rule('-', 81);
    for (; !set.IsEOF() && set.m.Qslsent == sent; set.MoveNext()) {
        const QsoRecord& q = set.m;
        if (marked) {
            // First label line: number, call, name and first address line. The second line,
            // indented five blanks, holds the QSL manager, second address line and QTH; a dashed
            // rule follows.
            report->body << Number(report->NextNumber(), 4) + QLatin1Char(' ') +
                                PadRight(WithoutTrailingBlanks(q.Call).toString(), 12) + QLatin1Char(' ') +
                                PadRight(WithoutTrailingBlanks(q.Name).toString(), 30) + QLatin1Char(' ') +
                                PadRight(WithoutTrailingBlanks(q.Address1).toString(), 30)
                         << QStringLiteral("     ") +
                                PadRight(WithoutTrailingBlanks(q.Qslmgr).toString(), 12) + QLatin1Char(' ') +
                                PadRight(WithoutTrailingBlanks(q.Address2).toString(), 30) +
                                QLatin1Char(' ') + PadRight(WithoutTrailingBlanks(q.Qth).toString(), 30)
                         << dashes;
            continue;
        }
        // Only QSOs whose received state is "N" count as unanswered; any other value is skipped.
        if (q.Qslrcvd != kQslReceivedN)
            continue;
        // QslNotConfirmed further drops QSOs of entities confirmed in any statistics cell.
        if (kind == ReportKind::QslNotConfirmed && confirmed.Confirmed(q.Comboland))
            continue;
        report->body << SentLine(report->NextNumber(), q);
    }
}
