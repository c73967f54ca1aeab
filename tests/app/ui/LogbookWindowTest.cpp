#include "GuiTestSupport.h"
#include "app/ProgressReporter.h"
#include "app/UserFeedback.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/DreloTemplates.h"
#include "logdb/CDreloDoc.h"
#include "logdb/LogbookFile.h"
#include "logging/ui/CDreloView.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace {

class LogbookWindowTest : public GuiTest {
protected:
    QMenu* Menu(CMainFrame& frame, const char* objectName) {
        return frame.findChild<QMenu*>(QLatin1String(objectName));
    }
    QAction* Action(CMainFrame& frame, const char* objectName) {
        return frame.findChild<QAction*>(QLatin1String(objectName));
    }
};

} // namespace

TEST_F(LogbookWindowTest, OpenedLogbookShowsItsEntryFormAndMenus) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {MakeQso("DL1ABC", 230, 0, "20", 1)});
    CMainFrame frame(DreloTemplates());
    frame.show();
    EXPECT_FALSE(Menu(frame, "menuQso")->menuAction()->isVisible());
    EXPECT_FALSE(Menu(frame, "menuLabels")->menuAction()->isVisible());
    EXPECT_FALSE(Action(frame, "actionRebuildStats")->isEnabled());

    ASSERT_TRUE(frame.OpenDocumentFile(path));
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    auto* view = qobject_cast<CDreloView*>(frame.ActiveFrame()->View());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Menu(frame, "menuQso")->menuAction()->isVisible());
    EXPECT_EQ(Menu(frame, "menuQso")->actions(), view->MenuCommands());
    EXPECT_TRUE(Menu(frame, "menuImport")->menuAction()->isVisible());
    EXPECT_TRUE(Action(frame, "actionRebuildStats")->isEnabled());
    EXPECT_TRUE(frame.LogbookBarAction(CMainFrame::kAddQso)->isEnabled());
    EXPECT_EQ(frame.RecentFiles().Files().value(0), path);

    // The same logbook again only activates its window: its statistics stay locked to it.
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 1);

    // Rebuild dxcc stat recounts from the rows.
    Action(frame, "actionRebuildStats")->trigger();
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), RecountStats(path));
}

TEST_F(LogbookWindowTest, LockedStatisticsFileIsReportedAndNoWindowOpens) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {});
    RecordingFeedback elsewhere;
    NullProgress progress;
    CDreloDoc holder(&elsewhere, &progress);
    ASSERT_TRUE(holder.OnOpenDocument(path));

    CMainFrame frame(DreloTemplates());
    frame.show();
    QString shown;
    OnNextModal([&shown](QWidget* box) {
        shown = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    EXPECT_FALSE(frame.OpenDocumentFile(path));
    EXPECT_TRUE(shown.contains(StatsFilePath(path))) << shown.toStdString();
    EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
}

TEST_F(LogbookWindowTest, LabelsCommandTurnsMarkedQsosIntoY) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {MakeQso("DL1ABC", 230, 0, "20", 0, 0), MakeQso("G4AAA", 223, 0, "20", 0, 3)});
    CMainFrame frame(DreloTemplates());
    frame.show();
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    QString question;
    OnNextModal([&question](QWidget* box) {
        question = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    Action(frame, "actionResetMarkedL")->trigger();
    EXPECT_TRUE(question.contains("Reset Qso's marked L to Y...")) << question.toStdString();
    const std::vector<QsoRecord> rows = ReadRows(path);
    EXPECT_EQ(rows[0].Qslsent, 2);
    EXPECT_EQ(rows[1].Qslsent, 3);
}
