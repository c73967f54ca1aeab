// drelo-cli trx against a radio simulator on a pseudo-terminal and against the real rigctld.
#include "support/CliRunner.h"
#include "support/QtPrinters.h"
#include "support/RadioSimulator.h"
#include "support/RigctldServer.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

TEST(TrxCommand, ReadsEachModelThroughItsSimulator) {
    struct Case {
        int model;
        qint64 hertz;
        int modeCode;
        QStringList options;
        const char* out;
    };
    const Case cases[] = {
        {3, 14195000, 1, {}, "14.195.0\tSSB\n"},
        {4, 144300000, 8, {"--baud", "9600", "--stop", "1"}, "144.300\tFM\n"},
        {0, 7025500, 2, {"--parity", "N", "--data", "8"}, "7.025.5\tCW\n"},
        {1, 3575000, '6', {}, "3.575.0\tRTTY\n"},
        {5, 21300000, 3, {}, "21.300.0\tAM\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        RadioSimulator radio(c.model);
        ASSERT_TRUE(radio.IsValid());
        radio.SetState(c.hertz, c.modeCode);
        const CliResult r = RunCli(
            QStringList{"trx", "read", "--model", QString::number(c.model), "--device", radio.DevicePath()} +
            c.options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QByteArray(c.out));
        EXPECT_EQ(radio.Received(), RadioSimulator::ReadQuery(c.model));
    }
}

TEST(TrxCommand, ARadioThatDoesNotAnswerFailsWithTheMessage) {
    RadioSimulator radio(3);
    radio.SetAnswer(RadioSimulator::Answer::kSilent);
    const CliResult r = RunCli({"trx", "read", "--model", "3", "--device", radio.DevicePath()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("Check configuration or\nserial cable to trx...")) << r.err.toStdString();

    const CliResult missing = RunCli({"trx", "read", "--model", "3", "--device", "/nonexistent/ttyUSB7"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("Communication port for Tx/Rx not found !"))
        << missing.err.toStdString();
}

TEST(TrxCommand, TunesAsASpotDoes) {
    struct Case {
        int model;
        const char* khz;
        const char* mode;
        QByteArray sent;
    };
    const Case cases[] = {
        {3, "7025.5", "CW", Bytes({0x02, 0, 0, 0, 0x07, 0x00, 0x70, 0x25, 0x50, 0x01})},
        {0, "3750", "ssb", Bytes({0, 0, 0, 0, 0x0C, 0x00, 0x50, 0x37, 0x00, 0x0A})},
        {1, "14080.0", "RTTY", "md6;fa00014080000;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.khz);
        RadioSimulator radio(c.model);
        const CliResult r = RunCli({"trx", "tune", "--model", QString::number(c.model), "--device",
                                    radio.DevicePath(), c.khz, c.mode});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        ASSERT_TRUE(radio.WaitForReceived(c.sent.size(), 2000));
        EXPECT_EQ(radio.Received().toHex(' '), c.sent.toHex(' '));
    }
}

TEST(TrxCommand, ReadsAndTunesThroughRigctld) {
    RigctldServer rigctld;
    ASSERT_TRUE(rigctld.IsRunning()) << rigctld.Error().toStdString();
    const QString address = rigctld.Address();
    CliResult r = RunCli({"trx", "tune", "--model", "6", "--device", address, "10136.0", "SSB"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(rigctld.Ask("m", 2).value(0), QStringLiteral("USB"));
    r = RunCli({"trx", "read", "--model", "6", "--device", address});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray("10.136.0\tSSB\n"));

    r = RunCli({"trx", "read", "--model", "6", "--device",
                QStringLiteral("127.0.0.1:%1").arg(RigctldServer::FreePort())});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Check configuration or\nserial cable to trx..."));
}

TEST(TrxCommand, WrongUsageIsTold) {
    const QStringList cases[] = {
        {"trx"},
        {"trx", "listen"},
        {"trx", "read", "--model", "7"},
        {"trx", "read", "--model", "x"},
        {"trx", "read", "--parity", "X"},
        {"trx", "read", "--data", "9"},
        {"trx", "read", "--stop", "3"},
        {"trx", "read", "--baud", "fast"},
        {"trx", "read", "--device"},
        {"trx", "read", "--colour", "red"},
        {"trx", "read", "14195"},
        {"trx", "tune", "--device", "/dev/null", "7025.5"},
        {"trx", "tune", "--device", "/dev/null", "seven", "CW"},
        {"trx", "tune", "--device", "/dev/null", "7025.5", "AM"},
        {"trx", "tune", "--model", "6", "--device", "localhost", "7025.5", "CW"},
    };
    for (const QStringList& args : cases) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("usage: drelo-cli trx")) << args.join(' ').toStdString();
    }
}

} // namespace
