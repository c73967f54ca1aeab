// drelo-cli commands for ADIF files: export-adif and import-adif.
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/TerminalProgress.h"
#include "interchange/AdifExport.h"
#include "interchange/AdifImport.h"
#include "stats/CDreloDoc.h"

#include <QDir>
#include <QFileInfo>

namespace {

int RunExport(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("export-adif");
    QStringList rest = args;
    const bool markSent = rest.removeAll(QStringLiteral("--mark-sent")) > 0;
    AdifSelection selection = AdifSelection::All;
    const qsizetype select = rest.indexOf(QStringLiteral("--select"));
    if (select >= 0) {
        // The letter is matched without regard to case; --select as the last word leaves it empty,
        // which is a usage error.
        const QString letter = select + 1 < rest.size() ? rest[select + 1].toUpper() : QString();
        if (letter == QLatin1String("L"))
            selection = AdifSelection::MarkedL;
        else if (letter == QLatin1String("D"))
            selection = AdifSelection::MarkedD;
        else
            return CliUsageError(command, QStringLiteral("--select takes L or D"));
        // Drops the first --select and its letter; a second --select would stay in rest and fail
        // the count check below.
        rest.remove(select, 2);
    }
    if (rest.size() != 2)
        return CliUsageError(command, QStringLiteral("export-adif takes LOG and FILE"));
    if (markSent && selection == AdifSelection::All)
        return CliUsageError(command, QStringLiteral("--mark-sent needs --select L or D"));

    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, rest[0]))
        return kCliFailed;
    const AdifExportResult result = ExportAdif(doc, rest[1], selection, &progress);
    // An empty readError means the file could not be written; otherwise the read error text
    // follows the database message.
    if (!result.ok) {
        CliError(result.readError.isEmpty() ? QLatin1String(kCannotMakeAdifFile)
                                            : QLatin1String(kCouldNotReadDatabase) + result.readError);
        return kCliFailed;
    }
    CliPrint(QStringLiteral("exported\t%1").arg(result.records));
    if (result.withoutFrequency > 0)
        CliPrint(QStringLiteral("without-frequency\t%1").arg(result.withoutFrequency));
    // Marking runs only after the export succeeded and found records; a negative count means
    // failure, and a message is printed only when a read error text came back.
    if (markSent && !result.emptyLogbook) {
        QString readError;
        const int marked = MarkAdifSelectionSent(doc, selection, &readError);
        if (marked < 0) {
            if (!readError.isEmpty())
                CliError(QLatin1String(kCouldNotReadDatabase) + readError);
            return kCliFailed;
        }
        CliPrint(QStringLiteral("marked\t%1").arg(marked));
    }
    return kCliOk;
}

int RunImport(const QStringList& args) {
    if (args.size() != 2)
        return CliUsageError(CliCommandNamed("import-adif"),
                             QStringLiteral("import-adif takes LOG and FILE"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    // The error file goes in the current folder, with the path made absolute so the errors line
    // prints a full path.
    const QString errorPath = QDir::current().absoluteFilePath(QLatin1String(kErrorFileName));
    const AdifImportResult result = ImportAdif(doc, args[1], errorPath, &progress);
    // CannotOpen and NoHeaderEnd stop before any count is printed. ReadFailed prints its error and
    // DatabaseFailed prints nothing, yet both still print the counts and exit failed; only
    // Imported exits ok.
    switch (result.status) {
    case AdifImportResult::CannotOpen:
        CliError(QLatin1String(kCannotOpenAdifFile));
        return kCliFailed;
    case AdifImportResult::NoHeaderEnd:
        CliError(QStringLiteral("%1 has a header without <EOH>: nothing was imported.").arg(args[1]));
        return kCliFailed;
    case AdifImportResult::ReadFailed:
        CliError(QLatin1String(kCouldNotReadDatabase) + result.error);
        break;
    case AdifImportResult::Imported:
    case AdifImportResult::DatabaseFailed:
        break;
    }
    if (!result.errorFileMade)
        CliError(QLatin1String(kCannotMakeErrorFile));
    CliPrint(QStringLiteral("before\t%1").arg(result.before));
    CliPrint(QStringLiteral("added\t%1").arg(result.added));
    CliPrint(QStringLiteral("questionable\t%1").arg(result.questionable));
    // The errors line appears only when the file has entries and was actually made.
    if (result.questionable > 0 && result.errorFileMade)
        CliPrint(QStringLiteral("errors\t%1").arg(errorPath));
    return result.status == AdifImportResult::Imported ? kCliOk : kCliFailed;
}

// Pairs the command name with its usage line, its help text and RunExport as the handler.
const CliRegistrar kExport(
    {QStringLiteral("export-adif"), QStringLiteral("export-adif LOG FILE [--select L|D] [--mark-sent]"),
     QStringLiteral("Writes the QSOs of LOG to the ADIF file FILE (UTF-8, CR LF line ends): all of them in "
                    "date order, or with --select only those marked L or D for the label printer. "
                    "--mark-sent then sets those QSOs to QSL sent Y. Prints the number written."),
     RunExport});
const CliRegistrar kImport(
    {QStringLiteral("import-adif"), QStringLiteral("import-adif LOG FILE"),
     QStringLiteral("Adds every QSO of the ADIF file FILE that LOG does not hold yet (same call, date "
                    "and minute). Questionable QSOs are added too and listed in error.txt in the "
                    "current folder. Prints the QSOs already there (before), added and questionable."),
     RunImport});

} // namespace
