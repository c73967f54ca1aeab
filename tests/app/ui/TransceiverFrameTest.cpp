// The transceiver in the logbook program: the port opened at start and after the setup, polling
// from the Utility menu into every entry form, the transceiver window, and the boxes it shows.
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "callsign/Modes.h"
#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"
#include "logging/ui/CDreloView.h"
#include "radio/CatControl.h"
#include "radio/TrxModels.h"
#include "support/EventLoopWait.h"
#include "support/LogbookFixtures.h"
#include "support/RadioSimulator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <termios.h>

namespace {

// StoreRadio must run before MakeFrame, because the frame reads the profile while it is being
// built, as the missing-port test shows. messages points into feedback that the frame owns, so it
// is only valid while that frame lives.
class TransceiverFrameTest : public GuiTest {
protected:
    // The radio as the profile names it before the program starts.
    void StoreRadio(int model, int port, const QString& device) {
        QSettings settings;
        settings.setValue("Settings/Transceiver", model);
        settings.setValue("Settings/CommPort2", port);
        settings.setValue("Settings/CommDevice2", device);
        settings.setValue("Settings/PollingSec", 0); // every second
    }
    // A frame whose messages are recorded.
    std::unique_ptr<CMainFrame> MakeFrame() {
        auto frame = std::make_unique<CMainFrame>(DreloTemplates());
        auto feedback = std::make_unique<RecordingFeedback>();
        // The raw pointer is taken before ownership moves into the frame.
        messages = feedback.get();
        frame->SetFeedback(std::move(feedback));
        frame->show();
        return frame;
    }
    // Returns null when no action has that name, and callers assert on it.
    QAction* Action(CMainFrame& frame, const char* name) {
        return frame.findChild<QAction*>(QLatin1String(name));
    }
    // Builds a logbook with no QSOs and returns its entry form, or null when the open fails or the
    // active view is not a form.
    CDreloView* OpenLogbook(CMainFrame& frame, const QString& name) {
        const QString path = AppDir() + name;
        BuildOldLogbook(path, 10, {});
        if (!frame.OpenDocumentFile(path))
            return nullptr;
        return qobject_cast<CDreloView*>(frame.ActiveFrame()->View());
    }
    static QString Text(QWidget* form, const char* field) {
        return form->findChild<QLineEdit*>(QLatin1String(field))->text();
    }
    static QComboBox* Modes(QWidget* form) { return form->findChild<QComboBox*>(QStringLiteral("ModeList")); }

    RecordingFeedback* messages = nullptr;
};

// One poll writes the same reading into both open forms.
TEST_F(TransceiverFrameTest, PollingPutsEveryReadingIntoEveryEntryForm) {
    RadioSimulator radio(kTrxFt897);
    ASSERT_TRUE(radio.IsValid());
    // Frequencies are given in Hz and shown as MHz.kHz.hundred-Hz: 14195000 appears as "14.195.0"
    // on band 20, and 7025500 as "7.025.5" on band 40.
    radio.SetState(14195000, 1); // USB
    StoreRadio(kTrxFt897, 2, radio.DevicePath());
    auto frame = MakeFrame();
    CDreloView* first = OpenLogbook(*frame, "one.dat");
    CDreloView* second = OpenLogbook(*frame, "two.dat");
    ASSERT_TRUE(first && second);
    // The second form is switched to PSK31 before polling, so the radio's USB reading must leave
    // that mode alone.
    Modes(second)->setCurrentIndex(kModePsk31);

    QAction* poll = Action(*frame, "actionGetTrxFreq");
    ASSERT_NE(poll, nullptr);
    // Emitting aboutToShow lets the menu refresh its actions' enabled state, as opening the menu
    // would.
    frame->findChild<QMenu*>("menuUtility")->aboutToShow();
    EXPECT_TRUE(poll->isEnabled());
    EXPECT_EQ(poll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    poll->trigger();
    EXPECT_TRUE(poll->isChecked());
    ASSERT_TRUE(WaitUntil([&] { return Text(first, "FrequencyEdit") == "14.195.0"; }, 5000));
    EXPECT_EQ(Text(first, "BandEdit"), QStringLiteral("20"));
    EXPECT_EQ(Modes(first)->currentIndex(), kModeSsb);
    EXPECT_EQ(Text(second, "FrequencyEdit"), QStringLiteral("14.195.0"));
    EXPECT_EQ(Text(second, "BandEdit"), QStringLiteral("20"));
    EXPECT_EQ(Modes(second)->currentIndex(), kModePsk31); // a PSK31 form keeps its mode

    // The next poll follows the radio.
    radio.SetState(7025500, 2); // CW
    ASSERT_TRUE(WaitUntil([&] { return Text(first, "FrequencyEdit") == "7.025.5"; }, 5000));
    EXPECT_EQ(Text(first, "BandEdit"), QStringLiteral("40"));
    EXPECT_EQ(Modes(first)->currentIndex(), kModeCw);
    // Triggering the checkable action a second time switches polling off.
    poll->trigger();
    EXPECT_FALSE(poll->isChecked());
    EXPECT_FALSE(frame->Transceiver()->PollingOn());
    // Normal polling records no message.
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(TransceiverFrameTest, ARadioThatDoesNotAnswerStopsPollingWithTheMessage) {
    RadioSimulator radio(kTrxKenwood);
    radio.SetAnswer(RadioSimulator::Answer::kSilent);
    StoreRadio(kTrxKenwood, 1, radio.DevicePath());
    auto frame = MakeFrame();
    CDreloView* form = OpenLogbook(*frame, "log.dat");
    ASSERT_NE(form, nullptr);
    const QString before = Text(form, "FrequencyEdit");
    Action(*frame, "actionGetTrxFreq")->trigger();
    // The wait lasts until the frame records its message, with a 6000 ms limit.
    ASSERT_TRUE(WaitUntil([&] { return !messages->messages.isEmpty(); }, 6000));
    EXPECT_EQ(messages->messages, QStringList{"Check configuration or\nserial cable to trx..."});
    EXPECT_FALSE(Action(*frame, "actionGetTrxFreq")->isChecked());
    EXPECT_EQ(Text(form, "FrequencyEdit"), before); // the forms keep their values
}

// The radio is set to hang up only after the frame is built, so the port opens at start and the
// failure comes during polling.
TEST_F(TransceiverFrameTest, APulledCableShowsThePortErrorBoxOnce) {
    RadioSimulator radio(kTrxFt1000mp);
    StoreRadio(kTrxFt1000mp, 2, radio.DevicePath());
    auto frame = MakeFrame();
    radio.SetAnswer(RadioSimulator::Answer::kHangUp);
    QStringList boxes;
    ModalDriver driver({[&](QWidget* box) {
        boxes << box->objectName() + ":" + box->windowTitle() + ":" + BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    }});
    Action(*frame, "actionGetTrxFreq")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !messages->messages.isEmpty() && !boxes.isEmpty(); }, 6000));
    // The extra 300 ms gives any second box time to show, so a count of one proves the box is
    // shown only once.
    RunEventsFor(300);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].startsWith("SerialErrorBox:Application Error:WARNING:  read() Failed with the following "
                            "error: \n"))
        << boxes[0].toStdString();
    // The port number in the box is the 2 stored in the profile.
    EXPECT_TRUE(boxes[0].endsWith("\nPort: 2\n"));
    EXPECT_EQ(messages->messages.size(), 1);
    EXPECT_FALSE(frame->Transceiver()->PollingOn());
}

TEST_F(TransceiverFrameTest, APortThatIsNotThereIsReportedAtStartAndTheProgramRunsOn) {
    StoreRadio(kTrxFt897, 3, AppDir() + "no-such-device");
    QString box;
    // The handler is queued before MakeFrame because the box is shown while the frame is being
    // built.
    OnNextModal([&](QWidget* w) {
        box = w->objectName() + ":" + w->windowTitle() + ":" + BoxText(w);
        ClickBox(w, QMessageBox::Ok);
    });
    auto frame = MakeFrame();
    EXPECT_EQ(box, QStringLiteral("AttentionBox:Attention:Communication port for Tx/Rx not found !\n"
                                  "Check your setup..."));
    frame->findChild<QMenu*>("menuUtility")->aboutToShow();
    EXPECT_TRUE(Action(*frame, "actionGetTrxFreq")->isEnabled()); // CommPort2 is set
}

TEST_F(TransceiverFrameTest, WithoutARadioNothingOpensAndTheCommandsAreOff) {
    auto frame = MakeFrame(); // an empty profile: "No Radio"
    frame->findChild<QMenu*>("menuUtility")->aboutToShow();
    EXPECT_FALSE(Action(*frame, "actionGetTrxFreq")->isEnabled());
    EXPECT_FALSE(Action(*frame, "actionToolWindow5")->isEnabled());
    EXPECT_FALSE(frame->Transceiver()->TrxPort().IsOpen());
}

// The settings are edited in place and applied with OnSettingsApplied; the line speed is read from
// the simulator's end through termios.
TEST_F(TransceiverFrameTest, TheSetupReopensThePortOnlyWhenItsNumberChanges) {
    RadioSimulator radio(kTrxFt897);
    auto frame = MakeFrame();
    SetupSerial& serial = frame->Settings().serial;
    serial.transceiver = kTrxFt897;
    serial.trx.commPort = 2;
    serial.trx.device = radio.DevicePath();
    serial.trx.baudRate = QStringLiteral("9600");
    frame->OnSettingsApplied();
    ASSERT_TRUE(frame->Transceiver()->TrxPort().IsOpen());
    termios t{};
    ASSERT_EQ(tcgetattr(radio.FarEnd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));

    // Only the speed: the port stays as it is until the next start.
    serial.trx.baudRate = QStringLiteral("4800");
    frame->OnSettingsApplied();
    ASSERT_EQ(tcgetattr(radio.FarEnd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));
    // Another number: opened again with the settings of now.
    serial.trx.commPort = 3;
    frame->OnSettingsApplied();
    ASSERT_EQ(tcgetattr(radio.FarEnd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B4800));
    EXPECT_TRUE(frame->Transceiver()->TrxPort().IsOpen());
    // "No Radio" closes it.
    serial.trx.commPort = 0;
    frame->OnSettingsApplied();
    EXPECT_FALSE(frame->Transceiver()->TrxPort().IsOpen());
}

TEST_F(TransceiverFrameTest, TheTransceiverWindowIsOneWindowTitledByTheModel) {
    RadioSimulator radio(kTrxKenwood);
    StoreRadio(kTrxKenwood, 2, radio.DevicePath());
    auto frame = MakeFrame();
    QAction* open = Action(*frame, "actionToolWindow5");
    ASSERT_NE(open, nullptr);
    frame->findChild<QMenu*>("menuUtility")->aboutToShow();
    ASSERT_TRUE(open->isEnabled());
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    open->trigger();
    CChildFrame* window = frame->ActiveFrame();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("CTransceiverFrame"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kenwood"));
    // The window opens at a fixed size of 382 by 228.
    EXPECT_EQ(window->size(), QSize(382, 228));
    SaveShot(window, "transceiver");
    // With no logbook open, one subwindow after the second trigger means the existing window was
    // reused.
    open->trigger();
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);
    // Its keypad reaches the radio through the frame's port.
    window->View()->findChild<QAbstractButton*>("Key7")->click();
    window->View()->findChild<QAbstractButton*>("KeyEnter")->click();
    ASSERT_TRUE(WaitUntil([&] { return radio.Received().size() >= 14; }, 3000));
    EXPECT_EQ(radio.Received(), QByteArray("fa00000000007;"));

    // The FT-990 has no window; rigctld has one without a serial port.
    for (auto [model, port, enabled] : {std::tuple{kTrxFt990, 2, false}, std::tuple{kTrxRigctld, 0, true}}) {
        frame->Settings().serial.transceiver = model;
        frame->Settings().serial.trx.commPort = port;
        frame->OnSettingsApplied();
        frame->findChild<QMenu*>("menuUtility")->aboutToShow();
        EXPECT_EQ(open->isEnabled(), enabled) << model;
    }
}

} // namespace
