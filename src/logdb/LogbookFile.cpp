#include "logdb/LogbookFile.h"

#include "app/UserFeedback.h"
#include "logdb/LogbookSchema.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString SideFilePath(const QString& logbookPath, const char* extension) {
    QString base = logbookPath;
    if (base.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1String(extension);
}
} // namespace

QString StatsFilePath(const QString& logbookPath) {
    return SideFilePath(logbookPath, ".cty");
}

QString CreditFilePath(const QString& logbookPath) {
    return SideFilePath(logbookPath, ".dxc");
}

bool CreateLogbookFiles(const QString& path, UserFeedback* feedback) {
    if (!QFileInfo::exists(path) && !BuildLogbookFile(path, feedback))
        return false;
    const QString stats = StatsFilePath(path);
    if (!QFileInfo::exists(stats)) {
        QFile file(stats);
        if (!file.open(QIODevice::WriteOnly)) {
            if (feedback)
                feedback->ShowMessage(
                    QStringLiteral(
                        "%1 cannot be created.  Make sure to create new files on read-write media.")
                        .arg(stats));
            return false;
        }
    }
    return true;
}
