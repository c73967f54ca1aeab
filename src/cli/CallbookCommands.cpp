// drelo-cli commands for the callbooks and the QSL-manager database: callbook, qslmgr.
#include "callbook/CallbookCache.h"
#include "callbook/CallbookLookup.h"
#include "callbook/CallbookMessages.h"
#include "callbook/UsStateRows.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliOptions.h"
#include "cli/TerminalProgress.h"
#include "common/AppDirectory.h"
#include "interchange/CQslMgrDoc.h"
#include "interchange/QslMgrImport.h"
#include "settings/SetupMain.h"

#include <QSettings>

namespace {

// Builds the cache of each callbook source in the folder. A missing path stops at once and a
// source whose file is absent is skipped; any other status, from the check or from Build, fails
// with the source name in front. A folder holding one of the two source files indexes that source
// and exits ok, while an existing folder holding neither indexes none and fails.
int RunIndex(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("callbook");
    if (args.size() != 1)
        return CliUsageError(command, QStringLiteral("callbook index takes FOLDER"));
    const QString folder = CallbookFolderPath(args[0]);
    TerminalProgress progress;
    int indexed = 0;
    for (CallbookSource source : {CallbookSource::UsLicences, CallbookSource::Canadian}) {
        CallbookStatus status = CheckCallbookSource(source, folder);
        if (status == CallbookStatus::PathNotFound) {
            CliError(CallbookMessage(source, CallbookPhase::Check, status));
            return kCliFailed;
        }
        if (status == CallbookStatus::SourceFileMissing)
            continue;
        qint64 records = 0;
        // Build is reached only when the check found the source; any other status falls through to
        // the error below with records still 0.
        if (status == CallbookStatus::Found)
            status = CallbookCache::Build(source, folder, &progress, &records);
        if (status != CallbookStatus::Found) {
            CliError(QStringLiteral("%1: %2").arg(CallbookSourceName(source),
                                                  CallbookMessage(source, CallbookPhase::Check, status)));
            return kCliFailed;
        }
        CliPrint(QStringLiteral("indexed\t%1\t%2").arg(CallbookSourceName(source)).arg(records));
        ++indexed;
    }
    if (indexed == 0) {
        CliError(QStringLiteral("%1 holds neither EN.dat nor amateur_delim.txt").arg(folder));
        return kCliFailed;
    }
    return kCliOk;
}

// Empty values are left out, so a lookup prints only the fields the record fills.
void PrintField(const char* name, const QString& value) {
    if (!value.isEmpty())
        CliPrint(QStringLiteral("%1: %2").arg(QLatin1String(name), value));
}

// Defaults come from the saved settings and are then overridden by --source and --folder. The
// source must be the text 1 or 2, so a saved setting of 0, or a source such as 01, is a usage
// error unless the command line supplies 1 or 2.
int RunCallbook(const QStringList& args) {
    if (!args.isEmpty() && args.front() == QLatin1String("index"))
        return RunIndex(args.mid(1));
    const CliCommand& command = CliCommandNamed("callbook");
    QStringList rest = args;
    QSettings profile;
    SetupMain settings;
    settings.Load(profile);
    QString source = QString::number(settings.callbook);
    QString folder = settings.callbookDrive;
    if (!TakeOption(rest, QStringLiteral("--source"), &source) ||
        !TakeOption(rest, QStringLiteral("--folder"), &folder))
        return CliUsageError(command, QStringLiteral("an option lacks its value"));
    if (rest.size() != 1)
        return CliUsageError(command, QStringLiteral("callbook takes CALL (or index FOLDER)"));
    if (source != QLatin1String("1") && source != QLatin1String("2"))
        return CliUsageError(command,
                             QStringLiteral("no callbook is chosen: --source takes 1 (Canadian list) or 2 "
                                            "(U.S. licence database)"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CallbookLookup lookup(source.toInt(), folder, &feedback, &progress);
    CallbookRecord r;
    // A failure other than NotFound exits 1 without printing anything here; only NotFound prints
    // not found.
    if (!lookup.LookupRecord(rest[0], &r, false)) {
        if (lookup.LastStatus() != CallbookStatus::NotFound)
            return kCliFailed;
        CliPrint(QStringLiteral("not found"));
        return kCliFailed;
    }
    // The entity is resolved from the uppercased call and may be changed by the record's state;
    // the Entity line is printed only when the state changed it.
    const int resolved = ResolveEntity(rest[0].toUpper());
    const int entity = EntityWithState(resolved, r.state);
    PrintField("Call", r.call);
    PrintField("Name", r.FullName());
    PrintField("Address", r.StreetLine());
    PrintField("QTH", r.QthLine());
    PrintField("State", r.state);
    PrintField("Zip", r.zip);
    PrintField("Postal country", r.country);
    PrintField("Licence class", r.licenceClass);
    PrintField("Licence issue date", r.issueDate);
    PrintField("Licence expiration date", r.expirationDate);
    PrintField("Previous call", r.previousCall);
    PrintField("Previous class", r.previousClass);
    PrintField("Vanity call", r.vanityCall);
    PrintField("E-Mail address", r.email);
    PrintField("FaxNr", r.fax);
    PrintField("Comment", r.comment);
    if (entity != resolved)
        PrintField("Entity", EntityName(entity));
    return kCliOk;
}

// --csv is optional; separated records whether it was given, and if so its value must be tab or a
// single character. Both import and lookup first open QslMgr.mdb under AppDirectory() and exit 1
// if that fails.
int RunQslMgr(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("qslmgr");
    QStringList rest = args;
    QString separator;
    bool separated = false;
    if (!TakeOption(rest, QStringLiteral("--csv"), &separator, &separated))
        return CliUsageError(command, QStringLiteral("--csv takes the separating character"));
    if (rest.size() != 2 || (rest[0] != QLatin1String("import") && rest[0] != QLatin1String("lookup")))
        return CliUsageError(command, QStringLiteral("qslmgr takes import FILE or lookup CALL"));
    if (separated && separator != QLatin1String("tab") && separator.size() != 1)
        return CliUsageError(command, QStringLiteral("--csv takes one character (or \"tab\")"));
    CliFeedback feedback(false);
    CQslMgrDoc doc(&feedback);
    if (!doc.OnOpenDocument(AppDirectory() + QStringLiteral("QslMgr.mdb")))
        return kCliFailed;
    if (rest[0] == QLatin1String("import")) {
        // For example, --csv ; reads a file separated by semicolons; without --csv the Keldo type
        // is used and a comma is passed along.
        const QChar sep = separator == QLatin1String("tab") ? QChar(u'\t')
                          : separated                       ? separator.front()
                                                            : QChar(u',');
        const QslMgrImportResult result = ImportQslManagers(
            doc, rest[1], separated ? QslMgrFileType::Separated : QslMgrFileType::Keldo, sep);
        // A file that cannot be opened gets its own message; a database failure exits 1 with no
        // message here.
        if (!result.opened) {
            CliError(QStringLiteral("Cannot open %1").arg(rest[1]));
            return kCliFailed;
        }
        if (result.databaseFailed)
            return kCliFailed;
        CliPrint(QStringLiteral("records\t%1").arg(result.records));
        return kCliOk;
    }
    QslManagerEntry entry;
    if (!doc.LookupQslManager(rest[1], &entry)) {
        CliPrint(QStringLiteral("not found"));
        return kCliFailed;
    }
    // The DxCall line is read from doc.Set() and printed even when empty, unlike the fields that
    // follow.
    CliPrint(QStringLiteral("DxCall: %1").arg(doc.Set()->m_DxCall));
    PrintField("QslMgr", entry.qslMgr);
    PrintField("Name", entry.name);
    PrintField("Address1", entry.address1);
    PrintField("Address2", entry.address2);
    PrintField("Qth", entry.qth);
    PrintField("Remarks", entry.remarks);
    return kCliOk;
}

// Pairs the callbook name with its usage line, its help text and RunCallbook, which itself sends
// index on to RunIndex.
const CliRegistrar kCallbook(
    {QStringLiteral("callbook"),
     QStringLiteral("callbook CALL [--source 1|2] [--folder FOLDER] | callbook index FOLDER"),
     QStringLiteral(
         "Looks CALL up in a callbook: 1 the Canadian amateur list (amateur_delim.txt), 2 the U.S. licence "
         "database dump (EN.dat, AM.dat, HD.dat), in FOLDER; both default to the settings Callbook and "
         "CallbookDrive. The index beside the files is made first when they are newer. Prints the fields "
         "found, one a line as \"Field: value\", or \"not found\" (exit 1). \"callbook index FOLDER\" makes "
         "the index of every callbook in FOLDER."),
     RunCallbook});
const CliRegistrar kQslMgr(
    {QStringLiteral("qslmgr"), QStringLiteral("qslmgr import FILE [--csv SEP] | qslmgr lookup CALL"),
     QStringLiteral(
         "Works on QslMgr.mdb in the current folder (made when missing). import reads a KELDO data file, or "
         "with --csv a file of DX call, manager, name, address, QTH and remarks separated by SEP (\"tab\" "
         "for "
         "a tab); an entry of a call already there is overwritten. Prints the records stored. lookup prints "
         "the entry of CALL, one field a line, or \"not found\" (exit 1)."),
     RunQslMgr});

} // namespace
