#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// What a macro's keywords stand for.
struct PskMacroFields {
    QString myCall;
    QString theirCall;
    QString theirName;
    QString textGrab; // the third capture field (shown as Qth)
    QString rstSent;
    QString rstRcvd;
    QString remarks;
    bool localTime = false;
    QDateTime now = QDateTime::currentDateTimeUtc();
};

// A macro made ready to send.
struct PskExpandedMacro {
    QString text;         // for the transmit pane
    bool start = false;   // 'start': transmit when receiving
    bool stop = false;    // 'stop': end the transmission once the text is out
    bool cwId = false;    // 'cwid': a CW identification at the end
    QStringList messages; // one per file that could not be included
};

namespace PskMacroText {

// Included files may be this long.
inline constexpr qint64 kIncludeLimit = 2000;

// Inserts the files named in angle brackets (relative names under folder), replaces the value
// keywords, and takes out the control keywords. Text taken from a file is not searched for
// further file names, so a file cannot include itself.
PskExpandedMacro Expand(const QString& macro, const PskMacroFields& fields, const QString& folder);

// 'datetime': the local time ("5 Mar 2024 2:03:05 PM") or UTC ("5 Mar 2024 14:03:05 UTC").
QString DateTime(const QDateTime& now, bool localTime);
// The receive pane's transmission markers; with slashZero each '0' shows as a slashed zero.
QString StartMarker(const QDateTime& now, bool localTime, bool slashZero);
QString EndMarker(const QDateTime& now, bool localTime, bool echo, bool slashZero);

// The text as the modem sends it: slashed zeros as '0', every line end CR LF.
QString ForSending(const QString& text);
// The text as the transmit pane shows it: every line end one '\n'.
QString ForPane(const QString& text);

} // namespace PskMacroText
