#pragma once
#include <QSettings>
#include <QStringList>

// The four designs opened or saved last, newest first, kept in profile section
// "Recent File List" as "File1".."File4".
class PentaroRecentFiles {
public:
    static constexpr int kSize = 4;

    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
    // Puts the path in front, once.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
};
