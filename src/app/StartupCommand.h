#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of the logbook program.
struct StartupCommand {
    enum Kind { kNone, kBackup, kOpenPath };
    Kind kind = kNone;
    QString path;

    // The arguments after the program name: none, the single word "backup" in any case for
    // the unattended backup run, or a logbook path (several words are one path).
    static StartupCommand Parse(const QStringList& arguments);
};
