#include "GuiTestSupport.h"

#include "app/MostRecentLogbook.h"
#include "app/ui/CDreloApp.h"
#include "common/ui/CChildFrame.h"
#include "common/ui/WindowKinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <unistd.h>

namespace {

using DreloAppTest = GuiTest;

// The application with a main frame whose logbook hooks record their calls.
class TestApp : public CDreloApp {
public:
    TestApp(QStringList arguments, QString instanceName = QString())
        : CDreloApp(std::move(arguments), std::move(instanceName)) {}
    RecordingFrame* Frame() const { return static_cast<RecordingFrame*>(MainFrame()); }

protected:
    std::unique_ptr<CMainFrame> CreateMainFrame(WindowKindRegistry templates) override {
        return std::make_unique<RecordingFrame>(std::move(templates));
    }
};

QString UniqueName() {
    return QStringLiteral("drelo-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

TEST_F(DreloAppTest, StartOpensTheLastLogbookOrTheOneOnTheCommandLine) {
    {
        QSettings settings;
        MostRecentLogbook::Write(settings, AppDir() + QStringLiteral("last.dat"));
    }
    TestApp plain({});
    ASSERT_TRUE(plain.InitInstance());
    EXPECT_EQ(plain.Frame()->opened, QStringList{AppDir() + QStringLiteral("last.dat")});
    EXPECT_TRUE(plain.Frame()->isVisible());
    EXPECT_TRUE(plain.Frame()->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(plain.Frame()->acceptDrops());
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Drelo Logbook for the Radio amateur"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Drelo"));
    // No display name of its own: the desktop would add it to the main title, which names the
    // program already. Unset, it follows the application name.
    QCoreApplication::setApplicationName(QStringLiteral("Other"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Other"));
    QCoreApplication::setApplicationName(QStringLiteral("Drelo"));

    TestApp named({QStringLiteral("backup"), QStringLiteral("now")});
    ASSERT_TRUE(named.InitInstance());
    EXPECT_EQ(named.Frame()->opened, QStringList{QStringLiteral("backup now")});

    // A logbook that does not open leaves the program running without one.
    TestApp missing({AppDir() + QStringLiteral("gone.dat")});
    ASSERT_TRUE(missing.InitInstance());
    missing.Frame()->openSucceeds = false;
    EXPECT_TRUE(missing.Frame()->isVisible());
}

TEST_F(DreloAppTest, BackupOnTheCommandLineCopiesClosesAndEnds) {
    {
        QSettings settings;
        MostRecentLogbook::Write(settings, AppDir() + QStringLiteral("last.dat"));
    }
    QFile log(AppDir() + QStringLiteral("main.dat"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    QString message;
    OnNextModal([&](QWidget* box) {
        message = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    TestApp app({QStringLiteral("BACKUP")});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.Command().kind, StartupCommand::kBackup);
    EXPECT_EQ(message, QStringLiteral("Backup is ready...\n1 files copied"));
    EXPECT_TRUE(QFile::exists(AppDir() + QStringLiteral("Backup/main.dat")));
    EXPECT_FALSE(app.Frame()->isVisible());
    EXPECT_TRUE(app.Frame()->opened.isEmpty()); // no logbook opens in the backup run
}

// "Auto start Qslmgr db": the QSL-manager window over QslMgr.mdb in the program's folder opens
// at start, but not in the unattended backup run.
TEST_F(DreloAppTest, TheQslManagerWindowOpensAtStartWhenSetSo) {
    struct Case {
        bool autoStart;
        QStringList arguments;
        bool expectWindow;
    };
    const Case cases[] = {
        {false, {}, false},
        {true, {}, true},
        {true, {QStringLiteral("BACKUP")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto start " << c.autoStart << ", arguments "
                                        << c.arguments.join(QLatin1Char(' ')).toStdString());
        QFile::remove(AppDir() + QStringLiteral("QslMgr.mdb"));
        QSettings().setValue(QStringLiteral("Settings/Opstarten"), c.autoStart ? 1 : 0);
        if (!c.arguments.isEmpty())
            OnNextModal([](QWidget* box) { ClickBox(box, QMessageBox::Ok); }); // the backup's report
        TestApp app(c.arguments);
        EXPECT_EQ(app.InitInstance(), c.arguments.isEmpty());
        EXPECT_EQ(app.Frame()->ToolDocument(kKindQslMgr) != nullptr, c.expectWindow);
        EXPECT_EQ(QFile::exists(AppDir() + QStringLiteral("QslMgr.mdb")), c.expectWindow);
        if (c.expectWindow) {
            EXPECT_EQ(app.Frame()->ActiveFrame()->windowTitle(), "Qsl Manager Database");
        }
    }
}

TEST_F(DreloAppTest, SecondCopyBringsTheFirstForwardAndEnds) {
    const QString name = UniqueName();
    TestApp first({}, name);
    ASSERT_TRUE(first.InitInstance());
    first.Frame()->showMinimized();
    ASSERT_TRUE(first.Frame()->isMinimized());

    TestApp second({}, name);
    EXPECT_FALSE(second.InitInstance());
    EXPECT_EQ(second.MainFrame(), nullptr);

    QEventLoop loop;
    QTimer poll;
    int rounds = 0;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!first.Frame()->isMinimized() || ++rounds > 2000) // a guard, not a measurement
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    EXPECT_FALSE(first.Frame()->isMinimized());
}

TEST_F(DreloAppTest, TheProgramItselfHandsOverToTheRunningCopy) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../drelo");
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "the drelo program is not built";
    QTemporaryDir run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", run.path());
    env.insert("HOME", run.path());
    env.insert("XDG_CONFIG_HOME", run.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(run.path());
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // The first copy answers once its start-up is done: its socket appears.
    const QString socket = run.filePath(QStringLiteral("drelo-%1").arg(getuid()));
    for (int i = 0; i < 3000 && !QFileInfo::exists(socket) && first.state() == QProcess::Running; ++i)
        QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(socket)) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(run.path());
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

} // namespace
