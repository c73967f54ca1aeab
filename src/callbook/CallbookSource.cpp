/*
 * Maps the Callbook setting to a source, names each source's files, and checks that a folder holds
 * them before an index is made from it.
 */
#include "callbook/CallbookSource.h"

#include <QDir>
#include <QFileInfo>

// Any value other than 1 or 2 gives None.
CallbookSource CallbookSourceOf(int setting) {
    switch (setting) {
    case 1:
        return CallbookSource::Canadian;
    case 2:
        return CallbookSource::UsLicences;
    default:
        return CallbookSource::None;
    }
}

QStringList CallbookSourceFiles(CallbookSource source) {
    switch (source) {
    case CallbookSource::Canadian:
        return {QStringLiteral("amateur_delim.txt")};
    case CallbookSource::UsLicences:
        return {QStringLiteral("EN.dat"), QStringLiteral("AM.dat"), QStringLiteral("HD.dat")};
    case CallbookSource::None:
        break;
    }
    return {};
}

QString CallbookSourceName(CallbookSource source) {
    switch (source) {
    case CallbookSource::Canadian:
        return QStringLiteral("Canadian amateur list");
    case CallbookSource::UsLicences:
        return QStringLiteral("U.S. licence database");
    case CallbookSource::None:
        break;
    }
    return {};
}

QString CallbookFolderPath(const QString& setting) {
    const QFileInfo info(setting);
    // "/data/cb/EN.dat" names an existing file, so its folder "/data/cb" is used. A path that does
    // not exist is taken as a folder and fails the later check.
    return QDir::cleanPath(info.isFile() ? info.absolutePath() : info.absoluteFilePath());
}

CallbookStatus CheckCallbookSource(CallbookSource source, const QString& folder) {
    // None has no files, so it is reported as SourceFileMissing.
    if (source == CallbookSource::None)
        return CallbookStatus::SourceFileMissing;
    const QDir dir(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return CallbookStatus::PathNotFound;
    const QStringList files = CallbookSourceFiles(source);
    for (const QString& name : files) {
        const QFileInfo file(dir.filePath(name));
        // Only the first file is required; a missing later file is skipped.
        if (!file.exists()) {
            if (name == files.front())
                return CallbookStatus::SourceFileMissing;
            continue;
        }
        // A name that exists as a folder, or cannot be read, fails the whole check.
        if (!file.isFile() || !file.isReadable())
            return CallbookStatus::AccessDenied;
    }
    return CallbookStatus::Found;
}
