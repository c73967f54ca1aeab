#include "app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString Group() {
    return QStringLiteral("Recent File List");
}
} // namespace

QString RecentFileList::Normalized(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void RecentFileList::Load(QSettings& settings) {
    m_files.clear();
    settings.beginGroup(Group());
    for (int i = 1; i <= kSize; ++i) {
        const QString path = Normalized(settings.value(QStringLiteral("File%1").arg(i)).toString());
        if (!path.isEmpty() && !m_files.contains(path))
            m_files.append(path);
    }
    settings.endGroup();
}

void RecentFileList::Save(QSettings& settings) const {
    settings.beginGroup(Group());
    for (int i = 1; i <= kSize; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= m_files.size())
            settings.setValue(key, m_files[i - 1]);
        else
            settings.remove(key);
    }
    settings.endGroup();
}

void RecentFileList::Add(const QString& path) {
    const QString normalized = Normalized(path);
    if (normalized.isEmpty())
        return;
    m_files.removeAll(normalized);
    m_files.prepend(normalized);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

void RecentFileList::Remove(const QString& path) {
    m_files.removeAll(Normalized(path));
}
