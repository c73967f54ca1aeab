#include "cli/CliFeedback.h"

#include "cli/CliCommand.h"

void CliFeedback::ShowMessage(const QString& text) {
    CliError(text);
}

bool CliFeedback::AskOkCancel(const QString& text) {
    CliError(QStringLiteral("%1 -> %2")
                 .arg(text.trimmed(), m_answer ? QStringLiteral("OK") : QStringLiteral("Cancel")));
    return m_answer;
}

bool CliFeedback::AskYesNo(const QString& text) {
    CliError(QStringLiteral("%1 -> %2")
                 .arg(text.trimmed(), m_answer ? QStringLiteral("Yes") : QStringLiteral("No")));
    return m_answer;
}
