/*
 * Checks the serial layer: line-definition text parsed and built, a device path chosen from a port
 * number, and a SerialPort driven against a pseudo-terminal. The test holds the far end and uses
 * it to send, receive, read termios settings and hang up. A port is opened and then its reader
 * started; writes are refused while no reader runs. Received bytes come through ByteReceived with
 * the port number, and failures come as PortError texts or DeviceLost. The fixture records every
 * signal, so tests check both the data and that no error text appeared.
 */
#include "radio/SerialPort.h"
#include "radio/SerialLine.h"
#include "settings/SetupSerial.h"
#include "support/EventLoopWait.h"
#include "support/PseudoTerminal.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <termios.h>

namespace {

// Parity letters match in any case, data bits run from 5 to 8, and stop is 1, 1.5 or 2. A zero,
// negative or overflowing baud, an empty text or a missing baud field fails.
TEST(SerialLineTest, DefinitionTextIsParsedIntoLineSettings) {
    struct Case {
        const char* text;
        bool valid;
        SerialLineSettings line;
    };
    const Case cases[] = {
        {"baud=4800 parity=N data=8 stop=2",
         true,
         {4800, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::TwoStop}},
        {"baud=9600 parity=E data=7 stop=1",
         true,
         {9600, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::OneStop}},
        {"baud=300 parity=o data=5 stop=1.5",
         true,
         {300, QSerialPort::OddParity, QSerialPort::Data5, QSerialPort::OneAndHalfStop}},
        {"baud=19200 parity=M data=6 stop=1",
         true,
         {19200, QSerialPort::MarkParity, QSerialPort::Data6, QSerialPort::OneStop}},
        {"baud=1200 parity=S data=8 stop=2",
         true,
         {1200, QSerialPort::SpaceParity, QSerialPort::Data8, QSerialPort::TwoStop}},
        {"baud=0 parity=N data=8 stop=1", false, {}},
        {"baud=4800 parity=X data=8 stop=1", false, {}},
        {"baud=4800 parity=N data=9 stop=1", false, {}},
        {"baud=4800 parity=N data=4 stop=1", false, {}},
        {"baud=4800 parity=N data=8 stop=3", false, {}},
        {"baud=-4800 parity=N data=8 stop=1", false, {}},
        {"baud=99999999999 parity=N data=8 stop=1", false, {}},
        {"", false, {}},
        {"parity=N data=8 stop=1", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<SerialLineSettings> line = ParseSerialLineDefinition(QString::fromLatin1(c.text));
        ASSERT_EQ(line.has_value(), c.valid);
        if (c.valid) {
            EXPECT_TRUE(*line == c.line);
        }
    }
    // SerialLineDefinition builds the same text the parser reads.
    EXPECT_EQ(SerialLineDefinition(4800, 'N', 8, "1.5"),
              QStringLiteral("baud=4800 parity=N data=8 stop=1.5"));
}

// Port n with no configured path is /dev/ttySn-1, so port 1 is ttyS0. A configured path wins after
// trimming; port 0 or below gives an empty path.
TEST(SerialLineTest, ComPortNamesItsDevice) {
    struct Case {
        int port;
        const char* configured;
        const char* device;
    };
    const Case cases[] = {
        {1, "", "/dev/ttyS0"},
        {8, "", "/dev/ttyS7"},
        {2, "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {3, "  /dev/serial/by-id/usb-radio  ", "/dev/serial/by-id/usb-radio"},
        {0, "", ""},
        {0, "/dev/ttyUSB0", ""}, // "No Radio" opens nothing, whatever the path says
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SerialDevicePath(c.port, QString::fromLatin1(c.configured)), QString::fromLatin1(c.device))
            << c.port << " " << c.configured;
    }
}

// A port on a pseudo-terminal whose far end the test holds, with what the port reports.
class SerialPortTest : public ::testing::Test {
protected:
    // If no pseudo-terminal could be made, the ASSERT ends the test. The handlers record each
    // byte, the port numbers seen, error texts, device losses and how many bytes had arrived at
    // each purge.
    void SetUp() override {
        ASSERT_TRUE(pty.IsValid());
        QObject::connect(&port, &SerialPort::ByteReceived, [this](quint8 byte, int number) {
            received.append(char(byte));
            numbers.insert(number);
        });
        QObject::connect(&port, &SerialPort::PortError, [this](const QString& text, int) { errors << text; });
        QObject::connect(&port, &SerialPort::DeviceLost, [this](int) { ++lost; });
        QObject::connect(&port, &SerialPort::InputPurged, [this](int) { purgedAt << received.size(); });
    }
    // 4800 baud, no parity, eight data and two stop bits; both Open and StartReader must succeed.
    bool OpenAndStart(int number = 2) {
        return port.Open(number, pty.DevicePath(), 4800, 'N', 8, QStringLiteral("2")) && port.StartReader();
    }

    PseudoTerminal pty;
    SerialPort port;
    QByteArray received;
    QSet<int> numbers;
    QStringList errors;
    QList<qsizetype> purgedAt;
    int lost = 0;
};

// A missing file, a directory and an empty path each fail Open with text in OpenErrorText. Nothing
// reaches PortError, and the closed port refuses to start or write.
TEST_F(SerialPortTest, DevicesThatCannotBeOpenedFailWithoutAnErrorBox) {
    QTemporaryDir dir;
    const QString cases[] = {dir.path() + "/no-such-device", dir.path(), QString()};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(port.Open(2, path, 4800, 'N', 8, "2"));
        EXPECT_FALSE(port.OpenErrorText().isEmpty());
        EXPECT_FALSE(port.IsOpen());
        EXPECT_FALSE(port.StartReader());
        EXPECT_FALSE(port.WriteText("x"));
    }
    EXPECT_TRUE(errors.isEmpty());
}

// All 256 byte values, NUL and 0xFF included, must arrive unchanged, in order and tagged with port
// 2.
TEST_F(SerialPortTest, EveryByteValueArrivesInOrderWithThePortNumber) {
    ASSERT_TRUE(OpenAndStart(2));
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    ASSERT_TRUE(pty.Send(all));
    ASSERT_TRUE(WaitUntil([&] { return received.size() >= all.size(); }));
    EXPECT_EQ(received, all);
    EXPECT_EQ(numbers, QSet<int>{2});
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SerialPortTest, LineSettingsReachTheDevice) {
    // A pseudo-terminal takes speed and stop bits; it always has eight data bits and no parity.
    struct Case {
        int baud;
        const char* stop;
        speed_t speed;
        bool twoStop;
    };
    const Case cases[] = {{4800, "2", B4800, true},
                          {9600, "1", B9600, false},
                          {19200, "1", B19200, false},
                          {300, "2", B300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baud);
        ASSERT_TRUE(port.Open(2, pty.DevicePath(), c.baud, 'N', 8, c.stop));
        // Settings are read back with tcgetattr on the far end.
        termios t{};
        ASSERT_EQ(tcgetattr(pty.FarEnd(), &t), 0);
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(t.c_cflag & PARENB, tcflag_t(0));
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStop);
        EXPECT_EQ(t.c_cflag & CRTSCTS, tcflag_t(0)); // no hardware handshake
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

// Open still succeeds and the port stays open. Exactly one PortError names the refused call and
// the port, with the system's error text between them, so no blank line appears.
TEST_F(SerialPortTest, ASettingTheDeviceRefusesShowsTheErrorBoxNamingTheCall) {
    // Seven data bits and parity are settings a pseudo-terminal refuses, as some adapters do.
    struct Case {
        char parity;
        int data;
        const char* call;
    };
    const Case cases[] = {{'N', 7, "setDataBits()"}, {'E', 8, "setParity()"}};
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_TRUE(port.Open(4, pty.DevicePath(), 4800, c.parity, c.data, "1"));
        EXPECT_TRUE(port.IsOpen());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(
            QStringLiteral("WARNING:  %1 Failed with the following error: \n").arg(QLatin1String(c.call))))
            << errors[0];
        EXPECT_TRUE(errors[0].endsWith("\nPort: 4\n"));
        EXPECT_FALSE(errors[0].contains("\n\n")) << "the system's text is missing: " << errors[0];
    }
}

// An invalid parity, data, baud or stop value gives one BuildLineSettings error, yet the device
// stays open.
TEST_F(SerialPortTest, ABadLineDefinitionShowsTheErrorBoxAndKeepsThePortOpen) {
    struct Case {
        int baud;
        char parity;
        int data;
        const char* stop;
    };
    const Case cases[] = {{4800, 'X', 8, "1"}, {4800, 'N', 4, "1"}, {0, 'N', 8, "1"}, {4800, 'N', 8, "3"}};
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_TRUE(port.Open(3, pty.DevicePath(), c.baud, c.parity, c.data, c.stop));
        EXPECT_TRUE(port.IsOpen());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("WARNING:  BuildLineSettings() Failed with the following error: \n"))
            << errors[0];
        EXPECT_TRUE(errors[0].endsWith("\nPort: 3\n")) << errors[0];
    }
}

// WriteBlock sends every byte, a leading NUL included, while WriteText stops at its first NUL.
// ReceiveUntilQuiet waits for quiet, proving nothing after md3; went out.
TEST_F(SerialPortTest, BlocksAreSentWholeAndTextsUpToTheirFirstNul) {
    ASSERT_TRUE(OpenAndStart());
    const QByteArray block("\x00\x70\x25\x50\x01", 5);
    ASSERT_TRUE(port.WriteBlock(block));
    EXPECT_EQ(pty.Receive(5, 2000), block);
    ASSERT_TRUE(port.WriteText(QByteArrayView("md3;\0fa00007025500;", 19)));
    EXPECT_EQ(pty.ReceiveUntilQuiet(100, 2000), QByteArray("md3;"));
}

// Forty writes issued back to back must reach the device concatenated in issue order.
TEST_F(SerialPortTest, WritesGoOutInTheOrderAskedFor) {
    ASSERT_TRUE(OpenAndStart());
    QByteArray expected;
    for (int i = 0; i < 40; ++i) {
        const QByteArray text = QByteArray::number(i) + ';';
        ASSERT_TRUE(port.WriteText(text));
        expected += text;
    }
    EXPECT_EQ(pty.Receive(expected.size(), 3000), expected);
}

TEST_F(SerialPortTest, WritesBeyondTheBufferOrWithoutAReaderAreRefused) {
    // The last argument, 16, is the write buffer size. A block may fill all 16 bytes, but a text
    // needs one more for its NUL, so 16 text bytes fail where 15 pass.
    ASSERT_TRUE(port.Open(2, pty.DevicePath(), 4800, 'N', 8, "2", 16));
    EXPECT_FALSE(port.WriteBlock("12345")); // no reader runs
    ASSERT_TRUE(port.StartReader());
    EXPECT_FALSE(port.WriteText(QByteArray(16, 'a'))); // no room for its NUL
    EXPECT_FALSE(port.WriteBlock(QByteArray(17, 'b')));
    EXPECT_TRUE(port.WriteText(QByteArray(15, 'c')));
    EXPECT_TRUE(port.WriteBlock(QByteArray(16, 'd')));
    EXPECT_EQ(pty.Receive(31, 2000), QByteArray(15, 'c') + QByteArray(16, 'd'));
}

// Bytes already waiting when StartReader runs are dropped, so only fresh arrives.
TEST_F(SerialPortTest, InputWaitingAtStartOrBeforeAWriteIsPurged) {
    ASSERT_TRUE(port.Open(2, pty.DevicePath(), 4800, 'N', 8, "2"));
    ASSERT_TRUE(pty.Send("stale"));
    QThread::msleep(50);
    ASSERT_TRUE(port.StartReader());
    ASSERT_TRUE(pty.Send("fresh"));
    ASSERT_TRUE(WaitUntil([&] { return received.size() >= 5; }));
    EXPECT_EQ(received, QByteArray("fresh"));

    // While the owner is busy the reader takes no more than the in-flight limit; the rest stays
    // unread in the device and the purge before the next write drops it.
    received.clear();
    QByteArray flood;
    for (int i = 0; i < int(SerialPort::kMaxBytesInFlight) + 3000; ++i)
        flood.append(char('A' + i % 26));
    ASSERT_TRUE(pty.Send(flood));
    QThread::msleep(300); // the reader runs on; this thread handles nothing
    ASSERT_TRUE(port.WriteBlock("q"));
    EXPECT_EQ(pty.Receive(1, 2000), QByteArray("q"));
    ASSERT_TRUE(WaitUntil([&] { return !purgedAt.isEmpty(); }));
    ASSERT_TRUE(pty.Send("after"));
    ASSERT_TRUE(WaitUntil([&] { return received.endsWith("after"); }));
    // Exactly the in-flight share of the flood arrives, then after, so none of the 3000 extra
    // bytes came through. The single purge happened once that share had arrived.
    EXPECT_EQ(received, flood.left(SerialPort::kMaxBytesInFlight) + "after");
    EXPECT_EQ(purgedAt, (QList<qsizetype>{SerialPort::kMaxBytesInFlight}));
}

// After the far end hangs up, DeviceLost fires once and a single read() error carries the
// end-of-file text. RunEventsFor allows time for a duplicate to show. The port is then closed and
// refuses writes.
TEST_F(SerialPortTest, APulledDeviceIsReportedOnceAndClosed) {
    ASSERT_TRUE(OpenAndStart(2));
    ASSERT_TRUE(pty.Send("ab"));
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 2; }));
    pty.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return lost > 0; }));
    RunEventsFor(200);
    EXPECT_EQ(lost, 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("WARNING:  read() Failed with the following error: \n")) << errors[0];
    EXPECT_TRUE(errors[0].endsWith("\nPort: 2\n"));
    EXPECT_TRUE(errors[0].contains("\nEnd of file: the device has hung up.\n")) << errors[0];
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.WriteBlock("12345"));
}

// StopReader leaves the device open but refuses writes and delivers nothing; a new StartReader
// drops what came in meanwhile.
TEST_F(SerialPortTest, StoppingTheReaderKeepsTheDeviceOpenAndStartingItAgainResumes) {
    ASSERT_TRUE(OpenAndStart());
    port.StopReader();
    EXPECT_FALSE(port.IsReaderRunning());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_FALSE(port.WriteText("x"));
    ASSERT_TRUE(pty.Send("unseen"));
    RunEventsFor(100);
    EXPECT_TRUE(received.isEmpty());
    ASSERT_TRUE(port.StartReader());
    ASSERT_TRUE(pty.Send("seen"));
    ASSERT_TRUE(WaitUntil([&] { return received.size() >= 4; }));
    EXPECT_EQ(received, QByteArray("seen")); // the start purged the rest
    ASSERT_TRUE(port.WriteText("ok"));
    EXPECT_EQ(pty.Receive(2, 2000), QByteArray("ok"));
}

// Open from SerialPortSettings takes text fields such as "9600" and "None". Port 0 refuses to open
// without emitting an error.
TEST_F(SerialPortTest, OpensFromTheSettingsOfASetupColumn) {
    SerialPortSettings settings;
    settings.commPort = 2;
    settings.baudRate = "9600";
    settings.parity = "None";
    settings.dataBits = "8";
    settings.stopBits = "1";
    settings.device = pty.DevicePath();
    ASSERT_TRUE(port.Open(settings));
    EXPECT_EQ(port.DevicePath(), pty.DevicePath());
    EXPECT_EQ(port.PortNumber(), 2);
    termios t{};
    ASSERT_EQ(tcgetattr(pty.FarEnd(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));
    EXPECT_EQ(t.c_cflag & CSTOPB, tcflag_t(0));
    settings.commPort = 0;
    EXPECT_FALSE(port.Open(settings)); // "No Radio"
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
