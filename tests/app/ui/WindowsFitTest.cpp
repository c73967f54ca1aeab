// Child windows stay inside the work area: opened, tiled and cascaded, beside the bars.
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/CChildFrame.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

namespace {

class WindowsFitTest : public GuiTest {
protected:
    // The main frame at the size it has maximised on a 1400 x 900 screen.
    void Show(CMainFrame& frame) {
        frame.resize(1400, 870);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    QString Logbook(const char* name) {
        const QString path = AppDir() + QLatin1String(name);
        BuildOldLogbook(path, 10, {MakeQso("ON4AAA", 263, 0, "20")});
        return path;
    }
    static QStringList Outside(CMainFrame& frame) {
        QStringList outside;
        for (CChildFrame* window : frame.ChildFrames()) {
            if (!frame.WorkArea().contains(window->geometry()))
                outside << window->windowTitle();
        }
        return outside;
    }
    // A window shows its whole view when its scroll area has nothing to scroll.
    static bool ShowsWholeView(CChildFrame* window) {
        auto* scroller = window->findChild<QScrollArea*>();
        return !scroller->horizontalScrollBar()->isVisible() && !scroller->verticalScrollBar()->isVisible();
    }
    // A command of the Window menu, as the menu offers it when it opens.
    static void Run(CMainFrame& frame, const char* action) {
        Q_EMIT frame.findChild<QMenu*>(QStringLiteral("menuWindow"))->aboutToShow();
        QAction* command = frame.findChild<QAction*>(QLatin1String(action));
        ASSERT_TRUE(command && command->isEnabled()) << action;
        command->trigger();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(WindowsFitTest, LogbooksOpenTileAndCascadeInsideTheWorkArea) {
    CMainFrame frame(DreloTemplates());
    Show(frame);
    // The work area ends where the "Logbook" bar begins.
    auto* bar = frame.findChild<QToolBar*>(QStringLiteral("LogbookBar"));
    EXPECT_FALSE(frame.MdiArea()->geometry().intersects(bar->geometry()));

    ASSERT_TRUE(frame.OpenDocumentFile(Logbook("big.dat")));
    ASSERT_TRUE(frame.OpenDocumentFile(Logbook("small.dat")));
    EXPECT_EQ(Outside(frame), QStringList());
    EXPECT_EQ(frame.ActiveFrame()->size(), QSize(781, 439));

    // Two logbooks tiled: side by side they would not fit, one above the other they do.
    Run(frame, "actionTile");
    const QList<CChildFrame*> windows = frame.ChildFrames();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(Outside(frame), QStringList());
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));
    for (CChildFrame* window : windows)
        EXPECT_TRUE(ShowsWholeView(window)) << window->windowTitle().toStdString();

    // A third window, cascaded: each at its default size where the area allows.
    Run(frame, "actionNewWindow");
    ASSERT_EQ(frame.ChildFrames().size(), 3);
    Run(frame, "actionCascade");
    EXPECT_EQ(Outside(frame), QStringList());
    for (CChildFrame* window : frame.ChildFrames()) {
        EXPECT_EQ(window->size(), QSize(781, 439)) << window->windowTitle().toStdString();
        EXPECT_EQ(window->windowTitle().isEmpty(), false);
    }
    EXPECT_GT(frame.ActiveFrame()->pos().y(), 0); // the active window comes last, lowest
}

TEST_F(WindowsFitTest, ManyWindowsAndASmallFrameStayInside) {
    CMainFrame frame(DreloTemplates());
    Show(frame);
    ASSERT_TRUE(frame.OpenDocumentFile(Logbook("log.dat")));
    for (int i = 0; i < 6; ++i)
        Run(frame, "actionNewWindow");
    ASSERT_EQ(frame.ChildFrames().size(), 7);
    EXPECT_EQ(Outside(frame), QStringList());
    Run(frame, "actionTile");
    EXPECT_EQ(Outside(frame), QStringList());
    // A maximised window is restored to take its place.
    frame.ActiveFrame()->showMaximized();
    Run(frame, "actionCascade");
    EXPECT_FALSE(frame.ActiveFrame()->isMaximized());
    EXPECT_EQ(Outside(frame), QStringList());

    // In a frame smaller than a form, a new window is made smaller too.
    frame.resize(700, 500);
    QApplication::processEvents();
    Run(frame, "actionNewWindow");
    ASSERT_EQ(frame.ChildFrames().size(), 8);
    EXPECT_TRUE(frame.WorkArea().contains(frame.ActiveFrame()->geometry()));
}

TEST_F(WindowsFitTest, MainTitleNamesTheProgramOnce) {
    CMainFrame frame(DreloTemplates());
    Show(frame);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drelo"));
    ASSERT_TRUE(frame.OpenDocumentFile(Logbook("big.dat")));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drelo - big.dat"));
    CChildFrame* window = frame.ActiveFrame();
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drelo - [big.dat]"));
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drelo - big.dat"));
    // Every window of the logbook carries its name.
    Run(frame, "actionNewWindow");
    EXPECT_EQ(frame.ActiveFrame()->windowTitle(), QStringLiteral("big.dat"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drelo - big.dat"));
}
