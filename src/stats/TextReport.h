#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The logbook's current text report: header lines shown on every page, and the body lines,
// paged. Every report command clears it, fills it and shows it in the report window.
struct TextReport {
    QStringList header;
    QStringList body;
    // The running number of the listed items ("%4d" in the lines).
    int lineNumber = 0;

    void Clear() {
        header.clear();
        body.clear();
        lineNumber = 0;
    }
    // The next item number.
    int NextNumber() { return ++lineNumber; }
};

// How the report window and the printer cut the body into pages: the setting "LinesPerPage"
// counts the header lines too, so each page holds that many minus the header of body lines.
struct ReportPaging {
    int bodyLinesPerPage = 1;
    int pages = 1;

    static ReportPaging Of(int linesPerPageSetting, int headerLines, int bodyLines);
    // Index of the first body line of page `page` (1-based) and the number of lines on it.
    int FirstLine(int page) const { return (page - 1) * bodyLinesPerPage; }
    int LinesOn(int page, int bodyLines) const;
};

// The text a saved report holds: every header line, then every body line, each ended by
// CR LF.
QByteArray ReportFileBytes(const TextReport& report);
// The same, as lines ended by CR LF, from any list of lines.
QByteArray TextFileBytes(const QStringList& lines);

// Writes `bytes` to `path`, replacing the file. False when it cannot be created or written
// completely; an existing file is then left as it was.
bool WriteTextFile(const QString& path, const QByteArray& bytes);

// The message of a report that cannot be saved.
inline QString CannotCreateReportMessage() {
    return QStringLiteral("Cannot create report.txt file...");
}
