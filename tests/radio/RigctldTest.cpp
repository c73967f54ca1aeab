// Any radio through Hamlib's network daemon: the real rigctld with its dummy radio, and a
// loopback peer that misbehaves as a broken daemon would.
#include "callsign/Modes.h"
#include "radio/CatControl.h"
#include "radio/RigctldLink.h"
#include "radio/TrxModels.h"
#include "support/EventLoopWait.h"
#include "support/QtPrinters.h"
#include "support/RigctldServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

class RigctldTest : public ::testing::Test {
protected:
    // Points CatControl at a rigctld on localhost with polling interval 0, no serial port
    // involved. Every reading and timeout message is recorded. Connections add up on each call, so
    // a caller that configures again must disconnect first.
    void Configure(quint16 port) {
        SetupSerial serial;
        serial.transceiver = kTrxRigctld;
        serial.trx.commPort = 0; // no serial port is needed
        serial.rigctldHost = QStringLiteral("127.0.0.1");
        serial.rigctldPort = port;
        serial.pollingSec = 0;
        cat.Configure(serial);
        QObject::connect(&cat, &CatControl::ReadingReady,
                         [this](const TrxReading& r) { readings.push_back(r); });
        QObject::connect(&cat, &CatControl::ReadTimedOut, [this](const QString& m) { messages << m; });
    }
    // Counts readings and messages together, so either outcome ends the wait. The result is false
    // only if neither arrives within five seconds.
    bool ReadOnce() {
        const size_t before = readings.size() + size_t(messages.size());
        cat.ReadTrxFrequency();
        return WaitUntil([&] { return readings.size() + size_t(messages.size()) > before; }, 5000);
    }
    // Waits until nothing is queued and the link awaits no reports, so a direct query to the
    // daemon afterwards sees the radio's new state.
    bool Idle() {
        auto* link = qobject_cast<RigctldLink*>(cat.Link());
        return WaitUntil([&] { return !cat.CommandsWaiting() && !link->AwaitingReports(); }, 5000);
    }

    CatControl cat;
    std::vector<TrxReading> readings;
    QStringList messages;
};

TEST_F(RigctldTest, TheDummyRadioIsReadTunedAndKeyedThroughTheDaemon) {
    RigctldServer rigctld;
    ASSERT_TRUE(rigctld.IsRunning()) << rigctld.Error().toStdString();
    Configure(rigctld.Port());
    EXPECT_TRUE(cat.IsConfigured());
    EXPECT_TRUE(cat.OpenTrxPort()); // nothing to open
    // The dummy radio is set through the daemon directly, each command answered by a single RPRT 0
    // line, before CatControl reads it.
    ASSERT_TRUE(rigctld.Ask("F 14195000", 1) == QStringList{"RPRT 0"});
    ASSERT_TRUE(rigctld.Ask("M USB 0", 1) == QStringList{"RPRT 0"});
    ASSERT_TRUE(ReadOnce());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_EQ(readings, (std::vector<TrxReading>{{kModeSsb, "14.195.0"}}));

    struct Case {
        const char* khz;
        const char* mode;
        const char* rigMode; // what rigctld reports afterwards
        TrxReading reading;
    };
    const Case cases[] = {
        {"7025.5", "CW", "CW", {kModeCw, "7.025.5"}},
        {"3750.0", "SSB", "LSB", {kModeSsb, "3.750.0"}},
        {"14195.0", "ssb", "USB", {kModeSsb, "14.195.0"}},
        {"14080.0", "RTTY", "RTTY", {kModeRtty, "14.080.0"}},
        {"28400.0", "PSK31", "RTTY", {kModeRtty, "28.400.0"}}, // the mode is left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.khz);
        readings.clear();
        cat.TuneTrx(c.khz, c.mode);
        ASSERT_TRUE(Idle());
        EXPECT_TRUE(qobject_cast<RigctldLink*>(cat.Link())->AllReportsOk());
        // Ask with 2 reads two lines for m, the mode and its passband; value(0) is the mode.
        EXPECT_EQ(rigctld.Ask("m", 2).value(0), QString::fromLatin1(c.rigMode));
        ASSERT_TRUE(ReadOnce());
        EXPECT_EQ(readings, (std::vector<TrxReading>{c.reading}));
    }

    // The transceiver window's keypad and mode buttons.
    cat.Send(*cat.Commands().KeypadCommand("10136000", false));
    cat.Send(*cat.Commands().ModeCommand(TrxCommands::kCwR));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(rigctld.Ask("f", 1), QStringList{"10136000"});
    EXPECT_EQ(rigctld.Ask("m", 2).value(0), QStringLiteral("CWR"));
    // A keypad entry for VFO B must leave VFO A's frequency as it was, which the following f query
    // checks.
    cat.Send(*cat.Commands().KeypadCommand("10140000", true));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(rigctld.Ask("f", 1), QStringList{"10136000"}); // VFO A kept its frequency
    EXPECT_TRUE(qobject_cast<RigctldLink*>(cat.Link())->AllReportsOk());
}

// Polling repeats reads until the daemon's process ends. The closed connection then gives the
// timeout message once and turns polling off.
TEST_F(RigctldTest, PollingGoesOnUntilTheDaemonGoesAway) {
    auto rigctld = std::make_unique<RigctldServer>();
    ASSERT_TRUE(rigctld->IsRunning()) << rigctld->Error().toStdString();
    Configure(rigctld->Port());
    cat.SetPolling(true);
    ASSERT_TRUE(WaitUntil([&] { return readings.size() >= 2; }, 6000));
    rigctld.reset(); // the daemon ends: its connection closes
    ASSERT_TRUE(WaitUntil([&] { return !messages.isEmpty(); }, 6000));
    EXPECT_EQ(messages, QStringList{"Check configuration or\nserial cable to trx..."});
    EXPECT_FALSE(cat.PollingOn());
}

// A loopback peer in rigctld's place that answers every line with a fixed text (or closes).
class BrokenDaemon : public QObject {
public:
    // Listens on any free loopback port. For each complete line it counts the line, then either
    // drops the connection or writes the fixed answer. An empty answer without close makes a
    // silent daemon.
    explicit BrokenDaemon(QByteArray answer, bool close = false)
        : m_answer(std::move(answer)), m_close(close) {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is the connection's context, so the handler goes away with the socket.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    socket->readLine();
                    ++lines;
                    if (m_close) {
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->write(m_answer);
                }
            });
        });
    }
    quint16 Port() const { return m_server.serverPort(); }
    int lines = 0;

private:
    QTcpServer m_server;
    QByteArray m_answer;
    bool m_close;
};

// Every broken behaviour must end in the same timeout message with polling off: an error report, a
// closed connection, text that is no frequency, an unended line of 2001 bytes, or silence. At
// least one line must have reached the peer.
TEST_F(RigctldTest, ADaemonThatFailsOrTalksNonsenseGivesTheTimedOutMessage) {
    struct Case {
        const char* name;
        QByteArray answer;
        bool close;
    };
    const Case cases[] = {
        {"error report", "RPRT -1\n", false},
        {"closes", "", true},
        {"garbage", "fourteen megahertz\n", false},
        {"never ends a line", QByteArray(2001, 'x'), false},
        {"silent", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrokenDaemon daemon(c.answer, c.close);
        // Drops earlier connections to cat's signals, so only the handlers Configure adds next
        // record anything.
        CatControl::disconnect(&cat, nullptr, nullptr, nullptr);
        readings.clear();
        messages.clear();
        Configure(daemon.Port());
        cat.SetPolling(true);
        ASSERT_TRUE(ReadOnce());
        EXPECT_TRUE(readings.empty());
        EXPECT_EQ(messages, QStringList{"Check configuration or\nserial cable to trx..."});
        EXPECT_FALSE(cat.PollingOn());
        EXPECT_GT(daemon.lines, 0);
    }
    // Nobody listening at all.
    CatControl::disconnect(&cat, nullptr, nullptr, nullptr);
    messages.clear();
    // FreePort gives a port nothing listens on, so the connection itself fails and exactly one
    // message arrives.
    Configure(RigctldServer::FreePort());
    ASSERT_TRUE(ReadOnce());
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
