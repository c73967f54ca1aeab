// The transceiver end to end: a CatControl on a real serial device (a pseudo-terminal) with a
// small simulator of each model on the far end.
#include "radio/CatControl.h"
#include "callsign/Modes.h"
#include "radio/SerialCatLink.h"
#include "radio/TrxModels.h"
#include "support/EventLoopWait.h"
#include "support/QtPrinters.h"
#include "support/RadioSimulator.h"

#include <QElapsedTimer>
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

// The mode code each model's simulator uses for USB, CW and RTTY.
struct ModelCodes {
    int usb, cw, rtty;
};
ModelCodes CodesOf(int model) {
    switch (model) {
    case kTrxKenwood:
        return {'2', '3', '6'};
    case kTrxFt897:
    case kTrxFt817:
        return {1, 2, 10};
    case kTrxFt890:
        return {1, 2, 2}; // no RTTY: reads as CW
    default:
        return {1, 2, 5};
    }
}

class CatControlTest : public ::testing::Test {
protected:
    // A control on the simulator's device, its port open.
    void Start(RadioSimulator& radio, int pollingSec = 5) {
        ASSERT_TRUE(radio.IsValid());
        Reset();
        SetupSerial serial;
        serial.transceiver = radio.Model();
        serial.trx.commPort = 2;
        serial.trx.device = radio.DevicePath();
        serial.pollingSec = pollingSec;
        cat->Configure(serial);
        ASSERT_TRUE(cat->OpenTrxPort());
    }
    // A new control and nothing seen yet.
    void Reset() {
        cat = std::make_unique<CatControl>();
        readings.clear();
        messages.clear();
        portErrors.clear();
        QObject::connect(cat.get(), &CatControl::ReadingReady,
                         [this](const TrxReading& r) { readings.push_back(r); });
        QObject::connect(cat.get(), &CatControl::ReadTimedOut, [this](const QString& m) { messages << m; });
        QObject::connect(cat.get(), &CatControl::PortError, [this](const QString& m) { portErrors << m; });
    }
    void SetUp() override { Reset(); }
    bool ReadOnce() {
        const size_t before = readings.size() + size_t(messages.size());
        cat->ReadTrxFrequency();
        return WaitUntil([&] { return readings.size() + size_t(messages.size()) > before; }, 5000);
    }

    std::unique_ptr<CatControl> cat;
    std::vector<TrxReading> readings;
    QStringList messages;
    QStringList portErrors;
};

TEST_F(CatControlTest, EveryModelIsReadThroughItsSimulator) {
    for (int model = 0; model <= kTrxFt890; ++model) {
        SCOPED_TRACE(model);
        RadioSimulator radio(model);
        Start(radio);
        const ModelCodes codes = CodesOf(model);
        radio.SetState(14195000, codes.usb);
        ASSERT_TRUE(ReadOnce());
        radio.SetState(7025500, codes.cw);
        ASSERT_TRUE(ReadOnce());
        radio.SetState(3575000, codes.rtty);
        ASSERT_TRUE(ReadOnce());
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        const int rtty = model == kTrxFt890 ? kModeCw : kModeRtty;
        EXPECT_EQ(readings,
                  (std::vector<TrxReading>{{kModeSsb, "14.195.0"}, {kModeCw, "7.025.5"}, {rtty, "3.575.0"}}));
        EXPECT_EQ(radio.Received(), RadioSimulator::ReadQuery(model).repeated(3));
        cat->CloseTrxPort();
    }
}

TEST_F(CatControlTest, TuningSendsTheModeThenTheFrequencyAndTheRadioFollows) {
    struct Case {
        int model;
        const char* khz;
        const char* mode;
        int commands;
        QByteArray sent;
        TrxReading after;
    };
    const Case cases[] = {
        {kTrxFt897,
         "7025.5",
         "CW",
         2,
         Bytes({0x02, 0, 0, 0, 0x07, 0x00, 0x70, 0x25, 0x50, 0x01}),
         {kModeCw, "7.025.5"}},
        {kTrxFt817,
         "3750.0",
         "SSB",
         2,
         Bytes({0x00, 0, 0, 0, 0x07, 0x00, 0x37, 0x50, 0x00, 0x01}),
         {kModeSsb, "3.750.0"}},
        {kTrxFt1000mp,
         "14080.0",
         "RTTY",
         2,
         Bytes({0, 0, 0, 8, 0x0C, 0x00, 0x80, 0x40, 0x01, 0x0A}),
         {kModeRtty, "14.080.0"}},
        {kTrxFt990,
         "21025.0",
         "cw",
         2,
         Bytes({0, 0, 0, 2, 0x0C, 0x00, 0x25, 0x10, 0x02, 0x0A}),
         {kModeCw, "21.025.0"}},
        {kTrxFt890,
         "14195.0",
         "SSB",
         2,
         Bytes({0, 0, 0, 1, 0x0C, 0x00, 0x95, 0x41, 0x01, 0x0A}),
         {kModeSsb, "14.195.0"}},
        {kTrxKenwood, "7025.5", "CW", 2, "md3;fa00007025500;", {kModeCw, "7.025.5"}},
        {kTrxKenwood, "14070.0", "PSK31", 1, "fa00014070000;", {kModeSsb, "14.070.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + c.khz);
        RadioSimulator radio(c.model);
        radio.SetState(28500000, CodesOf(c.model).usb);
        Start(radio);
        QElapsedTimer clock;
        clock.start();
        cat->TuneTrx(c.khz, c.mode);
        ASSERT_TRUE(WaitUntil([&] { return radio.Received().size() >= c.sent.size(); }, 3000));
        EXPECT_GE(clock.elapsed(), 100 * c.commands); // the pause before each command
        ASSERT_TRUE(WaitUntil([&] { return !cat->CommandsWaiting(); }));
        EXPECT_EQ(Hex(radio.Received()), Hex(c.sent));
        radio.ClearReceived();
        ASSERT_TRUE(ReadOnce());
        ASSERT_EQ(readings.size(), 1u);
        EXPECT_EQ(readings[0], c.after);
        cat->CloseTrxPort();
    }
}

TEST_F(CatControlTest, BadAnswersStopPollingWithTheTimedOutMessage) {
    struct Case {
        int model;
        RadioSimulator::Answer answer;
    };
    using A = RadioSimulator::Answer;
    const Case cases[] = {
        {kTrxFt1000mp, A::kSilent}, {kTrxFt897, A::kShort},    {kTrxKenwood, A::kLong},
        {kTrxFt990, A::kLong},      {kTrxFt897, A::kGarbage},  {kTrxKenwood, A::kGarbage},
        {kTrxFt890, A::kFlood},     {kTrxKenwood, A::kHangUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " answer " + std::to_string(int(c.answer)));
        RadioSimulator radio(c.model);
        radio.SetAnswer(c.answer);
        messages.clear();
        Start(radio);
        cat->SetPolling(true);
        ASSERT_TRUE(ReadOnce());
        EXPECT_TRUE(readings.empty());
        EXPECT_EQ(messages, QStringList{"Check configuration or\nserial cable to trx..."});
        EXPECT_FALSE(cat->PollingOn());
        auto* link = qobject_cast<SerialCatLink*>(cat->Link());
        ASSERT_TRUE(link);
        EXPECT_LE(link->ReplyBuffer().size(), SerialCatLink::kReplyBufferSize);
        cat->CloseTrxPort();
    }
}

TEST_F(CatControlTest, AReplyInTwoBurstsIsOneReply) {
    RadioSimulator radio(kTrxKenwood);
    radio.SetAnswer(RadioSimulator::Answer::kSplit);
    radio.SetState(10136000, '2');
    Start(radio);
    ASSERT_TRUE(ReadOnce());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(readings, (std::vector<TrxReading>{{kModeSsb, "10.136.0"}}));
}

TEST_F(CatControlTest, APulledCableEndsPollingAndIsReported) {
    RadioSimulator radio(kTrxFt897);
    Start(radio);
    ASSERT_TRUE(ReadOnce());
    radio.SetAnswer(RadioSimulator::Answer::kHangUp);
    cat->SetPolling(true);
    ASSERT_TRUE(ReadOnce());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(portErrors.size(), 1); // the vanished device's box, once
    EXPECT_FALSE(cat->TrxPort().IsOpen());
    // Later reads fail at once, without another port box.
    ASSERT_TRUE(ReadOnce());
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(portErrors.size(), 1);
}

TEST_F(CatControlTest, PollingReadsEverySecondAndNeverTwiceAtOnce) {
    RadioSimulator radio(kTrxFt897);
    Start(radio, 0); // "1" in the list: every second
    cat->SetPolling(true);
    EXPECT_TRUE(cat->PollingOn());
    ASSERT_TRUE(WaitUntil([&] { return readings.size() >= 2; }, 5000));
    EXPECT_TRUE(messages.isEmpty());

    // A silent radio keeps a read running for two seconds: the ticks in between are skipped.
    radio.SetAnswer(RadioSimulator::Answer::kSilent);
    const int queries = radio.Queries();
    ASSERT_TRUE(WaitUntil([&] { return !messages.isEmpty(); }, 6000));
    EXPECT_EQ(radio.Queries(), queries + 1);
    EXPECT_FALSE(cat->PollingOn());
    RunEventsFor(1200);
    EXPECT_EQ(radio.Queries(), queries + 1); // polling is off
}

TEST_F(CatControlTest, ACommandDuringAReadWaitsForIt) {
    RadioSimulator radio(kTrxFt897);
    radio.SetState(14195000, 1);
    Start(radio);
    cat->ReadTrxFrequency();
    const CatCommand lock = CatCommand::Yaesu(0, 0, 0, 0, 0x00);
    cat->Send(lock);
    ASSERT_TRUE(WaitUntil([&] { return !readings.empty() && !cat->CommandsWaiting(); }));
    ASSERT_TRUE(radio.WaitForReceived(10, 2000));
    EXPECT_EQ(Hex(radio.Received()), Hex(RadioSimulator::ReadQuery(kTrxFt897) + lock.bytes));
    EXPECT_EQ(readings, (std::vector<TrxReading>{{kModeSsb, "14.195.0"}}));
}

TEST_F(CatControlTest, NoRadioMeansNoReadsNoTunesAndNoPort) {
    SetupSerial serial; // CommPort2 0, "No Radio"
    cat->Configure(serial);
    EXPECT_FALSE(cat->IsConfigured());
    EXPECT_TRUE(cat->OpenTrxPort());
    EXPECT_FALSE(cat->TrxPort().IsOpen());
    cat->ReadTrxFrequency();
    cat->TuneTrx("7025.5", "CW");
    EXPECT_FALSE(cat->PollRunning());
    EXPECT_FALSE(cat->CommandsWaiting());
    EXPECT_FALSE(HasTransceiverWindow(serial));
}

TEST_F(CatControlTest, APortThatCannotBeOpenedIsReportedToTheCaller) {
    SetupSerial serial;
    serial.trx.commPort = 3;
    serial.trx.device = QStringLiteral("/nonexistent/ttyUSB9");
    cat->Configure(serial);
    EXPECT_FALSE(cat->OpenTrxPort());
    EXPECT_TRUE(cat->IsConfigured());
    QStringList timedOut;
    QObject::connect(cat.get(), &CatControl::ReadTimedOut, [&](const QString& m) { timedOut << m; });
    cat->ReadTrxFrequency();
    ASSERT_TRUE(WaitUntil([&] { return !timedOut.isEmpty(); }, 1000)); // fails at once, nothing to wait for
}

TEST(TransceiverWindowRuleTest, WhichRadiosTheWindowDrives) {
    struct Case {
        int model;
        int port;
        bool window;
    };
    const Case cases[] = {{kTrxFt1000mp, 1, true}, {kTrxKenwood, 8, true},   {kTrxFt990, 1, false},
                          {kTrxFt897, 2, false},   {kTrxFt1000mp, 0, false}, {kTrxRigctld, 0, true}};
    for (const Case& c : cases) {
        SetupSerial serial;
        serial.transceiver = c.model;
        serial.trx.commPort = c.port;
        EXPECT_EQ(HasTransceiverWindow(serial), c.window) << c.model << " on " << c.port;
    }
}

} // namespace
