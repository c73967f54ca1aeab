#include "stats/ui/StatsWindows.h"

#include "common/UserFeedback.h"
#include "common/ui/MainFrameHost.h"
#include "common/ui/WindowKindRegistry.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/CCheckLogbookDialog.h"

#include <QApplication>

void RegisterStatsWindows(WindowKindRegistry& registry) {
    registry.AddCommand({QStringLiteral("menuUtility"),
                         401,
                         QStringLiteral("Rebuild dxcc stat"),
                         QStringLiteral("actionRebuildStats"),
                         QKeySequence(),
                         [](MainFrameHost& host) {
                             if (CDreloDoc* doc = host.ActiveLogbook()) {
                                 QApplication::setOverrideCursor(Qt::WaitCursor);
                                 QString error;
                                 const bool rebuilt = doc->RebuildDxccStats(&error);
                                 QApplication::restoreOverrideCursor();
                                 if (!rebuilt)
                                     host.Feedback().ShowMessage(
                                         QStringLiteral("Couldn't rebuild the dxcc statistics--Exception: ") +
                                         error);
                             }
                         },
                         LogbookActive,
                         {}});
    registry.AddCommand({QStringLiteral("menuUtility"),
                         402,
                         QStringLiteral("Check logbook"),
                         QStringLiteral("actionCheckLogbook"),
                         QKeySequence(),
                         [](MainFrameHost& host) {
                             if (CDreloDoc* doc = host.ActiveLogbook()) {
                                 CCheckLogbookDialog dialog(*doc, host.Window());
                                 dialog.exec();
                             }
                         },
                         LogbookActive,
                         {}});
}
