#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>

QString FixturePath(const QString& relative) {
    return QStringLiteral(DRELO_SOURCE_DIR "/tests/fixtures/") + relative;
}

QString CopyFixtures(const QString& fixtureFolder, const QString& folder) {
    QDir().mkpath(folder);
    const QDir from(FixturePath(fixtureFolder));
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), QDir(folder).filePath(name));
    return folder;
}
