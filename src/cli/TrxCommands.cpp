// drelo-cli trx: reads or tunes the transceiver as the logbook does, for testing a cable and a
// radio's settings without starting the program.
#include "callsign/Modes.h"
#include "cli/CliCommand.h"
#include "radio/CatControl.h"
#include "radio/CatText.h"
#include "radio/RigctldLink.h"
#include "radio/TrxModels.h"
#include "settings/SetupSerial.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

namespace {

// How long a command may take in all before it is given up (a read gives up after 2 s itself).
constexpr int kGiveUpMs = 10000;

struct TrxOptions {
    SetupSerial serial;
    QStringList rest; // the arguments that are no options
};

// The options of both subcommands; nothing (after the usage message) when one is wrong.
std::optional<TrxOptions> ParseOptions(const CliCommand& self, const QStringList& args, int* exitCode) {
    TrxOptions o;
    SetupSerial& s = o.serial;
    s.trx.commPort = 1; // any port: the device is named
    QString device;
    const auto fail = [&](const QString& message) {
        *exitCode = CliUsageError(self, QStringLiteral("trx: ") + message);
        return std::nullopt;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            o.rest << a;
            continue;
        }
        if (i + 1 >= args.size())
            return fail(QStringLiteral("%1 needs a value").arg(a));
        const QString value = args[++i];
        bool ok = true;
        if (a == QLatin1String("--model")) {
            s.transceiver = value.toInt(&ok);
            ok = ok && s.transceiver >= 0 && s.transceiver < kTrxModelCount;
        } else if (a == QLatin1String("--device")) {
            device = value;
        } else if (a == QLatin1String("--baud")) {
            ok = value.toInt() > 0;
            s.trx.baudRate = value;
        } else if (a == QLatin1String("--parity")) {
            const int index = QStringLiteral("NOEMS").indexOf(value.toUpper());
            ok = value.size() == 1 && index >= 0;
            s.trx.parity = ok ? SetupSerial::Parities()[index] : QString();
        } else if (a == QLatin1String("--data")) {
            ok = SetupSerial::DataBitsChoices().contains(value);
            s.trx.dataBits = value;
        } else if (a == QLatin1String("--stop")) {
            ok = SetupSerial::StopBitsChoices().contains(value);
            s.trx.stopBits = value;
        } else {
            return fail(QStringLiteral("unknown option %1").arg(a));
        }
        if (!ok)
            return fail(QStringLiteral("%1 %2 is not a valid value").arg(a, value));
    }
    if (s.transceiver == kTrxRigctld) {
        const QString server = device.isEmpty() ? QStringLiteral("localhost:4532") : device;
        const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
        bool ok = colon > 0;
        const int port = ok ? server.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || port < 1 || port > 65535)
            return fail(QStringLiteral("--device for rigctld is HOST:PORT"));
        s.rigctldHost = server.left(colon);
        s.rigctldPort = port;
        s.trx.commPort = 0;
    } else {
        s.trx.device = device.isEmpty() ? QStringLiteral("/dev/ttyS0") : device;
    }
    return o;
}

// Opens the radio's port; false after the reason was printed.
bool OpenRadio(CatControl& cat, const SetupSerial& serial) {
    cat.Configure(serial);
    QObject::connect(&cat, &CatControl::PortError, [](const QString& text) { CliError(text.trimmed()); });
    if (cat.OpenTrxPort())
        return true;
    CliError(CatControl::PortNotFoundMessage());
    CliError(QStringLiteral("%1: %2").arg(serial.trx.device, cat.TrxPort().OpenErrorText()));
    return false;
}

int RunRead(const CliCommand& self, const TrxOptions& o) {
    if (!o.rest.isEmpty())
        return CliUsageError(self, QStringLiteral("trx read: unexpected %1").arg(o.rest.first()));
    CatControl cat;
    if (!OpenRadio(cat, o.serial))
        return kCliFailed;
    QEventLoop loop;
    int result = kCliFailed;
    QObject::connect(&cat, &CatControl::ReadingReady, &loop, [&](const TrxReading& reading) {
        const QString mode = reading.mode >= 0 ? ModeName(reading.mode) : QStringLiteral("-");
        CliPrint(reading.frequency + QLatin1Char('\t') + mode);
        result = kCliOk;
        loop.quit();
    });
    QObject::connect(&cat, &CatControl::ReadTimedOut, &loop, [&](const QString& message) {
        CliError(message);
        loop.quit();
    });
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &cat, &CatControl::ReadTrxFrequency);
    loop.exec();
    return result;
}

int RunTune(const CliCommand& self, const TrxOptions& o) {
    if (o.rest.size() != 2)
        return CliUsageError(self, QStringLiteral("trx tune: give FREQ_KHZ and MODE"));
    if (!NormalizeKilohertz(o.rest[0]))
        return CliUsageError(self, QStringLiteral("trx tune: %1 is no frequency in kHz").arg(o.rest[0]));
    const QString mode = o.rest[1].toUpper();
    if (mode != QLatin1String("CW") && mode != QLatin1String("SSB") && mode != QLatin1String("RTTY"))
        return CliUsageError(self, QStringLiteral("trx tune: MODE is CW, SSB or RTTY"));
    CatControl cat;
    if (!OpenRadio(cat, o.serial))
        return kCliFailed;
    if (cat.Commands().TuneCommands(o.rest[0], mode).empty()) {
        CliError(QStringLiteral("trx tune: this radio cannot be sent %1 kHz").arg(o.rest[0]));
        return kCliFailed;
    }
    QEventLoop loop;
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    QObject::connect(&cat, &CatControl::CommandsSent, &loop, &QEventLoop::quit);
    cat.TuneTrx(o.rest[0], mode);
    loop.exec();
    if (cat.CommandsWaiting()) {
        CliError(CatControl::TimedOutMessage());
        return kCliFailed;
    }
    if (auto* rigctld = qobject_cast<RigctldLink*>(cat.Link())) {
        // rigctld answers every command: wait for the answers and tell a refusal.
        if (rigctld->AwaitingReports()) {
            QObject::connect(rigctld, &RigctldLink::ReportsDone, &loop, &QEventLoop::quit);
            QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (rigctld->AwaitingReports() || !rigctld->AllReportsOk()) {
            CliError(CatControl::TimedOutMessage());
            return kCliFailed;
        }
    }
    cat.CloseTrxPort(); // the reader sends what was asked for before it ends
    return kCliOk;
}

int RunTrx(const CliCommand& self, const QStringList& args) {
    if (args.isEmpty())
        return CliUsageError(self, QStringLiteral("trx: give read or tune"));
    int exitCode = kCliUsage;
    const std::optional<TrxOptions> options = ParseOptions(self, args.mid(1), &exitCode);
    if (!options)
        return exitCode;
    if (args[0] == QLatin1String("read"))
        return RunRead(self, *options);
    if (args[0] == QLatin1String("tune"))
        return RunTune(self, *options);
    return CliUsageError(self, QStringLiteral("trx: unknown subcommand %1").arg(args[0]));
}

CliCommand MakeTrxCommand() {
    CliCommand command{
        QStringLiteral("trx"),
        QStringLiteral("trx read|tune --model N --device PATH [--baud B] [--parity N|E|O] [--data 7|8] "
                       "[--stop 1|2] [FREQ_KHZ MODE]"),
        QStringLiteral(
            "read: prints the radio's frequency and mode, tab-separated (\"14.195.0<TAB>SSB\").\n"
            "tune FREQ_KHZ MODE: tunes the radio as a spot does (FREQ_KHZ as 7025.5, MODE CW, SSB or RTTY).\n"
            "N is the setup's transceiver: 0 FT-1000MP, 1 Kenwood, 2 FT-990, 3 FT-897, 4 FT-817,\n"
            "5 FT-890, 6 rigctld with PATH = HOST:PORT (default localhost:4532). Defaults: model 0,\n"
            "device /dev/ttyS0, 4800 baud, no parity, 8 data bits, 2 stop bits.\n"
            "Exit 1 with the message when the radio does not answer."),
        {}};
    command.run = [command](const QStringList& args) { return RunTrx(command, args); };
    return command;
}

const CliRegistrar trxCommand(MakeTrxCommand());

} // namespace
