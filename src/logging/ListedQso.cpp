/*
 * Turns stored QSOs into rows of the entry form's list. Each row holds the record's OLE date split
 * into date and time, the trimmed text fields, the mode name and the QSL letters. A single shared
 * list supplies the column titles.
 */
#include "logging/ListedQso.h"

#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logdb/OleDate.h"
#include "logging/EntryTextRules.h"

ListedQso ListedQsoOf(DaoBookmark bookmark, const QsoRecord& qso) {
    const QDateTime when = DateTimeFromOleDate(qso.Date);
    ListedQso row;
    row.bookmark = bookmark;
    // The order here must match QsoListColumn and kQsoListColumnWidths, because columns are
    // addressed by those indexes.
    row.columns = {when.toString(QStringLiteral("dd-MM-yyyy")),
                   when.toString(QStringLiteral("HH:mm")),
                   WithoutTrailingBlanks(qso.Call),
                   WithoutTrailingBlanks(qso.Sent),
                   WithoutTrailingBlanks(qso.Rcvd),
                   WithoutTrailingBlanks(qso.Freq),
                   ModeName(qso.Mode),
                   QslSentLetter(qso.Qslsent),
                   QslReceivedLetter(qso.Qslrcvd)};
    return row;
}

const QStringList& QsoListTitles() {
    // The list is built once on the first call, so the returned reference stays valid for the rest
    // of the program.
    static const QStringList titles = {
        QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Call"),
        QStringLiteral("Sent"), QStringLiteral("Rcvd"), QStringLiteral("Frequency"),
        QStringLiteral("Mode"), QStringLiteral("S"),    QStringLiteral("R")};
    return titles;
}
