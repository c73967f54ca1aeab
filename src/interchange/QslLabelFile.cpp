/*
 * Builds a comma-separated mail-merge file of QSL labels from the logbook QSOs that carry a given
 * QSL-sent mark. CollectQslLabels walks the QSL-sent index from the first row with that mark for
 * as long as rows keep it, grouping the records by entity row. IndexKeeper restores the record
 * set's previous index on every exit. QslLabelText writes a header and one line per label, or one
 * line for up to three neighbouring QSOs of one call. WriteQslLabelFile counts the labels, writes
 * the text and reports any write, flush or close error.
 */
#include "interchange/QslLabelFile.h"

#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "logdb/OleDate.h"
#include "stats/CDreloDoc.h"

#include <QFile>

namespace {

QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    // Only spaces are stripped here, unlike the whitespace trimmers in the other files.
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// A field of the comma-separated file; one with a separator or a quote is quoted.
QByteArray Field(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    // CR and LF also force quotes, and inner quotes are doubled: a"b becomes "a""b".
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    utf8.replace('"', "\"\"");
    return '"' + utf8 + '"';
}

QByteArray Fields(std::initializer_list<QString> values) {
    QByteArray line;
    bool first = true;
    for (const QString& v : values) {
        if (!first)
            line += ',';
        line += Field(v);
        first = false;
    }
    return line;
}

QByteArray QsoFields(const QslLabelRecord& r) {
    return Fields({r.date, r.time, r.sent, r.band, r.freq, r.mode});
}

// The destructor puts back the index that was current at construction, so the early returns below
// also restore it.
struct IndexKeeper {
    CDreloDbSet& set;
    QString index;
    explicit IndexKeeper(CDreloDbSet& s) : set(s), index(s.GetCurrentIndex()) {}
    ~IndexKeeper() { set.SetCurrentIndex(index); }
};

} // namespace

std::vector<std::vector<QslLabelRecord>> CollectQslLabels(CDreloDoc& doc, int mark) {
    std::vector<std::vector<QslLabelRecord>> lists(kEntityCount);
    CDreloDbSet* set = doc.QsoSet();
    if (!set)
        return lists;
    IndexKeeper keep(*set);
    set->SetCurrentIndex(QStringLiteral("QslSentIdx"));
    // ">=" lands on the first row whose Qslsent is at least mark; the loop stops at the first row
    // with another value, so when no row has the mark the lists stay empty.
    if (!set->Seek(QStringLiteral(">="), {mark}))
        return lists;
    for (; set->HasCurrent() && set->m.Qslsent == mark; set->MoveNext()) {
        const QsoRecord& q = set->m;
        const QDateTime when = DateTimeFromOleDate(q.Date);
        QslLabelRecord r;
        r.date = when.toString(QStringLiteral("dd-MM-yyyy"));
        r.time = when.toString(QStringLiteral("HH:mm"));
        r.call = TrimmedRight(q.Call);
        r.qslMgr = TrimmedRight(q.Qslmgr);
        r.sortKey = r.qslMgr.isEmpty() ? r.call : r.qslMgr;
        r.sent = TrimmedRight(q.Sent);
        r.band = TrimmedRight(q.Band);
        r.freq = TrimmedRight(q.Freq);
        r.mode = ModeName(q.Mode);
        r.qslReceived = q.Qslrcvd == 1;
        // A Comboland value that is not an entity row is filed under row 0.
        const int entity = IsEntityRow(q.Comboland) ? q.Comboland : 0;
        lists[size_t(entity)].push_back(r);
    }
    return lists;
}

QByteArray QslLabelText(const std::vector<std::vector<QslLabelRecord>>& labels, bool threePerLine,
                        const QString& ownCall) {
    QByteArray text = threePerLine
                          ? "CALLSORT,CALLSIGN,QSLMGR,VIA,DATE,TIME,SENT,BAND,FREQ,MODE,DATE2,TIME2,SENT2,"
                            "BAND2,FREQ2,MODE2,DATE3,TIME3,SENT3,BAND3,FREQ3,MODE3,SIGN\r\n"
                          : "CALLSORT,CALLSIGN,QSLMGR,VIA,DATE,TIME,SENT,BAND,FREQ,MODE,SIGN\r\n";
    const QString thanks = QStringLiteral("*** Thanks for Qsl ") + ownCall + QStringLiteral(" ***");
    const QString please = QStringLiteral("***** Please Qsl ") + ownCall + QStringLiteral(" *****");
    for (const std::vector<QslLabelRecord>& list : labels) {
        for (size_t i = 0; i < list.size();) {
            const QslLabelRecord& r = list[i];
            QByteArray line = Fields({r.sortKey, r.call, r.qslMgr,
                                      r.qslMgr.isEmpty() ? QString() : QStringLiteral("via")}) +
                              ',' + QsoFields(r);
            size_t taken = 1;
            if (threePerLine) {
                // Only records that follow each other in the same entity list join a line, so the
                // list order decides the grouping.
                while (taken < 3 && i + taken < list.size() &&
                       list[i + taken].call.compare(r.call, Qt::CaseInsensitive) == 0) {
                    line += ',' + QsoFields(list[i + taken]);
                    ++taken;
                }
                // Each missing QSO slot adds six empty fields: 4 + 6 + 6 + 6 + 1 gives the
                // header's 23 columns.
                for (size_t empty = taken; empty < 3; ++empty)
                    line += ",,,,,,";
            }
            // The greeting follows the first QSO of the line only.
            line += ',' + Field(r.qslReceived ? thanks : please) + "\r\n";
            text += line;
            i += taken;
        }
    }
    return text;
}

bool WriteQslLabelFile(CDreloDoc& doc, int mark, bool threePerLine, const QString& ownCall,
                       const QString& path, int* labelCount) {
    const auto labels = CollectQslLabels(doc, mark);
    if (labelCount) {
        *labelCount = 0;
        for (const auto& list : labels)
            *labelCount += int(list.size());
    }
    const QByteArray text = QslLabelText(labels, threePerLine, ownCall);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    // error() is checked after close, so a failure that close reports also gives false.
    return written && file.error() == QFileDevice::NoError;
}
