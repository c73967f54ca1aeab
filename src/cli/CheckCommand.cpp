// drelo-cli check: the logbook check, and its repair.
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/TerminalProgress.h"
#include "stats/CDreloDoc.h"
#include "stats/LogbookCheck.h"

namespace {

void Print(const LogbookCheckResult& result) {
    for (const QString& line : result.Lines())
        CliPrint(line);
}

int RunCheck(const QStringList& args) {
    QStringList rest = args;
    const bool repair = rest.removeAll(QStringLiteral("--repair")) > 0;
    if (rest.size() != 1)
        return CliUsageError(CliCommandNamed("check"), QStringLiteral("check takes one LOG"));
    const QString path = rest[0];

    // The file is looked at before it is opened: an open would already put back missing indexes.
    const LogbookCheckResult found = CheckLogbookFile(path);
    Print(found);
    if (!found.failure.isEmpty())
        return kCliFailed;
    if (!repair || found.Clean())
        return found.Clean() ? kCliOk : kCliFailed;
    if (!found.Repairable()) {
        CliError(
            QStringLiteral("check: tables or fields differ from a logbook's: a repair cannot mend that"));
        return kCliFailed;
    }

    {
        CliFeedback feedback(false); // a repair never converts an old logbook
        TerminalProgress progress;
        CDreloDoc doc(&feedback, &progress);
        if (!OpenLogbookForCli(doc, path))
            return kCliFailed;
        // The open may have mended some of it already (indexes, counters after a crash).
        const LogbookCheckResult open = CheckOpenLogbook(doc);
        QString error;
        if (!RepairOpenLogbook(doc, open, &error)) {
            CliError(QStringLiteral("check: the repair failed: %1").arg(error));
            return kCliFailed;
        }
    }
    CliPrint(QStringLiteral("repaired\tindexes made again where needed, statistics counted again"));
    const LogbookCheckResult after = CheckLogbookFile(path);
    Print(after);
    return after.Clean() ? kCliOk : kCliFailed;
}

const CliRegistrar
    kCheck({QStringLiteral("check"), QStringLiteral("check LOG [--repair]"),
            QStringLiteral(
                "Checks a logbook without opening it: the engine's integrity check of the file, its tables,\n"
                "fields and four indexes against their definition, and the statistics file against a\n"
                "recount of the rows. Prints one line per finding (integrity, schema, index,\n"
                "statistics, note) and a last line \"result\"; exits 1 on any fault. With --repair it\n"
                "then makes the indexes again and counts the statistics again (it never deletes a\n"
                "row), checks again, and exits 0 when nothing is left."),
            RunCheck});

} // namespace
