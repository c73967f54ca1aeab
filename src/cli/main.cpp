#include "cli/CliCommand.h"
#include "settings/PrefixOverrideFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

static void PrintOverview() {
    CliPrint(QStringLiteral("usage: drelo-cli COMMAND ARGS...\n"
                            "       drelo-cli COMMAND --help\n\n"
                            "Commands:"));
    for (const auto& [name, command] : CliRegistry::Instance().All())
        CliPrint(QStringLiteral("  %1").arg(command.synopsis));
}

int main(int argc, char** argv) {
    // Commands that draw need fonts and so a GUI application; no screen is needed for them.
    const CliCommand* drawing =
        argc > 1 ? CliRegistry::Instance().Find(QString::fromLocal8Bit(argv[1])) : nullptr;
    std::unique_ptr<QCoreApplication> application;
    if (drawing && drawing->draws) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Drelo Logbook for the Radio amateur"));
    QCoreApplication::setApplicationName(QStringLiteral("Drelo"));

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        PrintOverview();
        return kCliUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        PrintOverview();
        return kCliOk;
    }
    const CliCommand* command = CliRegistry::Instance().Find(name);
    if (!command) {
        CliError(QStringLiteral("drelo-cli: unknown command \"%1\"; try drelo-cli --help").arg(name));
        return kCliUsage;
    }
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        CliPrint(QStringLiteral("usage: drelo-cli %1\n\n%2").arg(command->synopsis, command->help));
        return kCliOk;
    }
    // The operator's prefix file in the program's folder (for this tool the current folder)
    // replaces the built-in prefix lists for every command, as it does in the program.
    PrefixOverrideFile::ApplyToLiveLists(PrefixOverrideFile::DefaultPath());
    return command->run(args);
}
