#pragma once
#include <QSettings>
#include <QString>

// The logbook opened last, profile section "Most Recent Drelo File", key "File": written by
// every successful open and opened again at the next start.
class MostRecentLogbook {
public:
    static QString Read(QSettings& settings);
    static void Write(QSettings& settings, const QString& path);
};
