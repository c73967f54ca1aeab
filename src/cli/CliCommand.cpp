#include "cli/CliCommand.h"

#include <cstdio>

CliRegistry& CliRegistry::Instance() {
    static CliRegistry registry;
    return registry;
}

void CliRegistry::Add(CliCommand command) {
    QString name = command.name;
    m_commands.emplace(name, std::move(command));
}

const CliCommand* CliRegistry::Find(const QString& name) const {
    auto it = m_commands.find(name);
    return it == m_commands.end() ? nullptr : &it->second;
}

const CliCommand& CliCommandNamed(const char* name) {
    return *CliRegistry::Instance().Find(QLatin1String(name));
}

void CliPrint(const QString& line) {
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void CliError(const QString& message) {
    QByteArray bytes = message.toUtf8();
    bytes.append('\n');
    fflush(stdout);
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int CliUsageError(const CliCommand& command, const QString& message) {
    CliError(message);
    CliError(QStringLiteral("usage: drelo-cli %1").arg(command.synopsis));
    return kCliUsage;
}
