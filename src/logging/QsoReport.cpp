/*
 * Builds the fixed-width text report and the mail text from the texts of QSO list rows. Header and
 * Entry lay a row's list texts out as padded columns through FormatFixedFields, and Pick puts the
 * texts in the order each format string reads them. Write streams the header and one entry per row
 * from a LogbookRowSource into a file with CR LF line ends, writing in chunks. The mail side
 * builds a subject, a body of one line per selected row, and a mailto URL that carries both.
 */
#include "logging/QsoReport.h"

#include "common/UserFeedback.h"
#include "logdb/LogbookRowSource.h"
#include "logging/FixedFields.h"
#include "logging/QsoListColumns.h"

#include <QFile>

namespace {

// Built once at static initialization and appended after the header and after every entry, so each
// block ends with this rule and its newline.
const QString kRule = QString(94, QLatin1Char('=')) + QLatin1Char('\n');

// Works on a copy because QString::replace changes the string in place. Every LF becomes CR LF, so
// the text must hold bare LF line ends only: "a\r\n" would turn into "a\r\r\n".
QByteArray WithCrLf(const QString& text) {
    QString copy = text;
    return copy.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
}

// The list texts in the order a format takes them.
QStringList Pick(const QStringList& texts, std::initializer_list<int> columns) {
    // QStringList::value gives an empty string for an index outside the list, so a short row
    // yields empty fields instead of failing.
    QStringList picked;
    for (int c : columns)
        picked.push_back(texts.value(c));
    return picked;
}

} // namespace

namespace QsoReport {

QString Header() {
    return QStringLiteral(
               "Date       Time    Call             sent  rcvd     freq  mode    pwr  zn grid   s(qsl)r\n"
               "name                           qth                            address1\n"
               "address2                       remarks                        country                  "
               "qslmgr\n") +
           kRule;
}

// The twenty conversions take the twenty picked texts in order. Line one takes twelve, with the
// sent and received QSL flags on either side of five spaces. Line two takes three and line three
// takes the last five. Each width.precision pair pads or cuts a text to exactly that width, as in
// printf, so a 16-character call fills %-14.14s with its first 14 characters. IOTA has no width
// and is written whole. Adding a field means changing the format and the Pick list together.
QString Entry(const QStringList& texts) {
    return FormatFixedFields(
               "%-10.10s %-7.7s %-14.14s %5.5s %5.5s %10.10s %-7.7s %-4.4s %-2.2s %-6.6s %-1.1s     "
               "%-1.1s\n%-30.30s %-30.30s %-30.30s\n%-30.30s %-30.30s %-24.24s %-14.14s %s\n",
               Pick(texts, {kListDate,     kListTime,    kListCall,    kListSentRst, kListRcvdRst,
                            kListFreq,     kListMode,    kListPower,   kListCqzone,  kListGrid,
                            kListSentQsl,  kListRcvdQsl, kListName,    kListQth,     kListAddress1,
                            kListAddress2, kListRemarks, kListCountry, kListQslMgr,  kListIota})) +
           kRule;
}

bool Write(const QString& path, const LogbookRowSource& rows, UserFeedback* feedback) {
    QFile file(path);
    // Truncate empties an existing file, so a shorter report leaves no tail of an older one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (feedback)
            feedback->ShowMessage(QStringLiteral("Cannot create report.txt file..."));
        return false;
    }
    // The text collects in one buffer and is written each time it passes 1 MiB (1 << 20 bytes),
    // which bounds memory for a large logbook.
    QByteArray buffer = WithCrLf(Header());
    bool written = true;
    // The lambda hands `written` back to ForEachQso after each row, so the row loop learns at once
    // when a chunk write came up short.
    rows.ForEachQso([&](int, const QsoRecord& qso) {
        buffer += WithCrLf(Entry(QsoListTexts(qso)));
        if (buffer.size() > (1 << 20)) {
            written = file.write(buffer) == buffer.size();
            buffer.clear();
        }
        return written;
    });
    // This short-circuits: after a failed chunk, neither the rest of the buffer nor flush is
    // tried.
    written = written && file.write(buffer) == buffer.size() && file.flush();
    // The message adds QFile's own error text to the path.
    if (!written && feedback)
        feedback->ShowMessage(QStringLiteral("The report could not be written completely to %1:\n%2")
                                  .arg(path, file.errorString()));
    return written;
}

QString MailSubject() {
    return QStringLiteral("Worked the following qso's");
}

// Ten of the report's fields on one line, with the country widened to 25 columns. There are no
// name or address lines.
QString MailLine(const QStringList& texts) {
    return FormatFixedFields("%-10.10s %-7.7s %-14.14s %5.5s %5.5s %10.10s %-7.7s %-25.25s %-14.14s %s\n",
                             Pick(texts, {kListDate, kListTime, kListCall, kListSentRst, kListRcvdRst,
                                          kListFreq, kListMode, kListCountry, kListQslMgr, kListIota}));
}

// With an empty rows vector the body still holds the greeting and the closing lines.
QString MailBody(const std::vector<QStringList>& rows) {
    QString body = QStringLiteral("Hello, I have worked the following qso('s)\n\n");
    for (const QStringList& texts : rows)
        body += MailLine(texts);
    return body + QStringLiteral("\ngl es gd dx\n73\n");
}

QUrl MailtoUrl(const QString& subject, const QString& body) {
    // Line ends as mail wants them; every reserved character percent-encoded.
    QString crlf = body;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray query =
        "subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(crlf);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // fromLatin1 is enough because the percent-encoded query is pure ASCII. StrictMode takes it as
    // already encoded instead of encoding it a second time.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace QsoReport
