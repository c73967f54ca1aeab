// drelo-cli commands for QSL cards and labels: print-labels and print-cards, into a PDF file.
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/TerminalProgress.h"
#include "printing/LabelPdf.h"
#include "printing/LabelPrintJob.h"
#include "printing/PrintSettings.h"
#include "settings/SetupLabels.h"
#include "settings/SetupMain.h"
#include "stats/CDreloDoc.h"

#include <QDir>
#include <QSettings>

namespace {

enum class Output { Labels, Cards };

// Takes "--name VALUE" out of the arguments; false when the value is missing.
bool TakeOption(QStringList& args, const QString& name, QString* value) {
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args[at + 1];
    args.remove(at, 2);
    return true;
}

int Run(const QStringList& arguments, Output output) {
    const CliCommand& command = CliCommandNamed(output == Output::Labels ? "print-labels" : "print-cards");
    QStringList args = arguments;
    QString pdf, select, design;
    if (!TakeOption(args, QStringLiteral("--pdf"), &pdf) ||
        !TakeOption(args, QStringLiteral("--select"), &select) ||
        !TakeOption(args, QStringLiteral("--design"), &design))
        return CliUsageError(command, QStringLiteral("an option lacks its value"));
    if (args.size() != 1 || pdf.isEmpty())
        return CliUsageError(command, QStringLiteral("%1 takes LOG and --pdf OUT.pdf").arg(command.name));

    // The layout, own call and design file as the program keeps them, unless the options say otherwise.
    QSettings profile;
    SetupLabels labels;
    labels.Load(profile);
    SetupMain main;
    main.Load(profile);
    LabelPrintSettings settings = MakeLabelPrintSettings(labels, main.callname);
    if (!select.isEmpty()) {
        const QString letter = select.toUpper();
        if (letter != QLatin1String("L") && letter != QLatin1String("D"))
            return CliUsageError(command, QStringLiteral("--select takes L or D"));
        settings.markedAs = letter == QLatin1String("D") ? 3 : 0;
    }
    if (!design.isEmpty())
        settings.designFile = design;
    if (output == Output::Cards) {
        // One card per page, the page the card's size.
        settings.columns = settings.rows = settings.firstLabel = 1;
        settings.offsetLeft = settings.offsetTop = 0;
    }

    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    const LabelPrintJob job = LabelPrintJob::Prepare(*doc.QsoSet(), settings, QDir::currentPath());
    switch (job.GetStatus()) {
    case LabelPrintJob::Status::MissingDesign:
        CliError(QString::fromLatin1(kMissingDesignFileText).chopped(1));
        return kCliFailed;
    case LabelPrintJob::Status::NoLabels:
        CliError(QStringLiteral("No QSO is marked %1 for a card or label.")
                     .arg(QChar(settings.markedAs == 3 ? u'D' : u'L')));
        return kCliFailed;
    case LabelPrintJob::Status::Ready:
        break;
    }
    const QPageLayout layout = output == Output::Cards
                                   ? LabelPdf::CardLayout(settings.labelWidth, settings.labelHeight)
                                   : LabelPdf::LabelSheetLayout();
    QString error;
    if (!LabelPdf::Write(job, pdf, layout, &error)) {
        CliError(QStringLiteral("%1 could not be written: %2").arg(pdf, error));
        return kCliFailed;
    }
    CliPrint(QStringLiteral("%1\t%2")
                 .arg(output == Output::Cards ? QStringLiteral("cards") : QStringLiteral("labels"))
                 .arg(job.Labels().size()));
    CliPrint(QStringLiteral("pages\t%1").arg(job.PageCount()));
    return kCliOk;
}

const QString kOptions =
    QStringLiteral("  --select L|D      the QSOs marked L (the default of the settings) or D\n"
                   "  --design FILE     the design file instead of the one the settings name\n"
                   "The label layout, own call, date format and texts come from the program's settings.");

const CliRegistrar
    labelsCommand({QStringLiteral("print-labels"),
                   QStringLiteral("print-labels LOG --pdf OUT.pdf [--select L|D] [--design FILE.qsl]"),
                   QStringLiteral("Prints the labels for the QSOs waiting for a card on sheets of "
                                  "A4 paper, as the settings lay them out.\n") +
                       kOptions,
                   [](const QStringList& args) { return Run(args, Output::Labels); }, true});
const CliRegistrar
    cardsCommand({QStringLiteral("print-cards"),
                  QStringLiteral("print-cards LOG --pdf OUT.pdf [--select L|D] [--design FILE.qsl]"),
                  QStringLiteral("Prints the QSL cards for the QSOs waiting for a card, one card "
                                 "per page of the card's size (the label size of the settings).\n") +
                      kOptions,
                  [](const QStringList& args) { return Run(args, Output::Cards); }, true});

} // namespace
