/*
 * Keeps the recent-file list in memory and mirrors it to numbered keys in a settings group. Add
 * and Remove match entries by absolute path, so one file reached by two relative paths appears
 * once.
 */
#include "designer/PentaroRecentFiles.h"

#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString Key(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

} // namespace

void PentaroRecentFiles::Load(QSettings& settings) {
    m_files.clear();
    settings.beginGroup(kSection);
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(Key(i)).toString();
        // Empty and repeated entries are skipped, so gaps in the stored keys close up.
        if (!path.isEmpty() && !m_files.contains(path))
            m_files << path;
    }
    settings.endGroup();
}

void PentaroRecentFiles::Save(QSettings& settings) const {
    settings.beginGroup(kSection);
    for (int i = 0; i < kSize; ++i) {
        // Keys past the list's end are removed, so a shorter list leaves no stale entries behind.
        if (i < m_files.size())
            settings.setValue(Key(i), m_files[i]);
        else
            settings.remove(Key(i));
    }
    settings.endGroup();
}

void PentaroRecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

void PentaroRecentFiles::Remove(const QString& path) {
    m_files.removeAll(QFileInfo(path).absoluteFilePath());
}
