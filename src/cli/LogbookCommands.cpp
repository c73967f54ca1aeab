// drelo-cli commands on whole logbooks: new, open, info, rebuild-stats, worked, add-db,
// reindex, reset-marked.
#include "callsign/Bands.h"
#include "callsign/Modes.h"
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/TerminalProgress.h"
#include "logdb/LogbookFile.h"
#include "stats/CDreloDoc.h"

#include <QFileInfo>

namespace {

int RunNew(const QStringList& args) {
    if (args.size() != 1)
        return CliUsageError(CliCommandNamed("new"), QStringLiteral("new takes one PATH"));
    CliFeedback feedback;
    TerminalProgress progress;
    bool made = false;
    if (!CreateLogbookFiles(args[0], &feedback, &made))
        return kCliFailed;
    CDreloDoc doc(&feedback, &progress);
    if (OpenLogbookForCli(doc, args[0]))
        return kCliOk;
    // A new logbook that cannot be opened (its statistics file could not be filled) goes again.
    if (made)
        RemoveLogbookFiles(args[0], true);
    return kCliFailed;
}

int RunOpen(const QStringList& args) {
    QStringList rest = args;
    const bool convert = rest.removeAll(QStringLiteral("--convert")) > 0;
    if (rest.size() != 1)
        return CliUsageError(CliCommandNamed("open"), QStringLiteral("open takes one LOG"));
    CliFeedback feedback(convert);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, rest[0]))
        return kCliFailed;
    CliPrint(QStringLiteral("version\t%1").arg(doc.Version()));
    return kCliOk;
}

int RunInfo(const QStringList& args) {
    if (args.size() != 1)
        return CliUsageError(CliCommandNamed("info"), QStringLiteral("info takes one LOG"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    CliPrint(QStringLiteral("version\t%1").arg(doc.Version()));
    CliPrint(QStringLiteral("qsos\t%1").arg(doc.QsoSet()->GetRecordCount()));
    CliPrint(QStringLiteral("statistics\t%1\t%2 bytes").arg(StatsFilePath(args[0])).arg(doc.StatsFileSize()));
    return kCliOk;
}

int RunRebuild(const QStringList& args) {
    if (args.size() != 1)
        return CliUsageError(CliCommandNamed("rebuild-stats"), QStringLiteral("rebuild-stats takes one LOG"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    QString error;
    if (!doc.RebuildDxccStats(&error)) {
        CliError(QStringLiteral("Couldn't rebuild the dxcc statistics--Exception: ") + error);
        return kCliFailed;
    }
    return kCliOk;
}

int RunWorked(const QStringList& args) {
    bool ok = false;
    const int row = args.size() == 2 ? args[1].toInt(&ok) : 0;
    if (args.size() != 2 || !ok || row < 0 || row > 456)
        return CliUsageError(CliCommandNamed("worked"),
                             QStringLiteral("worked takes LOG and an entity ROW 0..456"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    QStringList lines;
    const int total = doc.WorkedStatusLines(row, &lines);
    CliPrint(QStringLiteral("mode\t%1").arg(BandTexts().join(QLatin1Char('\t'))));
    for (int mode = 0; mode < lines.size(); ++mode)
        CliPrint(QStringLiteral("%1\t%2").arg(ModeName(mode), lines[mode]));
    CliPrint(QStringLiteral("worked\t%1").arg(total));
    return kCliOk;
}

int RunAddDb(const QStringList& args) {
    if (args.size() != 2)
        return CliUsageError(CliCommandNamed("add-db"), QStringLiteral("add-db takes LOG and OTHER.dat"));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    const long before = doc.QsoSet()->GetRecordCount();
    if (!doc.AddDatabase(args[1]))
        return kCliFailed;
    CliPrint(QStringLiteral("added\t%1").arg(doc.QsoSet()->GetRecordCount() - before));
    return kCliOk;
}

int RunReindex(const QStringList& args) {
    if (args.size() != 1)
        return CliUsageError(CliCommandNamed("reindex"), QStringLiteral("reindex takes one LOG"));
    CliFeedback feedback(true);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    return doc.MakeNewIndex() ? kCliOk : kCliFailed;
}

int RunResetMarked(const QStringList& args) {
    const QString letter = args.size() == 2 ? args[1].toUpper() : QString();
    if (args.size() != 2 || (letter != QLatin1String("L") && letter != QLatin1String("D")))
        return CliUsageError(CliCommandNamed("reset-marked"),
                             QStringLiteral("reset-marked takes LOG and L or D"));
    CliFeedback feedback(true);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    return doc.ResetMarkedToY(letter == QLatin1String("D") ? 3 : 0) ? kCliOk : kCliFailed;
}

const CliRegistrar
    kNew({QStringLiteral("new"), QStringLiteral("new PATH"),
          QStringLiteral("Builds a new logbook file at PATH as File, New does, with its statistics file "
                         "beside it, and opens it once (which writes the schema version and fills the "
                         "statistics file with zeros)."),
          RunNew});
const CliRegistrar
    kOpen({QStringLiteral("open"), QStringLiteral("open LOG [--convert]"),
           QStringLiteral("Opens a logbook and prints its version. A logbook of an older version is "
                          "converted only with --convert; without it the conversion question is "
                          "answered with Cancel."),
           RunOpen});
const CliRegistrar kInfo(
    {QStringLiteral("info"), QStringLiteral("info LOG"),
     QStringLiteral("Prints the schema version, the number of QSOs and the statistics file size."), RunInfo});
const CliRegistrar kRebuild(
    {QStringLiteral("rebuild-stats"), QStringLiteral("rebuild-stats LOG"),
     QStringLiteral("Recounts the worked and confirmed counters of the statistics file."), RunRebuild});
const CliRegistrar
    kWorked({QStringLiteral("worked"), QStringLiteral("worked LOG ROW"),
             QStringLiteral("Prints the nine worked/confirmed lines of entity ROW (W worked, C "
                            "confirmed, one column per band) and the sum of its worked counters."),
             RunWorked});
const CliRegistrar kAddDb(
    {QStringLiteral("add-db"), QStringLiteral("add-db LOG OTHER.dat"),
     QStringLiteral("Adds every QSO of OTHER.dat to LOG, counting each in the statistics."), RunAddDb});
const CliRegistrar kReindex({QStringLiteral("reindex"), QStringLiteral("reindex LOG"),
                             QStringLiteral("Deletes and makes again the four indexes of the logbook."),
                             RunReindex});
const CliRegistrar kResetMarked({QStringLiteral("reset-marked"), QStringLiteral("reset-marked LOG L|D"),
                                 QStringLiteral("Sets every QSO whose QSL-sent state is L (or D) to Y."),
                                 RunResetMarked});

} // namespace
