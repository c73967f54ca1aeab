/*
 * Exercises the statistics commands of the logbook program through the main frame's named actions,
 * and checks the child windows and menus each one brings up. Every test first calls Open, which
 * writes a logbook file from the given QSO rows and opens it in a new frame. Action and Views both
 * reach through the shared frame member, so they are only usable after Open has run. Modal dialogs
 * are answered by handlers queued before the action that opens them, since the dialog blocks
 * inside trigger().
 */
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/CChildFrame.h"
#include "logging/ui/CDreloView.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/CAwardListView.h"
#include "stats/ui/CAwardsDialog.h"
#include "stats/ui/CDxccListView.h"
#include "stats/ui/CReportView.h"
#include "stats/ui/CWorkedView.h"
#include "stats/ui/CZonesDialog.h"
#include "stats/ui/GridTable.h"
#include "support/LogbookFixtures.h"

#include "common/TextRowSource.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace {

// The path and frame members are filled by Open and read by every other helper, so each test must
// call Open before anything else.
class StatsCommandsTest : public GuiTest {
protected:
    // Writes the file with BuildOldLogbook and the given rows, then builds and shows a main frame
    // from DreloTemplates before opening that file in it.
    void Open(const std::vector<QsoRecord>& rows) {
        path = AppDir() + QStringLiteral("log.dat");
        BuildOldLogbook(path, 10, rows);
        frame = std::make_unique<CMainFrame>(DreloTemplates());
        frame->show();
        ASSERT_TRUE(frame->OpenDocumentFile(path));
    }
    // A missing action is recorded as a non-fatal failure naming it, and the null result is still
    // returned.
    QAction* Action(const QString& name) {
        auto* action = frame->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }
    // qobject_cast yields null for other window or view types, so only child frames whose view is
    // a View are kept, in the MDI area's list order.
    template <class View> QList<View*> Views() {
        QList<View*> views;
        for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
            if (auto* child = qobject_cast<CChildFrame*>(window))
                if (auto* view = qobject_cast<View*>(child->View()))
                    views << view;
        return views;
    }
    QString path;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

// Different reports reuse the one report window of the logbook instead of opening a second.
TEST_F(StatsCommandsTest, ReportsShareOneWindowPerLogbook) {
    Open({MakeQso("E6AA", 230, 0, "20", 0, 2)});
    // Statistics are rebuilt first; the test then expects the Reports menu to be visible.
    ASSERT_TRUE(Action("actionRebuildStats")->isEnabled());
    Action("actionRebuildStats")->trigger();
    auto* reports = frame->findChild<QMenu*>("menuReports");
    ASSERT_NE(reports, nullptr);
    EXPECT_TRUE(reports->menuAction()->isVisible());

    // Alt+Z belongs to the entry form's CQ zone field while the form is active, and opens the
    // zone overview from the other windows.
    EXPECT_TRUE(Action("actionZones")->shortcut().isEmpty());
    // Pages are numbered from 1, and the first line of page 1 is the report's title.
    Action("actionReport_never-worked_CW")->trigger();
    ASSERT_EQ(Views<CReportView>().size(), 1);
    CReportView* view = Views<CReportView>().first();
    EXPECT_EQ(view->PageLines(1).value(0), "List Countries NEVER worked on any band in CW mode");
    EXPECT_EQ(frame->ActiveFrame()->View(), view);
    // Its own menu and the bar's page buttons follow the report window.
    EXPECT_TRUE(frame->findChild<QMenu*>("menuReport")->menuAction()->isVisible());
    EXPECT_TRUE(frame->LogbookBarAction(CMainFrame::kPageForward)->isEnabled());
    EXPECT_TRUE(Action("actionPrintPreview")->isEnabled());
    EXPECT_EQ(Action("actionZones")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));
    const int pages = view->PageCount();
    // The report must run past one page for the forward button to have a page to move to.
    ASSERT_GT(pages, 1);
    frame->LogbookBarAction(CMainFrame::kPageForward)->trigger();
    EXPECT_EQ(view->CurrentPage(), 2);

    // The second report fills the same view, and its page goes back to 1.
    Action("actionReport_qsl-no-card_mixed")->trigger();
    EXPECT_EQ(Views<CReportView>().size(), 1);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_EQ(view->PageLines(1).value(0), "QSL card sent BUT still no card received");
    EXPECT_TRUE(view->PageLines(1).value(2).contains("E6AA"));
}

// The worked grid is updated from what is typed into the entry form, without any command.
TEST_F(StatsCommandsTest, WorkedGridFollowsTheEntryForm) {
    Open({MakeQso("E6AA", 230, 0, "20", 1)});
    Action("actionRebuildStats")->trigger();
    CChildFrame* formFrame = frame->ActiveFrame();
    auto* form = qobject_cast<CDreloView*>(formFrame->View());
    ASSERT_NE(form, nullptr);
    Action("actionWorkedGrid")->trigger();
    ASSERT_EQ(Views<CWorkedView>().size(), 1);
    CWorkedView* grid = Views<CWorkedView>().first();
    // Before a call is entered, the cell at row 0, column 4 is blank.
    EXPECT_EQ(grid->Mark(0, 4)->text(), "");

    // The form is brought back to the front and the application window made active, so that focus
    // and keystrokes reach the call field; the assert on the focus widget checks this.
    formFrame->RestoreAndActivate();
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    auto* call = form->findChild<QLineEdit*>("CallEdit");
    ASSERT_NE(call, nullptr);
    call->setFocus(Qt::TabFocusReason);
    // E6XY has the same prefix as the logged E6AA, so the grid shows that entity's marks and its
    // Niue name.
    QTest::keyClicks(call, "E6XY");
    ASSERT_EQ(QApplication::focusWidget(), call);
    QTest::keyClick(call, Qt::Key_Tab); // leaving the call field shows its entity's marks
    EXPECT_EQ(grid->Mark(0, 4)->text(), "C");
    EXPECT_TRUE(grid->EntityText().startsWith("Niue"));
    SaveShot(frame.get(), "worked-grid");
}

// A ModalDriver with no handlers records every modal window, so an empty seen list means Zones
// opened no dialog for a logbook without QSOs.
TEST_F(StatsCommandsTest, ZonesOfAnEmptyLogbookShowNothing) {
    Open({});
    ModalDriver driver({});
    Action("actionZones")->trigger();
    EXPECT_TRUE(driver.seen.empty());
}

TEST_F(StatsCommandsTest, ClubListChangesItsQsosWithTheEditDialog) {
    Open({MakeQso("DL1AA", 230, 0, "20", 1), MakeQso("W5AA", 355, 0, "40", 0)});
    // The award file holds a header line and one tab-separated entry, number 7 for DL1AA, so W5AA
    // is left out and the list has one row.
    QFile awd(AppDir() + QStringLiteral("club.awd"));
    ASSERT_TRUE(awd.open(QIODevice::WriteOnly));
    awd.write("#Award\n7\tDL1AA\n");
    awd.close();

    // The handler must be queued before the trigger, because the dialog's exec() does not return
    // until it is accepted.
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<CAwardsDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->List()->count(), 1);
        dialog->List()->setCurrentRow(0);
        dialog->accept();
    });
    Action("actionClubList")->trigger();
    ASSERT_EQ(Views<CAwardListView>().size(), 1);
    CAwardListView* list = Views<CAwardListView>().first();
    ASSERT_EQ(list->Rows()->Count(), 1);
    // The number column carries the 7 from the award file.
    EXPECT_EQ(list->Rows()->Row(0).texts.value(kAwardNr), "7");
    EXPECT_TRUE(frame->findChild<QMenu*>("menuAwardList")->menuAction()->isVisible());

    // The bar's Change Qso button opens "Edit Qso" on the row's QSO; the row follows the change.
    list->selectRow(0);
    OnNextModal([](QWidget* w) {
        ASSERT_EQ(w->objectName(), "EditQsoDialog") << BoxText(w).toStdString();
        auto* name = w->findChild<QLineEdit*>("NameEdit");
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, "Hans"); // typed: the dialog takes edits, not programmatic texts
        qobject_cast<QDialog*>(w)->accept();
    });
    ASSERT_TRUE(frame->LogbookBarAction(CMainFrame::kChangeQso)->isEnabled());
    frame->LogbookBarAction(CMainFrame::kChangeQso)->trigger();
    // After the edit, the row shows the new name and keeps its award number.
    EXPECT_EQ(list->Rows()->Row(0).texts.value(kAwardName), "Hans");
    EXPECT_EQ(list->Rows()->Row(0).texts.value(kAwardNr), "7");
}

// Closing the DXCC list also closes the logbook's credit file, and the list can be opened again
// afterwards.
TEST_F(StatsCommandsTest, CreditListOpensOncePerLogbook) {
    Open({MakeQso("DL1AA", 230, 0, "20", 1)});
    Action("actionDxccList")->trigger();
    ASSERT_EQ(Views<CDxccListView>().size(), 1);
    // Opening the list also opens the credits.
    EXPECT_TRUE(Views<CDxccListView>().first()->CreditsOpen());
    EXPECT_TRUE(frame->findChild<QMenu*>("menuDxccList")->menuAction()->isVisible());
    frame->ActiveFrame()->close();
    // Without processing the deferred delete, the closed frame would still be listed in the MDI
    // area and Views would find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed frame goes
    EXPECT_TRUE(Views<CDxccListView>().isEmpty());
    ASSERT_NE(frame->ActiveLogbook(), nullptr);
    EXPECT_FALSE(frame->ActiveLogbook()->CreditFileOpen()); // the credit file closes with its list
    // The second open again gives exactly one list.
    Action("actionDxccList")->trigger();
    EXPECT_EQ(Views<CDxccListView>().size(), 1);
}
