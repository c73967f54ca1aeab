/*
 * Makes, checks and removes a logbook file and its side files. CreateLogbookFiles either checks an
 * existing file with IsLogbookFile or builds a new one. It then creates the statistics file named
 * by StatsFilePath, and RemoveLogbookFiles undoes such a creation. Side-file names are worked out
 * from the file a symbolic link leads to.
 */
#include "logdb/LogbookFile.h"

#include "common/UserFeedback.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DbEngine.h"
#include "logdb/LogbookSchema.h"
#include "logdb/LogbookSchemaCheck.h"
#include "logdb/LogbookSideFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A logbook reached through a symbolic link keeps its side files beside the file itself, so
// that every name of it counts into the same statistics.
QString ResolvedLogbookPath(const QString& logbookPath) {
    const QFileInfo info(logbookPath);
    // canonicalFilePath is empty for a link whose target is missing, so such a link keeps its own
    // path.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? logbookPath : target;
}

} // namespace

QString StatsFilePath(const QString& logbookPath) {
    return LogbookSideFile::PathFor(ResolvedLogbookPath(logbookPath), QStringLiteral(".cty"));
}

QString CreditFilePath(const QString& logbookPath) {
    return LogbookSideFile::PathFor(ResolvedLogbookPath(logbookPath), QStringLiteral(".dxc"));
}

bool IsLogbookFile(const QString& path, UserFeedback* feedback) {
    DaoDatabase db;
    if (!OpenDatabaseFileUnchanged(db, path, true, feedback,
                                   {QStringLiteral("setup"), QStringLiteral("logbook")}))
        return false;
    // The setup table is checked first and the logbook table only when setup has no fault; the
    // message names the first fault found.
    QString fault = SetupFieldFault(db);
    if (fault.isEmpty())
        fault = LogbookFieldFault(db, 0);
    if (fault.isEmpty())
        return true;
    if (feedback)
        feedback->ShowMessage(
            QStringLiteral("Couldn't open database--Exception: %1 is not a Drelo logbook: %2.")
                .arg(path, fault));
    return false;
}

bool CreateLogbookFiles(const QString& path, UserFeedback* feedback, bool* made,
                        const std::function<bool(const QString&)>& build) {
    if (made)
        *made = false;
    // An existing file is used only when it is a logbook: nothing is made beside anything else.
    const bool existed = QFileInfo::exists(path);
    const bool ready = existed ? IsLogbookFile(path, feedback)
                       : build ? build(path)
                               : BuildLogbookFile(path, feedback);
    if (!ready)
        return false;
    const QString stats = StatsFilePath(path);
    const bool statsExisted = QFileInfo::exists(stats);
    if (!LogbookSideFile::CreateEmpty(stats)) {
        if (feedback)
            feedback->ShowMessage(LogbookSideFile::CannotCreateMessage(stats));
        // Only a logbook built by this call is removed, and without side files, so an existing
        // logbook or a stats file that was already there is left alone.
        if (!existed)
            RemoveLogbookFiles(path, false);
        return false;
    }
    if (made)
        *made = !existed && !statsExisted;
    return true;
}

void RemoveLogbookFiles(const QString& path, bool withSideFiles) {
    // The empty suffix removes the file itself; the other suffixes are the companion files the
    // engine may keep beside it.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    if (withSideFiles) {
        QFile::remove(StatsFilePath(path));
        QFile::remove(CreditFilePath(path));
    }
}
