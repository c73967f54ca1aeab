// The transceiver window driven as an operator would, with a radio simulator on a
// pseudo-terminal receiving what it sends.
#include "radio/CatControl.h"
#include "radio/TrxModels.h"
#include "radio/ui/CTransceiverView.h"
#include "support/EventLoopWait.h"
#include "support/QtPrinters.h"
#include "support/RadioSimulator.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

class TransceiverViewTest : public ::testing::Test {
protected:
    void Start(RadioSimulator& radio) {
        ASSERT_TRUE(radio.IsValid());
        SetupSerial serial;
        serial.transceiver = radio.Model();
        serial.trx.commPort = 2;
        serial.trx.device = radio.DevicePath();
        cat.Configure(serial);
        ASSERT_TRUE(cat.OpenTrxPort());
        view = std::make_unique<CTransceiverView>(&cat);
        view->show();
    }
    QPushButton* Button(const QString& name) { return view->findChild<QPushButton*>(name); }
    void Click(const QString& name) {
        QPushButton* b = Button(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // What the radio received after the clicks, once it has all come.
    QByteArray Sent(RadioSimulator& radio, qsizetype count) {
        WaitUntil([&] { return radio.Received().size() >= count; }, 3000);
        RunEventsFor(50); // nothing more may come
        const QByteArray bytes = radio.Received();
        radio.ClearReceived();
        return bytes;
    }
    // Nothing reached the radio.
    bool NothingSent(RadioSimulator& radio) {
        RunEventsFor(300);
        return radio.Received().isEmpty();
    }
    QString Entry() { return view->findChild<QLineEdit*>("FrequencyEntry")->text(); }

    CatControl cat;
    std::unique_ptr<CTransceiverView> view;
};

TEST_F(TransceiverViewTest, KeypadAndKeyboardBuildTheEntry) {
    RadioSimulator radio(kTrxFt1000mp);
    Start(radio);
    for (const char* key : {"Key1", "Key4", "Key0", "Key2", "Key5", "Key0", "Key0", "Key0"})
        Click(key);
    EXPECT_EQ(Entry(), QStringLiteral("14.025.000"));
    Click("KeyBack");
    EXPECT_EQ(Entry(), QStringLiteral("1.402.500"));
    QTest::keyClicks(view.get(), "7");
    EXPECT_EQ(Entry(), QStringLiteral("14.025.007"));
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    EXPECT_EQ(Entry(), QStringLiteral("140.250"));
    // No more than eleven digits.
    QTest::keyClicks(view.get(), "123456789");
    EXPECT_EQ(view->Digits().size(), CTransceiverView::kMaxDigits);

    const std::pair<const char*, const char*> shown[] = {{"", ""},
                                                         {"123", "123"},
                                                         {"1234", "1.234"},
                                                         {"123456", "123.456"},
                                                         {"1234567", "1.234.567"},
                                                         {"14025000", "14.025.000"},
                                                         {"144300000", "144.300.000"}};
    for (auto [digits, text] : shown)
        EXPECT_EQ(CTransceiverView::ShownEntry(digits), QString::fromLatin1(text)) << digits;
}

TEST_F(TransceiverViewTest, Ft1000mpEnterFiltersAndModesSendTheirBlocks) {
    RadioSimulator radio(kTrxFt1000mp);
    Start(radio);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Yaesu Ft1000mp"));
    QTest::keyClicks(view.get(), "14025000");
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(Hex(Sent(radio, 5)), Hex(Bytes({0x00, 0x25, 0x40, 0x01, 0x0A})));
    EXPECT_EQ(Entry(), QString()); // cleared after sending
    EXPECT_EQ(radio.Hertz(), 14025000);

    view->findChild<QCheckBox*>("VfoB")->setChecked(true);
    QTest::keyClicks(view.get(), "7003010");
    Click("KeyEnter");
    EXPECT_EQ(Hex(Sent(radio, 5)), Hex(Bytes({0x01, 0x03, 0x70, 0x00, 0x8A})));
    view->findChild<QCheckBox*>("VfoB")->setChecked(false);
    Click("KeyEnter"); // an empty entry sends frequency 0
    EXPECT_EQ(Hex(Sent(radio, 5)), Hex(Bytes({0, 0, 0, 0, 0x0A})));

    struct Filter {
        const char* button;
        QByteArray block;
    };
    const Filter filters[] = {
        {"Filter1_0", Bytes({1, 0, 0, 3, 0x8C})}, {"Filter1_4", Bytes({1, 0, 0, 4, 0x8C})},
        {"Filter2_1", Bytes({2, 0, 0, 2, 0x8C})}, {"Filter2_2", Bytes({2, 0, 0, 1, 0x8C})},
        {"Filter2_3", Bytes({2, 0, 0, 0, 0x8C})},
    };
    for (const Filter& f : filters) {
        Click(f.button);
        EXPECT_EQ(Hex(Sent(radio, 5)), Hex(f.block)) << f.button;
    }
    // Pressing one clears its own column only.
    EXPECT_TRUE(Button("Filter1_4")->isChecked());
    EXPECT_FALSE(Button("Filter1_0")->isChecked());
    EXPECT_TRUE(Button("Filter2_3")->isChecked());
    EXPECT_FALSE(Button("Filter2_2")->isChecked());

    const std::pair<const char*, int> modes[] = {{"Mode_lsb", 0},      {"Mode_cw-r", 3},    {"Mode_fm", 6},
                                                 {"Mode_rtty-usb", 9}, {"Mode_pkt-fm", 11}, {"Mode_usb", 1}};
    for (auto [button, m] : modes) {
        Click(button);
        EXPECT_EQ(Hex(Sent(radio, 5)), Hex(Bytes({0, 0, 0, m, 0x0C}))) << button;
    }
    int checked = 0;
    for (QPushButton* b : view->findChildren<QPushButton*>()) {
        if (b->objectName().startsWith("Mode_") && b->isChecked())
            ++checked;
    }
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(Button("Mode_usb")->isChecked());
}

TEST_F(TransceiverViewTest, KenwoodGetsItsTexts) {
    RadioSimulator radio(kTrxKenwood);
    Start(radio);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kenwood"));
    QTest::keyClicks(view.get(), "7025500");
    Click("KeyEnter");
    EXPECT_EQ(Sent(radio, 14), QByteArray("fa00007025500;"));
    EXPECT_EQ(radio.Hertz(), 7025500);
    view->findChild<QCheckBox*>("VfoB")->setChecked(true);
    QTest::keyClicks(view.get(), "14195000");
    Click("KeyEnter");
    EXPECT_EQ(Sent(radio, 14), QByteArray("fb00014195000;"));

    const std::pair<const char*, const char*> presses[] = {
        {"Filter1_0", "fw0200;"}, {"Filter2_1", "fw0500;"},  {"Filter1_2", "sh03;"},
        {"Filter2_3", "sh05;"},   {"Filter2_4", "sh11;"},    {"Mode_cw", "md3;"},
        {"Mode_am", "md5;"},      {"Mode_rtty-lsb", "md6;"}, {"Mode_rtty-usb", "md9;"}};
    for (auto [button, text] : presses) {
        Click(button);
        EXPECT_EQ(Sent(radio, qsizetype(strlen(text))), QByteArray(text)) << button;
    }
    // The packet modes have no Kenwood command: the button only changes its state.
    Click("Mode_pkt-lsb");
    EXPECT_TRUE(NothingSent(radio));
    EXPECT_TRUE(Button("Mode_pkt-lsb")->isChecked());
}

TEST_F(TransceiverViewTest, OtherModelsOnlyChangeTheButtons) {
    for (int model : {kTrxFt990, kTrxFt897, kTrxFt817, kTrxFt890}) {
        SCOPED_TRACE(model);
        RadioSimulator radio(model);
        cat.CloseTrxPort();
        Start(radio);
        EXPECT_EQ(view->windowTitle(), TrxWindowTitle(model));
        QTest::keyClicks(view.get(), "14025000");
        Click("KeyEnter");
        Click("Filter1_1");
        Click("Mode_cw");
        EXPECT_TRUE(NothingSent(radio));
        EXPECT_TRUE(Button("Filter1_1")->isChecked());
        EXPECT_TRUE(Button("Mode_cw")->isChecked());
        EXPECT_EQ(Entry(), QString());
    }
}

} // namespace
