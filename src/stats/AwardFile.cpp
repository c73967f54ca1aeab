/*
 * Finds award files in a folder and reads their member lines. ReadAwardFile opens the file,
 * refuses one over the size limit and hands the bytes to ParseAwardFile, which checks the "#Award"
 * header and keeps every non-comment line after it. AwardFileMessage gives the user text for a
 * failed result, and SplitMember cuts one member line into number and call.
 */
#include "stats/AwardFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList AwardTitles(const QString& folder) {
    QStringList titles;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.awd")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files)
        titles << file.completeBaseName();
    return titles;
}

AwardFileResult ReadAwardFile(const QString& path, QStringList* members) {
    members->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AwardFileResult::CannotRead;
    // The size is checked before readAll, so a file over the limit is never loaded into memory.
    if (file.size() > kMaxAwardFileSize)
        return AwardFileResult::TooLarge;
    const QByteArray bytes = file.readAll();
    // A read that returns fewer bytes than the file holds counts as unreadable.
    if (bytes.size() != file.size())
        return AwardFileResult::CannotRead;
    return ParseAwardFile(bytes, members);
}

AwardFileResult ParseAwardFile(const QByteArray& bytes, QStringList* members) {
    members->clear();
    // Splitting at LF and then dropping a trailing CR accepts both LF and CR LF line ends.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // A UTF-8 byte order mark would otherwise make the exact header comparison fail.
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    if (lines.isEmpty() || lines.first() != "#Award")
        return AwardFileResult::NotAnAwardFile;
    // The last "line" after a final line end is empty and no member.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    members->reserve(lines.size() - 1);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].startsWith('#'))
            members->append(QString::fromUtf8(lines[i]));
    return AwardFileResult::Ok;
}

QString AwardFileMessage(AwardFileResult result) {
    switch (result) {
    case AwardFileResult::Ok:
        return {};
    case AwardFileResult::CannotRead:
        return QStringLiteral("Can't open/read file...\n");
    case AwardFileResult::NotAnAwardFile:
        return QStringLiteral("The file you choose is not a good one...\n");
    case AwardFileResult::TooLarge:
        return QStringLiteral("The file you choose is too large for a member list (more than %1 MB).")
            .arg(kMaxAwardFileSize / (1024 * 1024));
    }
    return {};
}

// For "12\tx\tdl1abc" the number is "12" and the call "DL1ABC"; fields between the first and last
// tab are ignored.
AwardMember SplitMember(const QString& line) {
    const qsizetype first = line.indexOf(QLatin1Char('\t'));
    if (first < 0) {
        const QString whole = line.trimmed();
        return {whole, whole.toUpper()};
    }
    const qsizetype last = line.lastIndexOf(QLatin1Char('\t'));
    return {line.left(first).trimmed(), line.mid(last + 1).trimmed().toUpper()};
}
