/*
 * Drives the main frame through real logbook files to check what opening one does to its menus,
 * bars and recent-file list, and how the frame reports files that are already in use. It also
 * covers the Check logbook dialog, the Labels reset, ADIF export and import, and backup. Each test
 * builds a fresh logbook under AppDir() with BuildOldLogbook. Each answer to a modal dialog is
 * queued with OnNextModal before the command that opens that dialog is triggered.
 */
#include "GuiTestSupport.h"
#include "app/ui/CLogbookDocument.h"
#include "app/ui/DreloTemplates.h"
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"
#include "logdb/LogbookFile.h"
#include "logging/ui/CDreloView.h"
#include "stats/BinarySideFile.h"
#include "stats/CDreloDoc.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Fixture helpers that look up menus and actions anywhere under the frame by object name; a
// missing name yields null, so a misspelt name crashes the test rather than failing it.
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

// Checks that opening a logbook makes its menus and bar commands appear and enabled, lists it
// first among the recent files, and ties the Qso menu to the view.
TEST_F(LogbookWindowTest, OpenedLogbookShowsItsEntryFormAndMenus) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {MakeQso("DL1ABC", 230, 0, "20", 1)});
    CMainFrame frame(DreloTemplates());
    frame.show();
    // Before any logbook is open the logbook-only menus are hidden and the statistics rebuild is
    // disabled.
    EXPECT_FALSE(Menu(frame, "menuQso")->menuAction()->isVisible());
    EXPECT_FALSE(Menu(frame, "menuLabels")->menuAction()->isVisible());
    EXPECT_FALSE(Action(frame, "actionRebuildStats")->isEnabled());

    ASSERT_TRUE(frame.OpenDocumentFile(path));
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    auto* view = qobject_cast<CDreloView*>(frame.ActiveFrame()->View());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Menu(frame, "menuQso")->menuAction()->isVisible());
    // The Qso menu holds exactly the active view's command list, in the same order.
    EXPECT_EQ(Menu(frame, "menuQso")->actions(), view->MenuCommands());
    EXPECT_TRUE(Menu(frame, "menuImport")->menuAction()->isVisible());
    EXPECT_TRUE(Menu(frame, "menuExport")->menuAction()->isVisible());
    EXPECT_TRUE(Action(frame, "actionImportAdif")->isEnabled());
    EXPECT_TRUE(Action(frame, "actionRebuildStats")->isEnabled());
    EXPECT_TRUE(frame.LogbookBarAction(CMainFrame::kAddQso)->isEnabled());
    EXPECT_EQ(frame.RecentFiles().Files().value(0), path);

    // The same logbook again only activates its window: its statistics stay locked to it.
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    // Still one sub-window, so a second open of the same path must not create another document.
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 1);

    // Rebuild dxcc stat recounts from the rows.
    Action(frame, "actionRebuildStats")->trigger();
    // The rebuilt side file must equal an independent recount of the logbook's rows.
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), RecountStats(path));
}

// A refused open must name the file it could not lock, and it must leave the MDI area empty.
TEST_F(LogbookWindowTest, ALogbookOrStatisticsFileInUseIsReportedAndNoWindowOpens) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {});
    CMainFrame frame(DreloTemplates());
    frame.show();
    QString shown;
    // Keeps the message text for the checks that follow, then dismisses the box so the blocked
    // open call can return.
    auto record = [&shown](QWidget* box) {
        shown = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    };
    {
        // Another window (or program) writes the logbook.
        RecordingFeedback elsewhere;
        NullProgress progress;
        // The holder keeps the logbook open until the end of this block, so the second case below
        // only meets the locked statistics file.
        CDreloDoc holder(&elsewhere, &progress);
        ASSERT_TRUE(holder.OnOpenDocument(path));
        OnNextModal(record);
        EXPECT_FALSE(frame.OpenDocumentFile(path));
        EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("in use by another program or window")))
            << shown.toStdString();
        EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
    }
    // Another program holds only the statistics file.
    BinarySideFile held;
    // Only the side file is held here, so the message must name the statistics path rather than
    // the logbook path.
    ASSERT_TRUE(held.Open(StatsFilePath(path), {}, 0));
    OnNextModal(record);
    EXPECT_FALSE(frame.OpenDocumentFile(path));
    EXPECT_TRUE(shown.contains(StatsFilePath(path))) << shown.toStdString();
    EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
}

// Checks that Check logbook reports a statistics counter that does not match the rows, and that
// Repair mends it and disables itself.
TEST_F(LogbookWindowTest, CheckLogbookFindsAFaultAndRepairMendsIt) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {MakeQso("DL1ABC", 115, 0, "20", 1), MakeQso("G4AAA", 107, 1, "40")});
    CMainFrame frame(DreloTemplates());
    frame.show();
    // With no logbook open the check command is disabled.
    EXPECT_FALSE(Action(frame, "actionCheckLogbook")->isEnabled());
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    QAction* check = Action(frame, "actionCheckLogbook");
    ASSERT_TRUE(check->isEnabled());
    EXPECT_TRUE(Menu(frame, "menuUtility")->actions().contains(check));
    // A counter that some other program changed.
    {
        QFile stats(StatsFilePath(path));
        ASSERT_TRUE(stats.open(QIODevice::ReadWrite));
        // Overwrites one stored counter so that it no longer matches the single row counted for
        // that entity and mode.
        stats.seek(StatsCounterPosition(115, 4));
        stats.write(QByteArray("\x09\0\0\0", 4));
    }
    QString before, after;
    // The starting values are the opposite of those expected, so a dialog handler that never ran
    // fails the checks below.
    bool repairEnabledBefore = false, repairEnabledAfter = true;
    // Runs while the check dialog is modal. It reads the report, clicks Repair and reads the
    // summary before closing, because the widgets are gone after Close.
    OnNextModal([&](QWidget* dialog) {
        auto* report = dialog->findChild<QPlainTextEdit*>(QStringLiteral("CheckReport"));
        auto* repair = dialog->findChild<QPushButton*>(QStringLiteral("RepairButton"));
        ASSERT_TRUE(report && repair);
        before = report->toPlainText();
        repairEnabledBefore = repair->isEnabled();
        SaveShot(dialog, QStringLiteral("check-logbook"));
        repair->click();
        after = dialog->findChild<QLabel*>(QStringLiteral("CheckSummary"))->text();
        repairEnabledAfter = repair->isEnabled();
        dialog->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
    });
    // Returns only after the handler above has closed the dialog.
    check->trigger();
    EXPECT_TRUE(
        before.contains(QStringLiteral("statistics: entity 115 Fed. Rep. of Germany, worked CW 20 m: 9 in "
                                       "the file, 1 counted from the rows")))
        << before.toStdString();
    EXPECT_TRUE(repairEnabledBefore);
    EXPECT_EQ(after, QStringLiteral("No fault found."));
    EXPECT_FALSE(repairEnabledAfter);
    EXPECT_EQ(ReadStatsFile(StatsFilePath(path)), RecountStats(path));
}

// Checks that Reset marked L asks for confirmation and then rewrites the QSL-sent values of the
// logbook's rows.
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
    // Afterwards the first row's value is 2 and the second row keeps its 3.
    EXPECT_EQ(rows[0].Qslsent, 2);
    EXPECT_EQ(rows[1].Qslsent, 3);
}

// Checks that an ADIF file exported from one logbook imports into an empty one with matching
// statistics.
TEST_F(LogbookWindowTest, AdifExportAndImportThroughTheFileMenu) {
    const QString source = AppDir() + QStringLiteral("source.dat");
    const QString target = AppDir() + QStringLiteral("target.dat");
    const QString adif = AppDir() + QStringLiteral("all.adi");
    BuildOldLogbook(source, 10, {MakeQso("DL1ABC", 230, 0, "20", 1), MakeQso("G4AAA", 223, 1, "40", 0, 2)});
    BuildOldLogbook(target, 10, {});
    CMainFrame frame(DreloTemplates());
    frame.show();
    // Each command asks for its file, then shows its closing message.
    auto answer = [](const QString& file, QString* closing) {
        OnNextModal([file, closing](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            OnNextModal([closing](QWidget* box) {
                *closing = BoxText(box);
                // The closing window may not be a QMessageBox, so anything else is simply closed.
                if (auto* message = qobject_cast<QMessageBox*>(box))
                    message->accept();
                else
                    box->close();
            });
            dialog->selectFile(file);
            // Queued, so accept runs from the dialog's own event loop after this handler returns.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
    };

    ASSERT_TRUE(frame.OpenDocumentFile(source));
    QString closing;
    answer(adif, &closing);
    Action(frame, "actionExportAdif")->trigger();
    EXPECT_EQ(closing, QStringLiteral("Ready, Made Adif File..."));
    ASSERT_TRUE(QFileInfo(adif).isFile());

    // The target's window becomes the active one, so the import below writes into the target and
    // not the source.
    ASSERT_TRUE(frame.OpenDocumentFile(target));
    answer(adif, &closing);
    Action(frame, "actionImportAdif")->trigger();
    const std::vector<QsoRecord> rows = ReadRows(target);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Call, QStringLiteral("DL1ABC"));
    // The import must also keep the target's statistics file equal to a recount of its rows.
    EXPECT_EQ(ReadStatsFile(StatsFilePath(target)), RecountStats(target));
}

// Checks that a backup taken while a logbook is open holds every row added through the open
// document.
TEST_F(LogbookWindowTest, BackupOfAnOpenLogbookHoldsItsLatestQsos) {
    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {});
    CMainFrame frame(DreloTemplates());
    frame.show();
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    auto* logbook = qobject_cast<CLogbookDocument*>(frame.ActiveDocument());
    ASSERT_NE(logbook, nullptr);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(logbook->doc.AddOrUpdateQso(true, MakeQso(QStringLiteral("K%1AA").arg(i), 330, 0, "20")));

    QString shown;
    OnNextModal([&shown](QWidget* box) {
        shown = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    // With false the frame stays open after the backup.
    frame.BackupDatabases(false);
    EXPECT_EQ(shown, QStringLiteral("Backup is ready...\n1 files copied"));
    const QString copy = AppDir() + QStringLiteral("Backup/pa.dat");
    ASSERT_TRUE(QFileInfo(copy).isFile());
    // No "-wal" file sits beside the copy, so the 20 rows read next must be in the copied file
    // itself.
    EXPECT_FALSE(QFileInfo::exists(copy + "-wal"));
    EXPECT_EQ(ReadRows(copy).size(), 20u);
}
