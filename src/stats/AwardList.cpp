/*
 * Builds the club-membership list. FillAwardList seeks each member's call in the logbook's call
 * index and turns every matching QSO into a row of 21 column texts through AwardRowOf.
 * AwardReportBytes then writes the rows as a fixed-width text report, and AnalyzeAwardList counts
 * them per mode, continent and band. Both read the columns by the AwardColumn indices, so the
 * order of appends in AwardRowOf has to follow that enum.
 */
#include "stats/AwardList.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "stats/AwardFile.h"
#include "stats/CDreloDoc.h"
#include "stats/ProgressScope.h"
#include "stats/ReportFormat.h"
#include "stats/TextReport.h"

#include <QSet>

const QStringList& AwardListTitles() {
    static const QStringList titles = {
        QStringLiteral("Nr"),      QStringLiteral("Date"),     QStringLiteral("Time"),
        QStringLiteral("Call"),    QStringLiteral("SentRst"),  QStringLiteral("RcvdRst"),
        QStringLiteral("Freq."),   QStringLiteral("Band"),     QStringLiteral("Mode"),
        QStringLiteral("Power"),   QStringLiteral("Cqzone"),   QStringLiteral("Grid"),
        QStringLiteral("SentQsl"), QStringLiteral("RcvdQsl"),  QStringLiteral("Name"),
        QStringLiteral("Qth"),     QStringLiteral("Address1"), QStringLiteral("Address2"),
        QStringLiteral("Remarks"), QStringLiteral("Country"),  QStringLiteral("QslMgr")};
    return titles;
}

namespace {
// Cuts trailing blanks only, so "DL1ABC  " gives "DL1ABC" while leading blanks and tabs stay; the
// text is returned as it is when nothing is cut.
QString Trimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return end == text.size() ? text : text.left(end);
}
} // namespace

AwardListRow AwardRowOf(const QString& number, DaoBookmark bookmark, const QsoRecord& q) {
    AwardListRow row;
    row.bookmark = bookmark;
    row.entity = q.Comboland;
    // Built in place: the lists of a big logbook hold hundreds of thousands of these texts.
    QStringList& c = row.columns;
    c.reserve(kAwardColumnCount);
    c.append(number);
    c.append(QsoDateText(q.Date));
    c.append(QsoTimeText(q.Date));
    for (const QString* text : {&q.Call, &q.Sent, &q.Rcvd, &q.Freq, &q.Band})
        c.append(Trimmed(*text));
    c.append(ModeName(q.Mode));
    for (const QString* text : {&q.Power, &q.Cqzone, &q.Grid})
        c.append(Trimmed(*text));
    c.append(QslSentLetter(q.Qslsent));
    c.append(QslReceivedLetter(q.Qslrcvd));
    for (const QString* text : {&q.Name, &q.Qth, &q.Address1, &q.Address2, &q.Remarks})
        c.append(Trimmed(*text));
    c.append(EntityNameText(q.Comboland));
    c.append(Trimmed(q.Qslmgr));
    return row;
}

std::vector<AwardListRow> FillAwardList(CDreloDoc& doc, const QStringList& members) {
    std::vector<AwardListRow> rows;
    if (!doc.IsOpen())
        return rows;
    CDreloDbSet set(&doc.Database());
    if (!set.Open(&doc.LogbookTable()) || !set.SetCurrentIndex(QStringLiteral("CallIdx")))
        return rows;
    for (const QString& line : members) {
        const AwardMember member = SplitMember(line);
        // Blank member lines give an empty call and are skipped.
        if (member.call.isEmpty())
            continue;
        // Seek ">=" lands on the first record whose call sorts at or after the member's call. The
        // loop below takes records while the trimmed call matches, so stored calls with trailing
        // blanks still count. A member listed twice gets its QSOs twice.
        if (!set.Seek(QStringLiteral(">="), {member.call}))
            continue;
        for (; !set.IsEOF() && Trimmed(set.m.Call) == member.call; set.MoveNext())
            rows.push_back(AwardRowOf(member.number, set.GetBookmark(), set.m));
    }
    return rows;
}

QByteArray AwardReportBytes(const std::vector<const AwardListRow*>& rows) {
    QStringList lines;
    lines.reserve(qsizetype(rows.size()) + 2);
    // One title line and a rule of 67 "=" come before the rows; each row takes eight columns at
    // fixed widths, separated by single blanks.
    lines << QStringLiteral(" Nr   Date       Time    Call             sent  rcvd    freq   mode")
          << Rule('=', 67);
    for (const AwardListRow* row : rows) {
        const QStringList& c = row->columns;
        lines << PadLeft(c[kAwardNr], 5, 5) + QLatin1Char(' ') + PadRight(c[kAwardDate], 10, 10) +
                     QLatin1Char(' ') + PadRight(c[kAwardTime], 7, 7) + QLatin1Char(' ') +
                     PadRight(c[kAwardCall], 14, 14) + QLatin1Char(' ') + PadLeft(c[kAwardSentRst], 5, 5) +
                     QLatin1Char(' ') + PadLeft(c[kAwardRcvdRst], 5, 5) + QLatin1Char(' ') +
                     PadLeft(c[kAwardFreq], 10, 10) + QLatin1Char(' ') + PadRight(c[kAwardMode], 7, 7);
    }
    return TextFileBytes(lines);
}

QByteArray AwardReportBytes(const std::vector<AwardListRow>& rows) {
    // The pointers refer into rows and are only used while this call runs.
    std::vector<const AwardListRow*> pointers;
    pointers.reserve(rows.size());
    for (const AwardListRow& row : rows)
        pointers.push_back(&row);
    return AwardReportBytes(pointers);
}

const QStringList& AnalysisContinents() {
    static const QStringList continents = {QStringLiteral("Eu"), QStringLiteral("Na"), QStringLiteral("Sa"),
                                           QStringLiteral("Af"), QStringLiteral("As"), QStringLiteral("Oc")};
    return continents;
}

ListAnalysis AnalyzeAwardList(const std::vector<const AwardListRow*>& rows, ProgressReporter* progress) {
    ListAnalysis result;
    ProgressScope scope(progress, QStringLiteral("Analyzing data"), qint64(rows.size()));
    QSet<QString> calls;
    qint64 walked = 0;
    for (const AwardListRow* row : rows) {
        // Progress is reported with the number of rows done before this one.
        scope.Walked(walked++);
        const QStringList& c = row->columns;
        ++result.total;
        calls.insert(c[kAwardCall]);
        // Only the exact text "Y" counts as a received QSL.
        if (c[kAwardRcvdQsl] == QLatin1String("Y"))
            ++result.confirmed;
        const int mode = ModeIndexOf(c[kAwardMode]);
        // A mode or band text without an index (-1) adds to no column but still counts in total.
        if (mode >= 0)
            ++result.perMode[size_t(mode)];
        const QString continent = EntityContinent(row->entity);
        // A row whose entity continent matches none of the six counts in no continent.
        for (int i = 0; i < kContinentCount; ++i)
            if (AnalysisContinents()[i].compare(continent, Qt::CaseInsensitive) == 0)
                ++result.perContinent[size_t(i)];
        const int band = BandIndexOf(c[kAwardBand]);
        if (band >= 0)
            ++result.perBand[size_t(band)];
    }
    // Calls are counted as distinct by their exact column text.
    result.differentCalls = int(calls.size());
    return result;
}
