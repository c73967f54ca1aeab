// drelo-cli commands of the statistics: report, can-i-get, rate, award.
#include "callsign/Modes.h"
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/TerminalProgress.h"
#include "logdb/LogbookFile.h"
#include "stats/AwardCredits.h"
#include "stats/AwardFile.h"
#include "stats/AwardList.h"
#include "stats/CDreloDoc.h"
#include "stats/QsoRate.h"
#include "stats/RatePlot.h"
#include "stats/ReportCatalog.h"
#include "stats/TextReport.h"
#include "stats/ZoneOverview.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <map>

namespace {

// Takes "--name VALUE" options out of the arguments; false when a known option lacks its value
// or an unknown one is given.
bool TakeOptions(QStringList* args, const QStringList& names, std::map<QString, QString>* values,
                 QString* error) {
    QStringList rest;
    for (qsizetype i = 0; i < args->size(); ++i) {
        const QString& arg = (*args)[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            rest << arg;
            continue;
        }
        if (!names.contains(arg)) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
        if (i + 1 >= args->size()) {
            *error = QStringLiteral("%1 needs a value").arg(arg);
            return false;
        }
        (*values)[arg] = (*args)[++i];
    }
    *args = rest;
    return true;
}

// Bytes to standard output, or to a file as "Save Report As" writes it.
int Emit(const QByteArray& bytes, const QString& outPath) {
    if (outPath.isEmpty()) {
        fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return kCliOk;
    }
    if (!WriteTextFile(outPath, bytes)) {
        CliError(CannotCreateReportMessage());
        return kCliFailed;
    }
    return kCliOk;
}

// "mixed" or a mode name in any case.
int ModeOfName(const QString& name, bool* ok) {
    *ok = true;
    if (name.compare(QLatin1String("mixed"), Qt::CaseInsensitive) == 0)
        return kMixedMode;
    for (int mode = 0; mode < kModeCount; ++mode)
        if (ModeName(mode).compare(name, Qt::CaseInsensitive) == 0)
            return mode;
    *ok = false;
    return kMixedMode;
}

QString ReportHelp() {
    QString help = QStringLiteral(
        "Writes a report of the Reports menu exactly as \"Save Report As\" saves it (header lines, then "
        "body lines, CR LF each), to FILE or to standard output. Per-mode reports take --mode with "
        "mixed (the default), cw, ssb, rtty, fm, am, amtor, sstv, pactor or psk31.\n\nNAME is one of:\n");
    for (const ReportInfo& info : ReportCatalog()) {
        const QString menu = info.menu ? QLatin1String(info.menu) + QStringLiteral(", ") : QString();
        const QString item =
            info.perMode ? ReportMenuText(info.kind, kMixedMode) + QStringLiteral(" (or the item of --mode)")
                         : ReportMenuText(info.kind);
        help += QStringLiteral("  %1\t%2%3\n").arg(QLatin1String(info.cliName), menu, item);
    }
    help += QStringLiteral(
        "  zones\tZones: the zone overview's grid, a title line with the zones 1 to 40, then one "
        "line per band, cells W (worked), C (confirmed) or a blank, tab-separated");
    return help;
}

int RunReport(const QStringList& arguments) {
    QStringList args = arguments;
    std::map<QString, QString> options;
    QString error;
    const CliCommand& self = CliCommandNamed("report");
    if (!TakeOptions(&args, {QStringLiteral("--mode"), QStringLiteral("--out")}, &options, &error))
        return CliUsageError(self, error);
    if (args.size() != 2)
        return CliUsageError(self, QStringLiteral("report takes LOG and NAME"));
    const bool zones = args[1] == QLatin1String("zones");
    const ReportInfo* info = FindReport(args[1]);
    if (!zones && !info)
        return CliUsageError(
            self, QStringLiteral("unknown report \"%1\"; see drelo-cli report --help").arg(args[1]));
    int mode = kMixedMode;
    if (options.count(QStringLiteral("--mode"))) {
        bool ok = false;
        mode = ModeOfName(options[QStringLiteral("--mode")], &ok);
        if (!ok)
            return CliUsageError(
                self, QStringLiteral("unknown mode \"%1\"").arg(options[QStringLiteral("--mode")]));
        if (zones || !info->perMode)
            return CliUsageError(self, QStringLiteral("the report \"%1\" has no modes").arg(args[1]));
    }
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    const QString out = options.count(QStringLiteral("--out")) ? options[QStringLiteral("--out")] : QString();
    if (zones) {
        ZoneOverview overview;
        if (!CountZones(doc, &overview)) {
            CliError(QStringLiteral("The logbook is empty: there is no zone overview."));
            return kCliFailed;
        }
        return Emit(TextFileBytes(overview.GridLines()), out);
    }
    BuildReport(doc, info->kind, mode, &doc.Report());
    return Emit(ReportFileBytes(doc.Report()), out);
}

QString CanIGetHelp() {
    QString help = QStringLiteral(
        "Prints the entities that are confirmed in an award category but not yet credited in the "
        "logbook's award-credit file (none is credited while the file does not exist), one line each: "
        "the entity row, a tab and the name.\n\nAWARD is one of:\n");
    for (int category : CanIGetCategories())
        help += QStringLiteral("  %1\t%2\n").arg(CanIGetCliName(category), CanIGetMenuText(category));
    help.chop(1);
    return help;
}

int RunCanIGet(const QStringList& args) {
    const CliCommand& self = CliCommandNamed("can-i-get");
    if (args.size() != 2)
        return CliUsageError(self, QStringLiteral("can-i-get takes LOG and AWARD"));
    const int category = CanIGetCategoryOf(args[1]);
    if (category < 0)
        return CliUsageError(
            self, QStringLiteral("unknown award \"%1\"; see drelo-cli can-i-get --help").arg(args[1]));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    // A query creates no credit file: without one nothing is credited.
    if (QFileInfo::exists(CreditFilePath(args[0])) && !doc.OpenCreditFile()) {
        CliError(QStringLiteral("Problems with the \".dxc\" file.\nCheck file status (read-only?)"));
        return kCliFailed;
    }
    for (const MissingEntity& entity : CanIGet(doc, category))
        CliPrint(QStringLiteral("%1\t%2").arg(entity.row).arg(entity.name));
    return kCliOk;
}

int RunRate(const QStringList& arguments) {
    QStringList args = arguments;
    std::map<QString, QString> options;
    QString error;
    const CliCommand& self = CliCommandNamed("rate");
    if (!TakeOptions(&args,
                     {QStringLiteral("--date"), QStringLiteral("--hour"), QStringLiteral("--average"),
                      QStringLiteral("--scale"), QStringLiteral("--png"), QStringLiteral("--size")},
                     &options, &error))
        return CliUsageError(self, error);
    if (args.size() != 1)
        return CliUsageError(self, QStringLiteral("rate takes one LOG"));
    const auto option = [&](const char* name, const QString& fallback) {
        auto it = options.find(QLatin1String(name));
        return it == options.end() ? fallback : it->second;
    };
    const QDate date = QDate::fromString(
        option("--date", QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate)), Qt::ISODate);
    bool hourOk = false, averageOk = false, scaleOk = false;
    const int hour = option("--hour", QStringLiteral("0")).toInt(&hourOk);
    const int average = RateAverageTexts().indexOf(option("--average", QStringLiteral("10 min")));
    averageOk = average >= 0;
    const int scale = RateScaleTexts().indexOf(option("--scale", QStringLiteral("100")));
    scaleOk = scale >= 0;
    const QStringList size = option("--size", QStringLiteral("960x540")).split(QLatin1Char('x'));
    const int width = size.value(0).toInt(), height = size.size() == 2 ? size.value(1).toInt() : 0;
    if (!date.isValid() || !hourOk || hour < 0 || hour > 23 || !averageOk || !scaleOk || width < 50 ||
        height < 50 || width > 10000 || height > 10000)
        return CliUsageError(self,
                             QStringLiteral("rate takes --date YYYY-MM-DD, --hour 0..23, --average one of "
                                            "\"%1\", --scale one of %2 and --size WIDTHxHEIGHT (50..10000)")
                                 .arg(RateAverageTexts().join(QStringLiteral("\", \"")),
                                      RateScaleTexts().join(QStringLiteral(", "))));
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    QsoRateCounters& rate = doc.Rate();
    if (!CollectQsoRate(doc, date, hour, &rate)) {
        CliError(QStringLiteral("The logbook is empty: there is no QSO rate."));
        return kCliFailed;
    }
    const std::array<int, kRateMinutes> curve = RateCurve(rate.counts, RateAverageWindow(average));
    const QString png = option("--png", QString());
    if (!png.isEmpty()) {
        RatePlot plot{curve, RateScale(scale), rate.startDate, rate.startHour, RateAverageTitle(average)};
        if (!plot.Render(QSize(width, height)).save(png, "PNG")) {
            CliError(QStringLiteral("The picture %1 cannot be written.").arg(png));
            return kCliFailed;
        }
        return kCliOk;
    }
    CliPrint(QStringLiteral("minute\ttime\tqsos\trate"));
    for (int t = 0; t < kRateMinutes; ++t)
        CliPrint(QStringLiteral("%1\t%2:%3\t%4\t%5")
                     .arg(t)
                     .arg((hour + t / 60) % 24, 2, 10, QLatin1Char('0'))
                     .arg(t % 60, 2, 10, QLatin1Char('0'))
                     .arg(rate.counts[size_t(t)])
                     .arg(curve[size_t(t)]));
    return kCliOk;
}

int RunAward(const QStringList& arguments) {
    QStringList args = arguments;
    std::map<QString, QString> options;
    QString error;
    const CliCommand& self = CliCommandNamed("award");
    if (!TakeOptions(&args, {QStringLiteral("--out")}, &options, &error))
        return CliUsageError(self, error);
    if (args.size() != 2)
        return CliUsageError(self, QStringLiteral("award takes LOG and FILE.awd"));
    QStringList members;
    const AwardFileResult read = ReadAwardFile(args[1], &members);
    if (read != AwardFileResult::Ok) {
        CliError(AwardFileMessage(read).trimmed());
        return kCliFailed;
    }
    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, args[0]))
        return kCliFailed;
    const QString out = options.count(QStringLiteral("--out")) ? options[QStringLiteral("--out")] : QString();
    return Emit(AwardReportBytes(FillAwardList(doc, members)), out);
}

const CliRegistrar kReport({QStringLiteral("report"),
                            QStringLiteral("report LOG NAME [--mode M] [--out FILE]"), ReportHelp(),
                            RunReport});
const CliRegistrar kCanIGet({QStringLiteral("can-i-get"), QStringLiteral("can-i-get LOG AWARD"),
                             CanIGetHelp(), RunCanIGet});
const CliRegistrar
    kRate({QStringLiteral("rate"),
           QStringLiteral("rate LOG [--date YYYY-MM-DD] [--hour H] [--average A] [--scale S] "
                          "[--png FILE [--size WxH]]"),
           QStringLiteral("Counts the QSOs of the 24 hours from DATE (today, UTC) at HOUR:00 (0) per "
                          "minute, as \"Show qso rate's\" does, and prints one line per minute: its "
                          "number, the time of day, the QSOs and the rate in QSOs per hour averaged "
                          "over A (\"10 min\", \"20 min\", \"30 min\", \"1 hour\", \"2 hour\", "
                          "\"4 hour\", \"12 hour\" or \"24 hour\"). With --png it draws the plot "
                          "instead, its top at S QSOs per hour (50, 100, 150, 200, 300, 400, 500)."),
           RunRate, true});
const CliRegistrar
    kAward({QStringLiteral("award"), QStringLiteral("award LOG FILE.awd [--out FILE]"),
            QStringLiteral("Lists every QSO with a member of the award file as \"Club membership "
                           "list\" does and writes the list as its \"Save Report As\" saves it."),
            RunAward});

} // namespace
