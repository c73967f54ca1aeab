// drelo-cli commands for contest logs and the files for other programs: import-cabrillo,
// import-trlog, export-sql, export-labels.
#include "callbook/CallbookLookup.h"
#include "callsign/QslStates.h"
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/CliOptions.h"
#include "cli/TerminalProgress.h"
#include "common/AppDirectory.h"
#include "interchange/AdifExport.h"
#include "interchange/CQslMgrDoc.h"
#include "interchange/ContestLogImport.h"
#include "interchange/QslLabelFile.h"
#include "interchange/SqlScriptExport.h"
#include "settings/SetupMain.h"
#include "stats/CDreloDoc.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

SetupMain MainSettings() {
    QSettings profile;
    SetupMain main;
    main.Load(profile);
    return main;
}

int RunImport(const QStringList& args, ContestLogType type, const char* name) {
    const CliCommand& command = CliCommandNamed(name);
    QStringList rest = args;
    ContestImportOptions options;
    options.type = type;
    QString sent = QStringLiteral("N");
    bool withManagers = false;
    if (!TakeOption(rest, QStringLiteral("--power"), &options.power) ||
        !TakeOption(rest, QStringLiteral("--remarks"), &options.remarks) ||
        !TakeOption(rest, QStringLiteral("--sent"), &sent))
        return CliUsageError(command, QStringLiteral("an option lacks its value"));
    withManagers = rest.removeAll(QStringLiteral("--qslmgr")) > 0;
    options.qslSent = QslSentIndexOf(sent.toUpper());
    if (options.qslSent < 0)
        return CliUsageError(command, QStringLiteral("--sent takes L, N, Y or D"));
    if (rest.size() != 2)
        return CliUsageError(command, QStringLiteral("%1 takes LOG and FILE").arg(QLatin1String(name)));

    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, rest[0]))
        return kCliFailed;
    const SetupMain settings = MainSettings();
    CallbookLookup callbook(settings.callbook, settings.callbookDrive, &feedback, &progress);
    CQslMgrDoc managers(&feedback);
    const QString managerPath = AppDirectory() + QStringLiteral("QslMgr.mdb");
    if (withManagers && !managers.OnOpenDocument(managerPath))
        return kCliFailed;
    const ContestImportResult result =
        ImportContestLog(doc, rest[1], options, &callbook, withManagers ? &managers : nullptr, &progress);
    switch (result.status) {
    case ContestImportResult::CannotOpen:
        CliError(QStringLiteral("Cannot open %1").arg(rest[1]));
        return kCliFailed;
    case ContestImportResult::TooLarge:
        CliError(QLatin1String(kContestLogTooLarge));
        return kCliFailed;
    case ContestImportResult::ReadFailed:
        CliError(QStringLiteral("%1 could not be read to its end: nothing was imported.").arg(rest[1]));
        return kCliFailed;
    case ContestImportResult::DatabaseFailed:
        CliError(QStringLiteral("Nothing was imported."));
        return kCliFailed;
    case ContestImportResult::Imported:
        break;
    }
    CliPrint(QStringLiteral("added\t%1").arg(result.added));
    CliPrint(QStringLiteral("skipped\t%1").arg(result.skipped));
    CliPrint(QStringLiteral("undated\t%1").arg(result.badDates));
    return kCliOk;
}

int RunExportSql(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("export-sql");
    QStringList rest = args;
    QString out = QDir::current().absoluteFilePath(QLatin1String(kSqlScriptFileName));
    if (!TakeOption(rest, QStringLiteral("--out"), &out))
        return CliUsageError(command, QStringLiteral("--out takes a file name"));
    if (rest.size() != 1)
        return CliUsageError(command, QStringLiteral("export-sql takes LOG"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, rest[0]))
        return kCliFailed;
    const SqlScriptResult result = ExportSqlScript(doc, out, &progress);
    if (!result.ok && !result.emptyLogbook) {
        CliError(QString::fromLatin1(kSqlScriptCannotCreate).trimmed());
        return kCliFailed;
    }
    CliPrint(QStringLiteral("exported\t%1").arg(result.statements));
    return kCliOk;
}

int RunExportLabels(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("export-labels");
    QStringList rest = args;
    QString out = QDir::current().absoluteFilePath(QLatin1String(kQslLabelFileName));
    if (!TakeOption(rest, QStringLiteral("--out"), &out))
        return CliUsageError(command, QStringLiteral("--out takes a file name"));
    const bool markSent = rest.removeAll(QStringLiteral("--mark-sent")) > 0;
    if (rest.size() != 2)
        return CliUsageError(command, QStringLiteral("export-labels takes LOG and L or D"));
    const QString letter = rest[1].toUpper();
    if (letter != QLatin1String("L") && letter != QLatin1String("D"))
        return CliUsageError(command, QStringLiteral("the mark is L or D"));
    const int mark = letter == QLatin1String("L") ? kQslSentL : kQslSentD;
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, rest[0]))
        return kCliFailed;
    const SetupMain settings = MainSettings();
    int labels = 0;
    if (!WriteQslLabelFile(doc, mark, settings.labels == 1, settings.callname, out, &labels)) {
        CliError(QString::fromLatin1(kQslLabelCannotCreate).trimmed());
        return kCliFailed;
    }
    CliPrint(QStringLiteral("labels\t%1").arg(labels));
    if (markSent) {
        const int marked =
            MarkAdifSelectionSent(doc, mark == kQslSentL ? AdifSelection::MarkedL : AdifSelection::MarkedD);
        if (marked < 0)
            return kCliFailed;
        CliPrint(QStringLiteral("marked\t%1").arg(marked));
    }
    return kCliOk;
}

const QString kImportHelp = QStringLiteral(
    "Adds every QSO line of FILE to LOG as a new QSO (no duplicate test). --power (default 100) and "
    "--remarks go into every QSO, --sent is its QSL-sent mark (default N). Name and address come from the "
    "callbook of the settings Callbook and CallbookDrive and, with --qslmgr, from QslMgr.mdb in the current "
    "folder. The file goes in whole or not at all. Prints the QSOs added, the lines skipped and the QSOs "
    "whose date could not be read (logged without a date).");

const CliRegistrar kCabrillo(
    {QStringLiteral("import-cabrillo"),
     QStringLiteral("import-cabrillo LOG FILE [--power P] [--remarks R] [--sent L|N|Y|D] "
                    "[--qslmgr]"),
     QStringLiteral("Imports a Cabrillo contest log (its QSO: lines). ") + kImportHelp,
     [](const QStringList& args) { return RunImport(args, ContestLogType::Cabrillo, "import-cabrillo"); }});
const CliRegistrar
    kTrLog({QStringLiteral("import-trlog"),
            QStringLiteral("import-trlog LOG FILE [--power P] [--remarks R] [--sent L|N|Y|D] "
                           "[--qslmgr]"),
            QStringLiteral("Imports a TR-log data file (its band lines). ") + kImportHelp,
            [](const QStringList& args) { return RunImport(args, ContestLogType::TrLog, "import-trlog"); }});
const CliRegistrar
    kSql({QStringLiteral("export-sql"), QStringLiteral("export-sql LOG [--out FILE]"),
          QStringLiteral("Writes LOG as an SQL script of INSERT statements into the table \"[table]\" "
                         "(Export.txt in the current folder unless --out names a file; an existing "
                         "file is replaced). Prints the statements written."),
          RunExportSql});
const CliRegistrar kLabels(
    {QStringLiteral("export-labels"), QStringLiteral("export-labels LOG L|D [--out FILE] [--mark-sent]"),
     QStringLiteral("Writes the QSOs marked L or D as a label merge file (Qsllabel.txt in the "
                    "current folder unless --out names a file), one or three QSOs a line as the "
                    "setting Labels says, signed with the setting Callname. --mark-sent then sets "
                    "them to QSL sent Y. Prints the labels written."),
     RunExportLabels});

} // namespace
