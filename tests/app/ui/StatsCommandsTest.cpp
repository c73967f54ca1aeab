#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/CChildFrame.h"
#include "logging/ui/CDreloView.h"
#include "stats/ui/CReportView.h"
#include "stats/ui/CWorkedView.h"
#include "stats/ui/CZonesDialog.h"
#include "stats/ui/GridTable.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace {

class StatsCommandsTest : public GuiTest {
protected:
    void Open(const std::vector<QsoRecord>& rows) {
        path = AppDir() + QStringLiteral("log.dat");
        BuildOldLogbook(path, 10, rows);
        frame = std::make_unique<CMainFrame>(DreloTemplates());
        frame->show();
        ASSERT_TRUE(frame->OpenDocumentFile(path));
    }
    QAction* Action(const QString& name) {
        auto* action = frame->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }
    template <class View> QList<View*> Views() {
        QList<View*> views;
        for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
            if (auto* view = qobject_cast<View*>(window->widget()))
                views << view;
        return views;
    }
    QString path;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(StatsCommandsTest, ReportsShareOneWindowPerLogbook) {
    Open({MakeQso("E6AA", 230, 0, "20", 0, 2)});
    ASSERT_TRUE(Action("actionRebuildStats")->isEnabled());
    Action("actionRebuildStats")->trigger();
    auto* reports = frame->findChild<QMenu*>("menuReports");
    ASSERT_NE(reports, nullptr);
    EXPECT_TRUE(reports->menuAction()->isVisible());

    Action("actionReport_never-worked_CW")->trigger();
    ASSERT_EQ(Views<CReportView>().size(), 1);
    CReportView* view = Views<CReportView>().first();
    EXPECT_EQ(view->PageLines(1).value(0), "List Countries NEVER worked on any band in CW mode");
    EXPECT_EQ(frame->ActiveFrame()->View(), view);
    // Its own menu and the bar's page buttons follow the report window.
    EXPECT_TRUE(frame->findChild<QMenu*>("menuReport")->menuAction()->isVisible());
    EXPECT_TRUE(frame->LogbookBarAction(CMainFrame::kPageForward)->isEnabled());
    const int pages = view->PageCount();
    ASSERT_GT(pages, 1);
    frame->LogbookBarAction(CMainFrame::kPageForward)->trigger();
    EXPECT_EQ(view->CurrentPage(), 2);

    Action("actionReport_qsl-no-card_mixed")->trigger();
    EXPECT_EQ(Views<CReportView>().size(), 1);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_EQ(view->PageLines(1).value(0), "QSL card sent BUT still no card received");
    EXPECT_TRUE(view->PageLines(1).value(2).contains("E6AA"));
}

TEST_F(StatsCommandsTest, WorkedGridFollowsTheEntryForm) {
    Open({MakeQso("E6AA", 230, 0, "20", 1)});
    Action("actionRebuildStats")->trigger();
    CChildFrame* formFrame = frame->ActiveFrame();
    auto* form = qobject_cast<CDreloView*>(formFrame->View());
    ASSERT_NE(form, nullptr);
    Action("actionWorkedGrid")->trigger();
    ASSERT_EQ(Views<CWorkedView>().size(), 1);
    CWorkedView* grid = Views<CWorkedView>().first();
    EXPECT_EQ(grid->Mark(0, 4)->text(), "");

    formFrame->RestoreAndActivate();
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    auto* call = form->findChild<QLineEdit*>("CallEdit");
    ASSERT_NE(call, nullptr);
    call->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(call, "E6XY");
    ASSERT_EQ(QApplication::focusWidget(), call);
    QTest::keyClick(call, Qt::Key_Tab); // leaving the call field shows its entity's marks
    EXPECT_EQ(grid->Mark(0, 4)->text(), "C");
    EXPECT_TRUE(grid->EntityText().startsWith("Niue"));
    SaveShot(frame.get(), "worked-grid");
}

TEST_F(StatsCommandsTest, ZonesOfAnEmptyLogbookShowNothing) {
    Open({});
    ModalDriver driver({});
    Action("actionZones")->trigger();
    EXPECT_TRUE(driver.seen.empty());
}
