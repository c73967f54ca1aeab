/*
 * Turns every QSO of the logbook into one SQL INSERT line and writes them to a text file.
 * SqlInsertStatement builds each line from a QsoRecord with the helpers Quoted, Number and
 * Kilohertz. ExportSqlScript walks the QSO record set with its index cleared, so records come in
 * the table's own order, and numbers them from 1. It gathers the lines in a buffer that goes to
 * the file whenever it reaches kFlushBytes. IndexKeeper gives the set back its earlier index when
 * the walk ends, and the status bar's progress and text are restored before the result is
 * returned.
 */
#include "interchange/SqlScriptExport.h"

#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "common/ProgressReporter.h"
#include "logdb/OleDate.h"
#include "stats/CDreloDoc.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Buffer size at which gathered statements are written out, so memory holds about this much plus
// one statement rather than the whole script.
constexpr qsizetype kFlushBytes = 256 * 1024;

// Cuts only trailing blanks: "  AB  " becomes "  AB". Leading blanks, tabs and other whitespace
// stay.
QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// A text inside single quotes, its quotes doubled.
QByteArray Quoted(const QString& text) {
    QByteArray utf8 = TrimmedRight(text).toUtf8();
    utf8.replace('\'', "''");
    return '\'' + utf8 + '\'';
}

// A number as the script writes it unquoted; NULL when there is none.
QByteArray Number(const QString& text) {
    // Accepts digits with at most one decimal part after trimming: " 7 " gives 7 and "14025.0"
    // passes, while "14.025.0", "-5" or an empty text give NULL. The pattern is static so it is
    // compiled once.
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString t = text.trimmed();
    return number.match(t).hasMatch() ? t.toLatin1() : QByteArray("NULL");
}

// Removes the first "." of the logbook's frequency text: 14.025.0 becomes 14025.0 (kHz).
QString Kilohertz(const QString& freq) {
    QString khz = TrimmedRight(freq);
    const qsizetype dot = khz.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        khz.remove(dot, 1);
    return khz;
}

// Holds the set's index from construction and restores it in the destructor, so the export can
// clear the index and the set regains its order however the scope is left.
struct IndexKeeper {
    CDreloDbSet& set;
    QString index;
    explicit IndexKeeper(CDreloDbSet& s) : set(s), index(s.GetCurrentIndex()) {}
    ~IndexKeeper() { set.SetCurrentIndex(index); }
};

} // namespace

QByteArray SqlInsertStatement(int number, const QsoRecord& qso) {
    // The Qt format "dd/MM/yyyy HH:mm:ss" and the TO_DATE mask 'DD/MM/YYYY HH24:MI:SS' must
    // describe the same layout, or the date is misread when the script loads.
    const QDateTime when = DateTimeFromOleDate(qso.Date);
    QByteArray sql =
        "INSERT INTO [table] ( QSONR, DATUM, CALLSIGN, NAAM, ADDRESS1, ADDRESS2, QTH, REMARKS, FREQ, "
        "BAND, GRID, POWER, CQZONE, QSLMGRCALL, QSLRCVD, QSLSENT, TXMODE, RPRTRCVD, RPRTSENT, ADIFNR, "
        "IOTANUMMER ) VALUES (";
    sql += QByteArray::number(number) + ", TO_DATE('" +
           when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toLatin1() + "','DD/MM/YYYY HH24:MI:SS')";
    // Values must follow the column list above: after QSONR and DATUM come CALLSIGN, NAAM,
    // ADDRESS1, ADDRESS2, QTH and REMARKS, in this order.
    for (const QString* text : {&qso.Call, &qso.Name, &qso.Address1, &qso.Address2, &qso.Qth, &qso.Remarks})
        sql += ',' + Quoted(*text);
    sql += ',' + Number(Kilohertz(qso.Freq));
    // The band is trimmed and given an "m": "20" becomes '20m'; an empty band gives 'm'.
    sql += ',' + Quoted(TrimmedRight(qso.Band) + QLatin1Char('m'));
    for (const QString* text : {&qso.Grid, &qso.Power, &qso.Cqzone, &qso.Qslmgr})
        sql += ',' + Quoted(*text);
    sql += ',' + Quoted(QslReceivedLetter(qso.Qslrcvd));
    sql += ',' + Quoted(QslSentLetter(qso.Qslsent));
    sql += ',' + Quoted(ModeName(qso.Mode));
    sql += ',' + Quoted(qso.Rcvd) + ',' + Quoted(qso.Sent);
    // The DXCC code goes unquoted; an empty or non-numeric code becomes NULL.
    sql += ',' + Number(EntityDxccCode(qso.Comboland));
    // Each statement ends in CR LF.
    sql += ',' + Quoted(qso.Iota) + ");\r\n";
    return sql;
}

SqlScriptResult ExportSqlScript(CDreloDoc& doc, const QString& path, ProgressReporter* progress) {
    SqlScriptResult result;
    CDreloDbSet* set = doc.QsoSet();
    // Without a record set the default result is returned: ok and emptyLogbook both false.
    if (!set)
        return result;
    const long count = set->GetRecordCount();
    // An empty logbook returns before the file is opened, so an existing file is left untouched.
    if (count <= 0) {
        result.emptyLogbook = true;
        return result;
    }
    QFile file(path);
    // Truncate replaces any earlier file of the same name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return result;

    NullProgress none;
    // Without a reporter the progress calls go to the local NullProgress, so the loop needs no
    // null checks.
    ProgressReporter& bar = progress ? *progress : none;
    bar.CreateStatusProgress(100);
    const QString oldText = bar.SetStatusText(QStringLiteral("Reading all records"));
    QByteArray buffer = "SET DEFINE OFF;\r\n";
    // Turns false on the first short write and stays false; the && then skips every later write.
    bool written = true;
    {
        // This scope closes before the trailer is written, so the index is restored as soon as the
        // walk ends.
        IndexKeeper keep(*set);
        set->SetCurrentIndex(QString());
        int shown = -1;
        int number = 0;
        for (set->MoveFirst(); set->HasCurrent(); set->MoveNext()) {
            ++number;
            // Percent done before this record: with 200 records, record 1 gives 0, record 101
            // gives 50 and record 200 gives 99. qBound holds it in 0..100 if the walk meets more
            // records than GetRecordCount reported. The bar is only updated when the value
            // changes.
            const int percent = qBound(0, int(100.0 * (number - 1) / double(count)), 100);
            if (percent != shown) {
                bar.SetProgress(percent);
                shown = percent;
            }
            buffer += SqlInsertStatement(number, set->m);
            if (buffer.size() >= kFlushBytes) {
                written = written && file.write(buffer) == buffer.size();
                buffer.clear();
            }
        }
        // Counts the records actually visited, which can differ from the count taken above.
        result.statements = number;
    }
    buffer += "SET DEFINE ON;\r\nCOMMIT;\r\n";
    // The trailer is written even after an earlier failure, but written stays false; flush is part
    // of the check.
    written = written && file.write(buffer) == buffer.size() && file.flush();
    file.close();
    bar.DestroyStatusProgress();
    bar.SetStatusText(oldText);
    // ok also requires the file to report no error after close.
    result.ok = written && file.error() == QFileDevice::NoError;
    return result;
}
