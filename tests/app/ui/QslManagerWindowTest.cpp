#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/CChildFrame.h"
#include "interchange/ui/CQslMgrView.h"
#include "logging/QslManagerSource.h"
#include "logging/ui/CDreloView.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using QslManagerWindowTest = GuiTest;

TEST_F(QslManagerWindowTest, ShiftF7OpensTheDatabaseAndTheEntryFormAsksIt) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {});
    CMainFrame frame(DreloTemplates());
    frame.show();
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    CChildFrame* entryFrame = frame.ActiveFrame();
    EXPECT_EQ(frame.ToolDocument(kKindQslMgr), nullptr);

    // Shift+F7: the window over QslMgr.mdb in the program's folder, made on first use.
    QAction* command = frame.findChild<QAction*>(QStringLiteral("actionToolWindow%1").arg(kKindQslMgr));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    command->trigger();
    EXPECT_TRUE(QFileInfo::exists(AppDir() + QStringLiteral("QslMgr.mdb")));
    auto* view = qobject_cast<CQslMgrView*>(frame.ActiveFrame()->View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame.ActiveFrame()->windowTitle(), "Qsl Manager Database");
    EXPECT_NE(dynamic_cast<QslManagerSource*>(frame.ToolDocument(kKindQslMgr)), nullptr);
    auto* importMenu = frame.findChild<QMenu*>(QStringLiteral("menuImportDataFiles"));
    ASSERT_NE(importMenu, nullptr);
    EXPECT_TRUE(importMenu->menuAction()->isVisible());
    EXPECT_EQ(importMenu->actions(), view->ImportCommands());
    SaveShot(&frame, QStringLiteral("qsl-manager-window"));

    view->findChild<QLineEdit*>(QStringLiteral("CallsignField"))->setText(QStringLiteral("5X1ABC"));
    view->findChild<QLineEdit*>(QStringLiteral("QslmgrField"))->setText(QStringLiteral("G3MGR"));
    view->findChild<QLineEdit*>(QStringLiteral("QthField"))->setText(QStringLiteral("Kampala"));
    view->OnAddOrChange();

    // Back on the entry form: leaving the callsign fills the QSL manager from the database.
    frame.MdiArea()->setActiveSubWindow(entryFrame);
    EXPECT_FALSE(importMenu->menuAction()->isVisible());
    auto* form = qobject_cast<CDreloView*>(entryFrame->View());
    ASSERT_NE(form, nullptr);
    form->Model().CallEdited(QStringLiteral("5X1ABC"));
    form->Model().LeaveCall();
    EXPECT_EQ(form->Model().Fields().qslMgr, "G3MGR");
    EXPECT_EQ(form->Model().Fields().qth, "Kampala");

    // Shift+F7 again brings the same window back.
    CChildFrame* qslFrame = frame.FramesOf(frame.ToolDocument(kKindQslMgr)).value(0);
    command->trigger();
    EXPECT_EQ(frame.ActiveFrame(), qslFrame);
}
