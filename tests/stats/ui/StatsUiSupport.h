#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF as pdftotext reads it, pages split at its form feeds.
inline QStringList PdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The lines of a page with the blanks at their ends removed.
inline QStringList TrimmedLines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n')))
        lines << line.trimmed();
    return lines;
}
