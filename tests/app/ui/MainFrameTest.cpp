#include "GuiTestSupport.h"
#include "support/PseudoTerminal.h"

#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"
#include "settings/PrefixOverrideFile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {

using MainFrameTest = GuiTest;

QStringList ActionTexts(const QToolBar* bar) {
    QStringList texts;
    for (QAction* a : bar->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
    return texts;
}

// A menu of the bar by its object name (its title's letter depends on the windows).
QMenu* TopMenu(CMainFrame& frame, const QString& objectName) {
    for (QAction* a : frame.menuBar()->actions()) {
        if (a->menu() && a->menu()->objectName() == objectName)
            return a->menu();
    }
    return nullptr;
}

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isVisible())
            texts << a->text();
    }
    return texts;
}

// Picks a file in the file dialog that opens next and checks its title.
void ChooseFile(const QString& expectedTitle, const QString& path, QString* folderSeen = nullptr) {
    OnNextModal([=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), expectedTitle);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("dat"));
        EXPECT_EQ(dialog->nameFilters().value(0), QStringLiteral("Logbook Files (*.dat)"));
        if (folderSeen)
            *folderSeen = dialog->directory().absolutePath();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST_F(MainFrameTest, BarsMenusAndStatusBarAsTheProgramShowsThem) {
    CMainFrame frame;
    frame.show();
    SaveShot(&frame, QStringLiteral("main-frame"));
    auto* mainBar = frame.findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    auto* logbookBar = frame.findChild<QToolBar*>(QStringLiteral("LogbookBar"));
    ASSERT_TRUE(mainBar && logbookBar);
    EXPECT_EQ(mainBar->windowTitle(), QStringLiteral("Toolbar"));
    EXPECT_EQ(frame.toolBarArea(mainBar), Qt::TopToolBarArea);
    EXPECT_EQ(ActionTexts(mainBar), (QStringList{"New logbook", "Open logbook", "|", "Cut", "Copy", "Paste",
                                                 "|", "Print", "|", "About Drelo"}));
    EXPECT_EQ(logbookBar->windowTitle(), QStringLiteral("Logbook"));
    EXPECT_EQ(frame.toolBarArea(logbookBar), Qt::RightToolBarArea);
    EXPECT_EQ(
        ActionTexts(logbookBar),
        (QStringList{"Lookup Qso's", "Change Qso", "Delete Qso", "Set Qsl Rcvd", "|", "Clear form", "Set Rst",
                     "Add Qso", "Actual Time", "|", "One page forward", "One page back", "Packet Tnc"}));
    for (QToolBar* bar : {mainBar, logbookBar}) {
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            const QImage icon = a->icon().pixmap(24, 24).toImage();
            EXPECT_FALSE(icon.isNull()) << a->toolTip().toStdString();
            EXPECT_GT(icon.pixelColor(12, 12).alpha() + icon.pixelColor(6, 6).alpha() +
                          icon.pixelColor(18, 18).alpha() + icon.pixelColor(12, 6).alpha() +
                          icon.pixelColor(12, 18).alpha(),
                      0)
                << "blank icon for " << a->toolTip().toStdString();
        }
    }
    // Without a view the view commands are disabled; the main frame's own are not.
    EXPECT_FALSE(frame.LogbookBarAction(CMainFrame::kAddQso)->isEnabled());
    EXPECT_TRUE(frame.LogbookBarAction(CMainFrame::kActualTime)->isCheckable());
    frame.SetActualTimeButton(true);
    EXPECT_TRUE(frame.LogbookBarAction(CMainFrame::kActualTime)->isChecked());

    // The status bar: the message pane and three indicator panes.
    auto* text = frame.findChild<QLabel*>(QStringLiteral("StatusText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Ready"));
    EXPECT_EQ(frame.statusBar()->findChildren<QLabel*>().size(), 4);

    // No window that is not built has a command; the PSK31 window is built.
    EXPECT_EQ(MenuTexts(TopMenu(frame, QStringLiteral("menuUtility"))),
              (QStringList{"&Qslmanager db", "&Transceiver", "Get trx freq", "Psk31 &Mode", "&Backup",
                           "&Manage Dxcc pfx", "&Grid Locator", "Make a new index", "Rebuild dxcc stat",
                           "Check logbook"}));
    EXPECT_EQ(MenuTexts(TopMenu(frame, QStringLiteral("menuFile"))),
              (QStringList{"&New", "&Open...", "&Setup", "&Print...", "Print Pre&view", "Print Set&up...",
                           "E&xit"}));
    QMenu* window = TopMenu(frame, QStringLiteral("menuWindow"));
    Q_EMIT window->aboutToShow();
    EXPECT_EQ(MenuTexts(window), (QStringList{"&New Window", "&Cascade", "&Tile", "&Arrange Icons",
                                              "Save Window Positions", "Load Window Positions"}));
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("actionSetup"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_S));

    // View, Logbook hides and shows the bar and is ticked while it is shown.
    QAction* viewLogbook = frame.findChild<QAction*>(QStringLiteral("actionViewLogbook"));
    EXPECT_TRUE(viewLogbook->isChecked());
    frame.OnViewLogbook();
    EXPECT_FALSE(logbookBar->isVisible());
    EXPECT_FALSE(viewLogbook->isChecked());
    viewLogbook->trigger();
    EXPECT_TRUE(logbookBar->isVisible());
}

TEST_F(MainFrameTest, AboutShowsThePictureAndTheVersion) {
    CMainFrame frame;
    frame.show();
    OnNextModal([](QWidget* about) {
        SaveShot(about, QStringLiteral("about"));
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Drelo"));
        auto* version = about->findChild<QLabel*>(QStringLiteral("AboutVersion"));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text(), QStringLiteral("Drelo Version 2.1.183"));
        auto* picture = about->findChild<QLabel*>(QStringLiteral("AboutPicture"));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());
        static_cast<QDialog*>(about)->accept();
    });
    frame.findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
}

TEST_F(MainFrameTest, GridLocatorCommandShowsTheGridDialog) {
    CMainFrame frame;
    frame.show();
    bool shown = false;
    OnNextModal([&shown](QWidget* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Grid"));
        EXPECT_NE(dialog->findChild<QWidget*>(QStringLiteral("gridButton")), nullptr);
        static_cast<QDialog*>(dialog)->reject();
    });
    frame.findChild<QAction*>(QStringLiteral("actionGridLocator"))->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainFrameTest, StatusProgressAndStatusText) {
    CMainFrame frame;
    frame.show();
    EXPECT_EQ(frame.SetStatusText(QStringLiteral("Reading all records")), QStringLiteral("Ready"));
    EXPECT_EQ(frame.SetStatusText(QStringLiteral("Ready")), QStringLiteral("Reading all records"));
    EXPECT_EQ(frame.StatusProgress(), nullptr);
    frame.CreateStatusProgress(100);
    ASSERT_NE(frame.StatusProgress(), nullptr);
    EXPECT_EQ(frame.StatusProgress()->parentWidget(), frame.statusBar());
    EXPECT_EQ(frame.StatusProgress()->geometry(), QRect(QPoint(110, 4), QPoint(359, 15)));
    EXPECT_EQ(frame.StatusProgress()->maximum(), 100);
    frame.SetProgress(42);
    EXPECT_EQ(frame.StatusProgress()->value(), 42);
    frame.DestroyStatusProgress();
    EXPECT_EQ(frame.StatusProgress(), nullptr);
    frame.SetProgress(50); // no bar: nothing happens
}

TEST_F(MainFrameTest, ToolWindowCommandsFollowTheSettings) {
    PseudoTerminal trxPort; // the frame opens the transceiver's port
    {
        QSettings settings;
        settings.setValue("Settings/CommPort2", 2);
        settings.setValue("Settings/CommDevice2", trxPort.DevicePath());
        settings.setValue("Settings/Transceiver", 2);
        settings.setValue("Settings/CommPort1", 0);
    }
    CMainFrame frame(TestTemplates());
    QMenu* utility = TopMenu(frame, QStringLiteral("menuUtility"));
    EXPECT_EQ(MenuTexts(utility),
              (QStringList{"&Qslmanager db", "&Packet Tnc", "&Dx Cluster", "&Transceiver", "Get trx freq",
                           "Psk31 &Mode", "&Internet", "&Backup", "&Manage Dxcc pfx", "&Grid Locator",
                           "Make a new index", "Rebuild dxcc stat", "Check logbook"}));
    Q_EMIT utility->aboutToShow();
    auto enabled = [&](int kind) {
        return frame.findChild<QAction*>(QStringLiteral("actionToolWindow%1").arg(kind))->isEnabled();
    };
    EXPECT_FALSE(enabled(kKindTransceiver)); // an FT-990 has no transceiver window
    EXPECT_FALSE(enabled(kKindPacket));
    EXPECT_TRUE(enabled(kKindDxCluster));
    EXPECT_TRUE(enabled(kKindQslMgr));
    EXPECT_FALSE(frame.LogbookBarAction(CMainFrame::kPacketTnc)->isEnabled());
    frame.Settings().serial.transceiver = 1;
    frame.Settings().serial.packet.commPort = 3;
    Q_EMIT utility->aboutToShow();
    EXPECT_TRUE(enabled(kKindTransceiver));
    EXPECT_TRUE(enabled(kKindPacket));
    EXPECT_TRUE(frame.LogbookBarAction(CMainFrame::kPacketTnc)->isEnabled());
    frame.SetSocketsAvailable(false);
    Q_EMIT utility->aboutToShow();
    EXPECT_FALSE(enabled(kKindDxCluster));
}

TEST_F(MainFrameTest, WindowRulesReuseMakeAnotherAndKeepToolWindowsSingle) {
    CMainFrame frame(TestTemplates());
    frame.show();
    EXPECT_EQ(frame.OpenOrActivateView(kKindSpotList), nullptr); // no active logbook
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drelo"));

    QPointer<QObject> logbook = new QObject;
    CChildFrame* entry = frame.CreateChildFrame(kKindEntryForm, logbook);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), QStringLiteral("CDreloFrame"));
    EXPECT_EQ(entry->size(), QSize(781, 439));
    EXPECT_EQ(static_cast<TestView*>(entry->View())->initialUpdates, 1);
    EXPECT_EQ(frame.ActiveDocument(), logbook);
    frame.CreateStatusProgress(100);
    frame.SetProgress(60);
    frame.SetStatusText(QStringLiteral("Reading all records"));
    SaveShot(&frame, QStringLiteral("main-frame-with-child"));
    frame.DestroyStatusProgress();

    CChildFrame* spots = frame.OpenOrActivateView(kKindSpotList);
    ASSERT_NE(spots, nullptr);
    EXPECT_EQ(spots->Document(), logbook);
    frame.MdiArea()->setActiveSubWindow(entry);
    spots->showMinimized();
    EXPECT_EQ(frame.OpenOrActivateView(kKindSpotList), spots); // re-used, restored and active
    EXPECT_FALSE(spots->isMinimized());
    EXPECT_EQ(frame.ActiveFrame(), spots);

    CChildFrame* list1 = frame.OpenNewView(kKindQsoList);
    CChildFrame* list2 = frame.OpenNewView(kKindQsoList);
    EXPECT_NE(list1, list2);
    EXPECT_EQ(frame.FramesOf(logbook).size(), 4);

    CChildFrame* qsl = frame.ShowToolWindow(kKindQslMgr);
    ASSERT_NE(qsl, nullptr);
    EXPECT_NE(qsl->Document(), logbook);
    frame.MdiArea()->setActiveSubWindow(entry);
    EXPECT_EQ(frame.ShowToolWindow(kKindQslMgr), qsl);
    EXPECT_EQ(frame.ActiveFrame(), qsl);

    // The logbook bar follows the active view's commands.
    frame.MdiArea()->setActiveSubWindow(entry);
    EXPECT_TRUE(frame.LogbookBarAction(CMainFrame::kAddQso)->isEnabled());
    EXPECT_FALSE(frame.LogbookBarAction(CMainFrame::kDeleteQso)->isEnabled());
    frame.LogbookBarAction(CMainFrame::kAddQso)->trigger();
    EXPECT_EQ(static_cast<TestView*>(entry->View())->calls, QStringList{"AddQso"});

    // The document goes with its last frame.
    for (CChildFrame* f : frame.FramesOf(logbook))
        f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(logbook.isNull());
    EXPECT_EQ(frame.ChildFrames().size(), 1);
}

TEST_F(MainFrameTest, EditCommandsGoToTheFocusedFieldAndNewWindowCopiesTheActiveKind) {
    CMainFrame frame(TestTemplates());
    frame.show();
    QApplication::setActiveWindow(&frame);
    CChildFrame* entry = frame.CreateChildFrame(kKindEntryForm, new QObject);
    auto* field = new QLineEdit(QStringLiteral("PA3XYZ"), entry->View());
    field->show();
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QAction* cut = frame.findChild<QAction*>(QStringLiteral("actionCut"));
    QAction* paste = frame.findChild<QAction*>(QStringLiteral("actionPaste"));
    ASSERT_TRUE(cut && paste);
    EXPECT_FALSE(cut->isEnabled()); // nothing selected
    EXPECT_TRUE(paste->isEnabled());
    field->selectAll();
    EXPECT_TRUE(cut->isEnabled());
    cut->trigger();
    EXPECT_TRUE(field->text().isEmpty());
    paste->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("PA3XYZ"));
    field->clearFocus();
    frame.setFocus();
    EXPECT_FALSE(cut->isEnabled());

    QMenu* window = TopMenu(frame, QStringLiteral("menuWindow"));
    Q_EMIT window->aboutToShow();
    frame.findChild<QAction*>(QStringLiteral("actionNewWindow"))->trigger();
    EXPECT_EQ(frame.FramesOf(entry->Document()).size(), 2);
    EXPECT_EQ(frame.ActiveFrame()->Kind(), kKindEntryForm);
    Q_EMIT window->aboutToShow();
    EXPECT_EQ(MenuTexts(window).size(), 8); // the six commands and the two windows
}

TEST_F(MainFrameTest, ToolWindowWhoseDocumentFailsToOpenMakesNoWindow) {
    WindowKindRegistry templates = TestTemplates();
    QString askedPath;
    templates[kKindQslMgr].openDocument = [&](const QString& path) -> QObject* {
        askedPath = path;
        return nullptr;
    };
    CMainFrame frame(templates);
    frame.findChild<QAction*>(QStringLiteral("actionToolWindow%1").arg(kKindQslMgr))->trigger();
    EXPECT_EQ(askedPath, AppDir() + QStringLiteral("QslMgr.mdb"));
    EXPECT_TRUE(frame.ChildFrames().isEmpty());
}

TEST_F(MainFrameTest, WindowPositionsAreSavedAndLoadedInTheirFormat) {
    CMainFrame frame(TestTemplates());
    frame.show();
    QObject* logbook = new QObject;
    CChildFrame* entry = frame.CreateChildFrame(kKindEntryForm, logbook);
    CChildFrame* report = frame.CreateChildFrame(kKindReport, logbook);
    CChildFrame* packet = frame.ShowToolWindow(kKindPacket);
    entry->setGeometry(10, 20, 500, 300);
    report->setGeometry(30, 40, 400, 200);
    report->showMaximized();
    frame.findChild<QAction*>(QStringLiteral("actionSaveWindowPositions"))->trigger();

    QSettings settings;
    EXPECT_EQ(settings.value("WindowPos/DreloView").toString(),
              QStringLiteral("0:1:-1:-1:-1:-1:10:20:510:320"));
    EXPECT_EQ(settings.value("WindowPos/ReportView").toString(),
              QStringLiteral("0:3:-1:-1:-1:-1:30:40:430:240"));
    settings.beginGroup("WindowPos");
    EXPECT_EQ(settings.childKeys().size(), 2); // the packet terminal keeps no position
    settings.endGroup();
    ASSERT_NE(packet, nullptr);

    report->showNormal();
    entry->setGeometry(0, 0, 200, 100);
    report->setGeometry(0, 0, 200, 100);
    settings.setValue("WindowPos/ReportView", "0:1:-1:-1:-1:-1:30:40:430"); // nine numbers: ignored
    frame.LoadWindowPositions();
    EXPECT_EQ(entry->geometry(), QRect(10, 20, 500, 300));
    EXPECT_EQ(report->geometry(), QRect(0, 0, 200, 100));

    settings.setValue("WindowPos/ReportView", "0:2:-1:-1:-1:-1:30:40:430:240");
    frame.LoadWindowPositions();
    EXPECT_TRUE(report->isMinimized());
    EXPECT_EQ(report->Placement().ToText(), QStringLiteral("0:2:-1:-1:-1:-1:30:40:430:240"));
}

TEST_F(MainFrameTest, NewBuildsTheLogbookAndItsStatisticsFileThenOpensIt) {
    RecordingFrame frame;
    frame.show();
    const QString path = AppDir() + QStringLiteral("pa3xyz.dat");
    ChooseFile(QStringLiteral("New Logbook"), path);
    frame.findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
    EXPECT_EQ(frame.created, QStringList{path});
    EXPECT_TRUE(QFile::exists(AppDir() + QStringLiteral("pa3xyz.cty")));
    EXPECT_EQ(frame.opened, QStringList{path});
    EXPECT_EQ(frame.RecentFiles().Files(), QStringList{path});
    EXPECT_EQ(QSettings().value("Recent File List/File1").toString(), path);

    // An existing logbook is not built again.
    ChooseFile(QStringLiteral("New Logbook"), path);
    frame.OnFileNew();
    EXPECT_EQ(frame.created.size(), 1);
    EXPECT_EQ(frame.opened.size(), 2);

    // Cancel does nothing.
    ChooseFile(QStringLiteral("New Logbook"), QString());
    frame.OnFileNew();
    EXPECT_EQ(frame.opened.size(), 2);
}

TEST_F(MainFrameTest, NewStopsWhenTheStatisticsFileCannotBeMade) {
    RecordingFrame frame;
    auto feedback = std::make_unique<RecordingFeedback>();
    RecordingFeedback* messages = feedback.get();
    frame.SetFeedback(std::move(feedback));
    // The statistics file's name is taken by a folder.
    QDir(AppDir()).mkdir(QStringLiteral("log.cty"));
    ChooseFile(QStringLiteral("New Logbook"), AppDir() + QStringLiteral("log.dat"));
    frame.OnFileNew();
    EXPECT_EQ(frame.created.size(), 1);
    EXPECT_EQ(
        messages->messages,
        QStringList{AppDir() + QStringLiteral("log.cty cannot be created.  Make sure to create new files "
                                              "on read-write media.")});
    EXPECT_TRUE(frame.opened.isEmpty());
}

TEST_F(MainFrameTest, OpenUsesTheLogbookDialogAndTheRecentFiles) {
    RecordingFrame frame(TestTemplates());
    frame.show();
    const QString a = AppDir() + QStringLiteral("a.dat");
    const QString b = AppDir() + QStringLiteral("b.dat");
    QFile(a).open(QIODevice::WriteOnly);
    QFile(b).open(QIODevice::WriteOnly);
    ChooseFile(QStringLiteral("Open"), a);
    frame.findChild<QAction*>(QStringLiteral("actionOpen"))->trigger();
    EXPECT_EQ(frame.opened, QStringList{a});

    // With a logbook window active: "Open Logbook" in the program's folder.
    QDir::setCurrent(QDir::tempPath());
    frame.CreateChildFrame(kKindEntryForm, new QObject);
    QString folder;
    ChooseFile(QStringLiteral("Open Logbook"), b, &folder);
    frame.OnFileOpen();
    EXPECT_EQ(folder + QLatin1Char('/'), AppDir());
    EXPECT_EQ(frame.opened.last(), b);
    EXPECT_EQ(frame.RecentFiles().Files(), (QStringList{b, a}));

    // The recent files are on the File menu and open again; one that fails leaves the list.
    QAction* second = frame.findChild<QAction*>(QStringLiteral("actionRecentFile2"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->text().startsWith(QStringLiteral("&2 ")));
    frame.openSucceeds = false;
    second->trigger();
    EXPECT_EQ(frame.opened.last(), a);
    EXPECT_EQ(frame.RecentFiles().Files(), QStringList{b});
    EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("actionRecentFile2")), nullptr);
}

TEST_F(MainFrameTest, DroppedLogbooksOpen) {
    RecordingFrame frame;
    frame.setAcceptDrops(true); // as the program does at start
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(AppDir() + "x.dat"), QUrl::fromLocalFile(AppDir() + "notes.txt"),
                  QUrl::fromLocalFile(AppDir() + "Y.DAT")});
    // A drop reaches the window that accepted the drag entering it.
    QDragEnterEvent enterWithLogbooks(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enterWithLogbooks);
    EXPECT_TRUE(enterWithLogbooks.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(frame.opened, (QStringList{AppDir() + "x.dat", AppDir() + "Y.DAT"}));

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(AppDir() + "notes.txt")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(MainFrameTest, BackupCommandCopiesTheLogbooksAndSaysSo) {
    CMainFrame frame;
    frame.show();
    QFile log(AppDir() + QStringLiteral("main.dat"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("logbook");
    log.close();
    OnNextModal([](QWidget* box) {
        EXPECT_EQ(BoxText(box), QStringLiteral("Backup is ready...\n1 files copied"));
        ClickBox(box, QMessageBox::Ok);
    });
    frame.findChild<QAction*>(QStringLiteral("actionBackup"))->trigger();
    EXPECT_TRUE(QFile::exists(AppDir() + QStringLiteral("Backup/main.dat")));
    EXPECT_TRUE(frame.isVisible());

    // A Backup entry that is a file: both messages, the frame stays.
    QDir(AppDir() + QStringLiteral("Backup")).removeRecursively();
    QFile blocker(AppDir() + QStringLiteral("Backup"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto feedback = std::make_unique<RecordingFeedback>();
    RecordingFeedback* messages = feedback.get();
    frame.SetFeedback(std::move(feedback));
    frame.BackupDatabases(false);
    EXPECT_EQ(messages->messages,
              (QStringList{"There is no Backup directory...", "Not all the databases are copied..."}));

    // With closing, the frame closes without the exit question before the message.
    QFile::remove(AppDir() + QStringLiteral("Backup"));
    messages->messages.clear();
    frame.BackupDatabases(true);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(messages->messages, QStringList{"Backup is ready...\n1 files copied"});
}

TEST_F(MainFrameTest, ExitIsAskedOnceAndOnlyYesCloses) {
    CMainFrame frame;
    frame.show();
    OnNextModal([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Drelo logbook"));
        EXPECT_EQ(BoxText(box), QStringLiteral("Are you sure you want to exit?"));
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->icon(), QMessageBox::Question);
        ClickBox(box, QMessageBox::No);
    });
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    OnNextModal([](QWidget* box) { ClickBox(box, QMessageBox::Yes); });
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(MainFrameTest, AppliedSettingsAreStoredAndATransceiverPortChangeIsAnnounced) {
    CMainFrame frame;
    QList<int> portChanges;
    int applied = 0;
    QObject::connect(&frame, &CMainFrame::TransceiverPortChanged, [&](int port) { portChanges << port; });
    QObject::connect(&frame, &CMainFrame::SettingsApplied, [&] { ++applied; });
    frame.Settings().serial.trx.baudRate = QStringLiteral("9600"); // speed alone: port stays
    frame.OnSettingsApplied();
    EXPECT_TRUE(portChanges.isEmpty());
    PseudoTerminal trxPort; // the frame opens the transceiver's new port
    frame.Settings().serial.trx.commPort = 4;
    frame.Settings().serial.trx.device = trxPort.DevicePath();
    frame.Settings().main.latitude = QStringLiteral("51.5");
    frame.OnSettingsApplied();
    EXPECT_EQ(portChanges, QList<int>{4});
    EXPECT_EQ(applied, 2);
    EXPECT_DOUBLE_EQ(frame.Settings().main.latitudeValue, 51.5);
    QSettings settings;
    EXPECT_EQ(settings.value("Settings/CommPort2").toInt(), 4);
    EXPECT_EQ(settings.value("Settings/BaudRate2").toString(), QStringLiteral("9600"));
    EXPECT_FALSE(settings.contains("Settings/Alert/Aktivate"));
}

TEST_F(MainFrameTest, PrefixFileIsReadWhenTheFrameIsMade) {
    QFile file(AppDir() + QStringLiteral("DxccPfx.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "!!!!!!!!!!!!!!!!!!!PLEASE DO NOT EDIT THIS FILE!!!!!!!!!!!!!!!!!!!\r\n001:,ZZ1,\r\n999:,BAD,\r\n");
    file.close();
    CMainFrame frame;
    EXPECT_EQ(PrefixOverrideFile::LiveLists().at(1), QStringLiteral(",ZZ1,"));
}

} // namespace
