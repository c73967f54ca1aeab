/*
 * Runs the whole PSK window against wave files instead of a sound card. A recorded contact is
 * played through the receiver, words are captured by clicking them, and macros build an answer. A
 * queued macro is transmitted into an output file that is then decoded back. The macro-set
 * buttons, display tabs, zoom and tuning keys are also checked. Each test writes its settings to a
 * cleared profile before the window reads them, and waits for the modem by pumping the event loop.
 * The files and the application directory live in one temporary directory per test.
 */
#include "common/AlertSounds.h"
#include "common/AppDirectory.h"
#include "common/UserFeedback.h"
#include "psk/PskCodec.h"
#include "psk/PskStatus.h"
#include "psk/WaveFile.h"
#include "psk/ZUvoZAVEre.h"
#include "psk/ui/CDevAVEFrame.h"
#include "psk/ui/CDevAVEView.h"
#include "psk/ui/PskDisplay.h"
#include "psk/ui/PskTextViews.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Clamps to ±1 and scales by 32000, so full scale stays below the 16-bit limit.
void WriteWave(const QString& path, const std::vector<float>& signal) {
    WaveWriter w;
    QString error;
    ASSERT_TRUE(w.Open(path, false, &error)) << error.toStdString();
    std::vector<qint16> s(signal.size());
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = qint16(std::lround(std::clamp(signal[i], -1.f, 1.f) * 32000));
    ASSERT_TRUE(w.Write(s.data(), int(s.size())));
}

std::vector<float> ReadWave(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    std::vector<float> out;
    // Assumes the samples start at byte 44 and reads little-endian pairs, scaled by 1/32768; an
    // odd last byte is dropped.
    for (qsizetype i = 44; i + 1 < bytes.size(); i += 2)
        out.push_back(float(qint16(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8)) / 32768.f);
    return out;
}

// Polls done, processing events for up to 10 ms at a time with a 2 ms sleep between. Returns false
// once ms milliseconds have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// A missing child fails the test without stopping it, and null is returned.
template <class W> W* Find(QWidget* root, const char* name) {
    W* w = root->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Clicks the middle of a word of the receive pane.
void ClickWord(CRcvView* view, const QString& word) {
    const QTextCursor found = view->document()->find(word);
    ASSERT_FALSE(found.isNull()) << word.toStdString();
    QTextCursor middle(view->document());
    // Aims at the middle of the word rather than an edge beside it; cursorRect gives viewport
    // coordinates for the click.
    middle.setPosition(found.selectionStart() + int(word.size()) / 2);
    const QPoint at = view->cursorRect(middle).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A window over settings written to the profile first, as a stored profile would hold them.
struct Window {
    explicit Window(const PskSettings& stored) {
        QSettings profile;
        // The profile is cleared and refilled before the frame exists, so the window starts from
        // these settings alone.
        profile.clear();
        EXPECT_TRUE(stored.Save(profile));
        frame = std::make_unique<CDevAVEFrame>(&doc, nullptr, &feedback);
        frame->show();
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        frame->Open();
        // Wave input then runs without real-time pacing; the transmit test turns pacing back on.
        doc.modem.SetWaveRealTime(false);
    }
    CDevAVEView* control() const { return frame->Control(); }
    bool Ended() const { return !doc.modem.IsRunning(); }

    // Declared before frame, so frame, which is given their addresses, is destroyed first.
    RecordingFeedback feedback;
    ZUvoZAVEre doc;
    std::unique_ptr<CDevAVEFrame> frame;
};

class PskWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // These names choose the QSettings store that the profile uses.
        QCoreApplication::setOrganizationName(QStringLiteral("Drelo Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("PskWindowTest"));
        // Points the application directory at this test's temporary directory.
        SetAppDirectory(dir.path());
    }
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // A contact recorded to a wave file, 1500 Hz.
    QString RecordContact(const QByteArray& text) {
        // Level 0.3 and a 3 s preamble; each call overwrites contact.wav.
        PskEncodeOptions e;
        e.frequencyHz = 1500;
        e.level = 0.3;
        e.preambleSeconds = 3;
        const QString path = Path("contact.wav");
        WriteWave(path, PskEncode(text, e));
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PskWindow, PlaysARecordedContactCapturesItAndAnswersWithMacros) {
    const QByteArray contact = "CQ CQ de DL2XYZ DL2XYZ op Hans qth Berlin pse k\n";
    PskSettings s;
    s.callsign = QStringLiteral("K1ABC");
    // 10 Hz off the signal; the AFC must pull it to within 2 Hz of 1500.
    s.rxFrequency = 1490; // the AFC finds the signal
    s.waveFlags = PskSettings::kWaveInput | PskSettings::kWaveNoSoundOutput;
    s.inFilePath = RecordContact(contact);
    s.displayTab = PskSettings::kWaterfall;
    // F6 of set 0. Files in angle brackets are included, and the missing one produces the single
    // feedback message checked below.
    s.macros[0][5] = {QStringLiteral("Files"), QStringLiteral("<one.txt><two.txt><none.txt> at 'datetime'")};
    QFile one(Path("one.txt")), two(Path("two.txt"));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly) && two.open(QIODevice::WriteOnly));
    // Variables inside an included file are expanded too: 'rstsent' shows as 599 in the pane.
    one.write("rig 'rstsent' ");
    two.write("ant dipole");
    one.close();
    two.close();

    EXPECT_FALSE(AlertSounds::Muted());
    Window w(s);
    // With these settings, opening the window mutes the alert sounds.
    EXPECT_TRUE(AlertSounds::Muted());
    EXPECT_EQ(w.frame->windowTitle(), QStringLiteral("Psk31 Mode"));
    // A wave file as input: the window does not start the modem itself.
    EXPECT_FALSE(w.doc.modem.IsRunning());
    auto* tr = Find<QAbstractButton>(w.frame.get(), "transmitReceive");
    // Transmit/receive is disabled while the modem is stopped, and enabled once Run starts it.
    EXPECT_FALSE(tr->isEnabled());

    QTest::mouseClick(Find<QAbstractButton>(w.frame.get(), "run"), Qt::LeftButton);
    EXPECT_TRUE(tr->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return w.Ended(); }));
    // Lets the window react to the end before its button state is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(tr->isEnabled());
    EXPECT_NEAR(w.doc.settings.rxFrequency, 1500, 2);
    EXPECT_TRUE(w.frame->Receive()->toPlainText().contains(QString::fromLatin1(contact).trimmed()))
        << w.frame->Receive()->toPlainText().toStdString();
    // The waterfall shows the signal: its image is no longer black.
    const QImage frame = w.control()->Display()->Frame();
    int lit = 0;
    // Only the lower two-thirds are scanned; more lit pixels than one row holds count as a signal.
    for (int y = frame.height() / 3; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            lit += frame.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(lit, frame.width());

    // Clicking the three words fills the call, name and qth fields in turn.
    ClickWord(w.frame->Receive(), QStringLiteral("DL2XYZ"));
    ClickWord(w.frame->Receive(), QStringLiteral("Hans"));
    ClickWord(w.frame->Receive(), QStringLiteral("Berlin"));
    EXPECT_EQ(Find<QLineEdit>(w.frame.get(), "call")->text(), QStringLiteral("DL2XYZ"));
    EXPECT_EQ(Find<QLineEdit>(w.frame.get(), "name")->text(), QStringLiteral("Hans"));
    EXPECT_EQ(Find<QLineEdit>(w.frame.get(), "qth")->text(), QStringLiteral("Berlin"));

    // F2 answers with the capture fields; F6 includes two files, reports the missing one.
    QTest::keyClick(w.control(), Qt::Key_F2);
    QTest::keyClick(w.control(), Qt::Key_F6);
    const QString pane = w.frame->Transmit()->toPlainText();
    // F2's text, with the captured fields and 'rstsent' filled in, runs straight into F6's file
    // contents.
    EXPECT_TRUE(pane.startsWith(QStringLiteral("BTU Hans DL2XYZ de K1ABC knrig 599 ant dipole at ")))
        << pane.toStdString();
    EXPECT_TRUE(pane.endsWith(QStringLiteral(" UTC")));
    EXPECT_EQ(w.feedback.messages, QStringList{QStringLiteral("none.txt-- Can't be opened")});
    // Everything in the transmit pane is queued to the modem.
    EXPECT_EQ(w.doc.modem.CharactersToSend(), pane.size());
    // Without 'start' nothing is transmitted, timer ticks or not.
    QTest::qWait(1200);
    EXPECT_EQ(w.control()->State(), CDevAVEView::kReceive);
}

TEST_F(PskWindow, TransmitsTheQueueIntoTheOutputFileAndMarksIt) {
    // Two minutes of silence as input, the transmission logged to the output file.
    WriteWave(Path("silence.wav"), std::vector<float>(8000 * 120, 0.f));
    PskSettings s;
    s.callsign = QStringLiteral("K1ABC");
    s.waveFlags = PskSettings::kWaveInput | PskSettings::kWaveLogTransmit | PskSettings::kWaveNoSoundOutput;
    s.inFilePath = Path("silence.wav");
    s.outFilePath = Path("out.wav");
    s.waveTimeLimit = 5;
    s.rxFrequency = 1200;
    // Transmit and receive frequencies differ, so the move to 1200 checked below shows.
    s.txFrequency = 700;
    s.slashZero = false;
    Window w(s);
    ASSERT_TRUE(w.control()->Run());
    w.doc.modem.SetWaveRealTime(true); // the transmission keeps the input's pace
    w.control()->findChild<QLineEdit*>(QStringLiteral("call"))->setText(QStringLiteral("DL2XYZ"));
    QTest::keyClick(w.control(), Qt::Key_F1); // 'start''theircall' de 'mycall'
    QTest::keyClick(w.control(), Qt::Key_F3); // ... 'stop'
    // First wait for the transmission to begin; the streamed values show why when it does not.
    ASSERT_TRUE(WaitUntil([&] { return w.control()->State() != CDevAVEView::kReceive; }, 5000))
        << w.doc.transmitRequested << w.doc.modem.IsRunning()
        << w.feedback.messages.join(QLatin1Char(';')).toStdString()
        << w.frame->Transmit()->toPlainText().toStdString();
    // Then wait for both the end flag and the return to receive.
    ASSERT_TRUE(
        WaitUntil([&] { return w.doc.transmitEnded && w.control()->State() == CDevAVEView::kReceive; }));
    const QString rcv = w.frame->Receive()->toPlainText();
    EXPECT_TRUE(rcv.contains(QStringLiteral("<<TX Started - "))) << rcv.toStdString();
    EXPECT_TRUE(rcv.contains(QStringLiteral("<<TX Ended  - "))) << rcv.toStdString();
    // The echo of the sent text.
    EXPECT_TRUE(rcv.contains(QStringLiteral("DL2XYZ de K1ABC 73's sk sk DL2XYZ de K1ABCcl")))
        << rcv.toStdString();
    // "Net": the transmitter went to the receive frequency.
    EXPECT_EQ(w.doc.settings.txFrequency, 1200);
    // Closing the window ends the session before the output file is read.
    w.frame->close();

    const std::vector<float> sent = ReadWave(Path("out.wav"));
    ASSERT_FALSE(sent.empty());
    PskDecodeOptions d;
    // Decoded at 1200 Hz, where Net moved the transmitter.
    d.frequencyHz = 1200;
    const QByteArray decoded = PskDecode(sent.data(), sent.size(), d).text;
    EXPECT_TRUE(decoded.contains("DL2XYZ de K1ABC 73's sk sk DL2XYZ de K1ABCcl")) << decoded.toStdString();
}

TEST_F(PskWindow, MacroSetsKeysAndDisplayControls) {
    PskSettings s;
    // Wave input without Run keeps the modem stopped, so this test needs no signal.
    s.waveFlags = PskSettings::kWaveInput; // stays stopped
    s.macroSet = 4;
    s.macros[4][0].title = QStringLiteral("Last");
    Window w(s);
    auto* label = Find<QLabel>(w.frame.get(), "macroSetLabel");
    // Sets are numbered from 1 on screen: set 4 shows as 5.
    EXPECT_EQ(label->text(), QStringLiteral("Macro Set = 5"));
    EXPECT_EQ(Find<QAbstractButton>(w.frame.get(), "macro1")->text(), QStringLiteral("F1=Last"));
    struct Step {
        const char* button;
        int set;
    } steps[] = {{"nextSet", 0}, {"previousSet", 4}, {"previousSet", 3}, {"homeSet", 0}};
    for (const Step& step : steps) {
        QTest::mouseClick(Find<QAbstractButton>(w.frame.get(), step.button), Qt::LeftButton);
        EXPECT_EQ(w.doc.settings.macroSet, step.set) << step.button;
        EXPECT_EQ(label->text(), QStringLiteral("Macro Set = %1").arg(step.set + 1));
    }
    // Set 0's F1 keeps its own title.
    EXPECT_EQ(Find<QAbstractButton>(w.frame.get(), "macro1")->text(), QStringLiteral("F1=QSO Start"));

    // The display: tabs, zoom by Page Up / Down, labels.
    PskDisplay* display = w.control()->Display();
    auto* tabs = Find<QTabBar>(w.frame.get(), "displayTabs");
    auto* left = Find<QLabel>(w.frame.get(), "leftLabel");
    auto* right = Find<QLabel>(w.frame.get(), "rightLabel");
    auto* zoom = Find<QLabel>(w.frame.get(), "zoomLabel");
    // Tab 0 is the Spectrum tab, whose full span at zoom 1 is 200 to 3500 Hz.
    tabs->setCurrentIndex(0);
    w.control()->setFocus();
    EXPECT_EQ(left->text(), QStringLiteral("200 Hz"));
    EXPECT_EQ(right->text(), QStringLiteral("3500 Hz"));
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(w.control(), Qt::Key_PageUp);
    // Five Page Up presses end at zoom 4.
    EXPECT_EQ(display->Zoom(), 4);
    EXPECT_EQ(zoom->text(), QStringLiteral("Zoom X4"));
    EXPECT_EQ(left->text(),
              QStringLiteral("%1 Hz").arg(PskDisplayAxis::FrequencyOf(display->Axis().First())));
    EXPECT_EQ(display->Axis().End() - display->Axis().First(), 210); // 211 bins, centred
    // The Waterfall tab keeps its own zoom; the Spectrum tab's comes back.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(display->Zoom(), 1);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(display->Zoom(), 4);
    // With AFC off the Right arrow steps by 1 Hz and stops at the window's upper edge; the window
    // stays where it is.
    QTest::keyClick(w.control(), Qt::Key_Down);
    EXPECT_FALSE(w.doc.settings.afc);
    const int first = display->Axis().First(), end = display->Axis().End();
    const int start = w.doc.settings.rxFrequency;
    QTest::keyClick(w.control(), Qt::Key_Right);
    EXPECT_EQ(w.doc.settings.rxFrequency, start + 1);
    // 500 steps run far past the edge. The frequency stops in the window's last bin, one Hz below
    // the next bin.
    for (int k = 0; k < 500; ++k)
        QTest::keyClick(w.control(), Qt::Key_Right);
    EXPECT_EQ(PskDisplayAxis::BinOf(w.doc.settings.rxFrequency), end - 1);
    EXPECT_EQ(PskDisplayAxis::BinOf(w.doc.settings.rxFrequency + 1), end);
    EXPECT_EQ(display->Axis().First(), first);
    // A click on the spectrum sets the receive frequency under it.
    const int x = display->width() / 4;
    QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(x, display->height() / 2));
    // The receive frequency becomes the frequency of the display's receive bin, and the spin box
    // shows the same value.
    EXPECT_EQ(w.doc.settings.rxFrequency, PskDisplayAxis::FrequencyOf(display->Axis().ReceiveBin()));
    EXPECT_EQ(Find<QAbstractSpinBox>(w.frame.get(), "rxFrequency")->text().toInt(),
              w.doc.settings.rxFrequency);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(left->text(), QStringLiteral("0 Sec"));
    // The time axis gives each pixel 0.000125 s, one sample at 8000 Hz: 800 pixels would read 0.10
    // Sec.
    EXPECT_EQ(right->text(), QString::asprintf("%3.2f Sec", display->width() * 0.000125));
    EXPECT_TRUE(zoom->text().isEmpty());
}
