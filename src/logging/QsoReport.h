#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

class LogbookRowSource;
class UserFeedback;

// The texts made from the rows of the filtered QSO list: the saved report and the mail. Each
// takes a row's 21 list texts (QsoListTexts).
namespace QsoReport {

// The three title lines and the line of 94 "=" that open a report.
QString Header();
// One QSO: three lines, then the line of "=".
QString Entry(const QStringList& texts);
// Writes the report of every row of the list, in list order, with CR LF line ends. When the
// file cannot be made: "Cannot create report.txt file..." and nothing is written.
bool Write(const QString& path, const LogbookRowSource& rows, UserFeedback* feedback);

// The mail about the selected rows.
QString MailSubject(); // "Worked the following qso's"
QString MailLine(const QStringList& texts);
QString MailBody(const std::vector<QStringList>& rows);
// A mailto: address with subject and body, for the desktop's mail program; no recipient.
QUrl MailtoUrl(const QString& subject, const QString& body);
// The longest mailto: address handed to a mail program (it travels as one command-line argument).
inline constexpr int kMaxMailtoLength = 96 * 1024;

} // namespace QsoReport
