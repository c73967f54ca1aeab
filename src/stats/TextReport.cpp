#include "stats/TextReport.h"

#include <QSaveFile>
#include <algorithm>

ReportPaging ReportPaging::Of(int linesPerPageSetting, int headerLines, int bodyLines) {
    ReportPaging paging;
    // A header as long as the page still leaves one body line per page.
    paging.bodyLinesPerPage = std::max(1, linesPerPageSetting - headerLines);
    // Whole pages only: a body that fills its last page exactly gets no empty page after it.
    paging.pages = std::max(1, (bodyLines + paging.bodyLinesPerPage - 1) / paging.bodyLinesPerPage);
    return paging;
}

int ReportPaging::LinesOn(int page, int bodyLines) const {
    if (page < 1 || page > pages)
        return 0;
    return std::clamp(bodyLines - FirstLine(page), 0, bodyLinesPerPage);
}

QByteArray TextFileBytes(const QStringList& lines) {
    QByteArray out;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    out.reserve(size);
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QByteArray ReportFileBytes(const TextReport& report) {
    return TextFileBytes(report.header + report.body);
}

bool WriteTextFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
