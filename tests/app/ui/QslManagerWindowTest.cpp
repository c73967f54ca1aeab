/*
 * Follows the QSL manager database through the frame. Shift+F7 creates and opens its tool window,
 * a record is stored there, and two entry-form paths read it back. Leaving the callsign fills the
 * manager and QTH from the database. The database button in the Edit QSO dialog replaces the
 * manager, QTH, remarks and name with the database's values. The tool document is made on first
 * use and kept by the frame, so the same command later brings back the same window. The import
 * menu follows the active window and is visible only while the manager window is active.
 */
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/CChildFrame.h"
#include "interchange/ui/CQslMgrView.h"
#include "logging/QslManagerSource.h"
#include "logging/ui/CDreloView.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using QslManagerWindowTest = GuiTest;

TEST_F(QslManagerWindowTest, ShiftF7OpensTheDatabaseAndTheEntryFormAsksIt) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {MakeQso(QStringLiteral("5X1ABC"), 0, 0, QStringLiteral("20"))});
    CMainFrame frame(DreloTemplates());
    frame.show();
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    CChildFrame* entryFrame = frame.ActiveFrame();
    // No tool document exists before the first trigger. The command creates both the database file
    // and its window.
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
    // The import menu holds exactly the view's import commands, in their order.
    EXPECT_EQ(importMenu->actions(), view->ImportCommands());
    SaveShot(&frame, QStringLiteral("qsl-manager-window"));

    view->findChild<QLineEdit*>(QStringLiteral("CallsignField"))->setText(QStringLiteral("5X1ABC"));
    view->findChild<QLineEdit*>(QStringLiteral("QslmgrField"))->setText(QStringLiteral("G3MGR"));
    view->findChild<QLineEdit*>(QStringLiteral("QthField"))->setText(QStringLiteral("Kampala"));
    view->findChild<QLineEdit*>(QStringLiteral("RemarksField"))->setText(QStringLiteral("Via bureau"));
    // OnAddOrChange stores the four typed fields as one database record for callsign 5X1ABC.
    view->OnAddOrChange();

    // Back on the entry form: leaving the callsign fills the QSL manager from the database.
    frame.MdiArea()->setActiveSubWindow(entryFrame);
    EXPECT_FALSE(importMenu->menuAction()->isVisible());
    auto* form = qobject_cast<CDreloView*>(entryFrame->View());
    ASSERT_NE(form, nullptr);
    // The model is driven directly. CallEdited sets the call, and LeaveCall runs the lookup that
    // leaving the field runs.
    form->Model().CallEdited(QStringLiteral("5X1ABC"));
    form->Model().LeaveCall();
    EXPECT_EQ(form->Model().Fields().qslMgr, "G3MGR");
    EXPECT_EQ(form->Model().Fields().qth, "Kampala");

    // "Qsl mgr db" of "Edit Qso" on the logged QSO: the manager, QTH and remarks of the database,
    // and the name the database leaves empty emptied too.
    QAction* lookup = nullptr;
    QAction* change = nullptr;
    // Both commands are found by object name among the form's menu commands. The test stops if
    // either one is missing.
    for (QAction* a : form->MenuCommands()) {
        if (a->objectName() == QLatin1String("LookupAction"))
            lookup = a;
        if (a->objectName() == QLatin1String("ChangeQsoAction"))
            change = a;
    }
    ASSERT_NE(lookup, nullptr);
    ASSERT_NE(change, nullptr);
    // LookupAction fills the QSO list. The single logged QSO must be its only row, and it is
    // selected so that ChangeQsoAction edits it.
    lookup->trigger();
    auto* list = form->findChild<QTableView*>(QStringLiteral("QsoList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(), 1);
    list->selectRow(0);
    QString manager;
    QString qth;
    QString remarks;
    QString name;
    OnNextModal([&](QWidget* w) {
        auto* edit = qobject_cast<QDialog*>(w);
        ASSERT_NE(edit, nullptr);
        // A name is typed first, so the check afterwards shows the button overwrote it with the
        // database's empty name.
        edit->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Old name"));
        edit->findChild<QPushButton*>(QStringLiteral("QslMgrDbButton"))->click();
        manager = edit->findChild<QLineEdit*>(QStringLiteral("QslMgrEdit"))->text();
        qth = edit->findChild<QLineEdit*>(QStringLiteral("QthEdit"))->text();
        remarks = edit->findChild<QLineEdit*>(QStringLiteral("RemarksEdit"))->text();
        name = edit->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text();
        edit->reject();
    });
    change->trigger();
    EXPECT_EQ(manager, "G3MGR");
    EXPECT_EQ(qth, "Kampala");
    EXPECT_EQ(remarks, "Via bureau");
    EXPECT_EQ(name, "");

    // Shift+F7 again brings the same window back.
    CChildFrame* qslFrame = frame.FramesOf(frame.ToolDocument(kKindQslMgr)).value(0);
    command->trigger();
    EXPECT_EQ(frame.ActiveFrame(), qslFrame);
}
