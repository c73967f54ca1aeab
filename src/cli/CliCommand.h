#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// A drelo-cli command. Each command group registers its commands from its own file with a
// static CliRegistrar, so adding a command never touches main().
//
// Exit codes: 0 success, 1 failure (the system's message on standard error), 2 wrong usage.
enum CliExit { kCliOk = 0, kCliFailed = 1, kCliUsage = 2 };

struct CliCommand {
    QString name;
    QString synopsis; // "new PATH"
    QString help;     // a few lines for "drelo-cli COMMAND --help"
    std::function<int(const QStringList& args)> run;
    bool draws = false; // draws with fonts (PDF pages): runs in a GUI application, offscreen
};

class CliRegistry {
public:
    static CliRegistry& Instance();
    void Add(CliCommand command);
    const CliCommand* Find(const QString& name) const;
    const std::map<QString, CliCommand>& All() const { return m_commands; }

private:
    std::map<QString, CliCommand> m_commands;
};

struct CliRegistrar {
    explicit CliRegistrar(CliCommand command) { CliRegistry::Instance().Add(std::move(command)); }
};

// A registered command by name (for its usage line).
const CliCommand& CliCommandNamed(const char* name);

// Output helpers shared by the commands.
void CliPrint(const QString& line);    // one line on standard output
void CliError(const QString& message); // one line on standard error
int CliUsageError(const CliCommand& command, const QString& message);
