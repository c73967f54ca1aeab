#include "app/StartupCommand.h"

StartupCommand StartupCommand::Parse(const QStringList& arguments) {
    const QString line = arguments.join(QLatin1Char(' '));
    if (line.trimmed().isEmpty())
        return {};
    if (arguments.size() == 1 && line.compare(QLatin1String("backup"), Qt::CaseInsensitive) == 0)
        return {kBackup, QString()};
    return {kOpenPath, line};
}
