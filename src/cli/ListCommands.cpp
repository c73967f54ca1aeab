// drelo-cli commands of the QSO windows: list (the filtered QSO list and its report) and contest
// (the contest list and its file).
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "cli/CliLogbook.h"
#include "cli/TerminalProgress.h"
#include "logdb/LogbookRowSource.h"
#include "logging/ContestFile.h"
#include "logging/ContestList.h"
#include "logging/QsoFilter.h"
#include "logging/QsoListColumns.h"
#include "logging/QsoReport.h"
#include "stats/CDreloDoc.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The options of a command: "--name VALUE" pairs and flags, after the positional arguments.
struct Options {
    QStringList positional;
    QList<QPair<QString, QString>> values; // in the order given
    QString error;

    Options(const QStringList& args, const QStringList& withValue, const QStringList& flags) {
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            if (withValue.contains(a)) {
                if (i + 1 >= args.size()) {
                    error = QStringLiteral("%1 needs a value").arg(a);
                    return;
                }
                values.push_back({a, args[++i]});
            } else if (flags.contains(a)) {
                values.push_back({a, QString()});
            } else if (a.startsWith(QLatin1String("--"))) {
                error = QStringLiteral("unknown option %1").arg(a);
                return;
            } else {
                positional.push_back(a);
            }
        }
    }
    bool Has(const QString& name) const {
        for (const auto& [key, value] : values)
            if (key == name)
                return true;
        return false;
    }
    QString Value(const QString& name) const {
        QString found;
        for (const auto& [key, value] : values)
            if (key == name)
                found = value;
        return found;
    }
};

QDate IsoDate(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}

// The filter of the options; an empty error when they make one.
QsoFilter FilterOf(const Options& o, QString* error) {
    QsoFilter f;
    f.to = QDate();
    auto fail = [error](const QString& message) {
        *error = message;
        return QsoFilter();
    };
    if (o.Has(QStringLiteral("--from")) && !(f.from = IsoDate(o.Value(QStringLiteral("--from")))).isValid())
        return fail(QStringLiteral("--from takes a date YYYY-MM-DD"));
    if (o.Has(QStringLiteral("--to")) && !(f.to = IsoDate(o.Value(QStringLiteral("--to")))).isValid())
        return fail(QStringLiteral("--to takes a date YYYY-MM-DD"));
    if (o.Has(QStringLiteral("--mode"))) {
        f.mode = ModeIndexOf(o.Value(QStringLiteral("--mode")).toUpper());
        if (f.mode < 0)
            return fail(QStringLiteral("--mode takes one of %1").arg(ModeNames().join(QStringLiteral(", "))));
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (o.Has(QStringLiteral("--band"))) {
        f.band = o.Value(QStringLiteral("--band"));
        if (!digits.match(f.band).hasMatch())
            return fail(
                QStringLiteral("--band takes a band in metres as the logbook writes it: 160, 80, ... 2"));
    }
    if (o.Has(QStringLiteral("--zone"))) {
        f.zone = o.Value(QStringLiteral("--zone"));
        const int zone = digits.match(f.zone).hasMatch() ? f.zone.toInt() : 0;
        if (zone < 1 || zone > 40)
            return fail(QStringLiteral("--zone takes a CQ zone 1 to 40"));
    }
    if (o.Has(QStringLiteral("--sent"))) {
        f.qslSent = QslSentIndexOf(o.Value(QStringLiteral("--sent")).toUpper());
        if (f.qslSent < 0)
            return fail(QStringLiteral("--sent takes L, N, Y or D"));
    }
    if (o.Has(QStringLiteral("--rcvd"))) {
        f.qslReceived = QslReceivedIndexOf(o.Value(QStringLiteral("--rcvd")).toUpper());
        if (f.qslReceived < 0)
            return fail(QStringLiteral("--rcvd takes N or Y"));
    }
    f.qslMgr = o.Value(QStringLiteral("--mgr")).toUpper();
    f.onlyIota = o.Has(QStringLiteral("--iota"));
    if (o.Has(QStringLiteral("--country"))) {
        bool ok = false;
        f.country = o.Value(QStringLiteral("--country")).toInt(&ok);
        if (!ok || f.country < 1 || f.country > 456)
            return fail(QStringLiteral("--country takes an entity ROW 1 to 456"));
    }
    f.remarks = o.Value(QStringLiteral("--remarks"));
    if (f.to.isValid() && f.to < f.from)
        CliError(QStringLiteral("--to is before --from: the list ends with the day of --from."));
    return f.Stored();
}

// One line of texts, tab-separated; a tab or line end inside a text becomes a blank.
QString TabLine(const QStringList& texts) {
    QStringList clean = texts;
    for (QString& text : clean) {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    return clean.join(QLatin1Char('\t'));
}

int RunList(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("list");
    const Options o(args,
                    {QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--mode"),
                     QStringLiteral("--band"), QStringLiteral("--zone"), QStringLiteral("--sent"),
                     QStringLiteral("--rcvd"), QStringLiteral("--mgr"), QStringLiteral("--country"),
                     QStringLiteral("--remarks"), QStringLiteral("--report")},
                    {QStringLiteral("--iota")});
    if (!o.error.isEmpty())
        return CliUsageError(command, o.error);
    if (o.positional.size() != 1)
        return CliUsageError(command, QStringLiteral("list takes one LOG"));
    QString error;
    const QsoFilter filter = FilterOf(o, &error);
    if (!error.isEmpty())
        return CliUsageError(command, error);

    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, o.positional[0]))
        return kCliFailed;
    RegisterListFunctions(doc.Database());
    LogbookRowSource rows(&doc.LogbookTable(), QsoListColumns());
    if (!rows.Select(filter.Query(), &progress)) {
        CliError(QStringLiteral("The qso's could not be read from the logbook:\n%1").arg(rows.LastError()));
        return kCliFailed;
    }
    if (o.Has(QStringLiteral("--report")))
        return QsoReport::Write(o.Value(QStringLiteral("--report")), rows, &feedback) ? kCliOk : kCliFailed;
    rows.ForEachQso([](int, const QsoRecord& qso) {
        CliPrint(TabLine(QsoListTexts(qso)));
        return true;
    });
    return kCliOk;
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]", as the logbook's UTC.
QDateTime Moment(const QString& text) {
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid() && IsoDate(text).isValid())
        moment = QDateTime(IsoDate(text), QTime(0, 0));
    if (moment.isValid())
        moment = QDateTime(moment.date(), moment.time(), Qt::UTC);
    return moment;
}

int RunContest(const QStringList& args) {
    const CliCommand& command = CliCommandNamed("contest");
    const Options o(args,
                    {QStringLiteral("--save"), QStringLiteral("--load"), QStringLiteral("--check"),
                     QStringLiteral("--band"), QStringLiteral("--mode"), QStringLiteral("--since")},
                    {QStringLiteral("--load-db")});
    if (!o.error.isEmpty())
        return CliUsageError(command, o.error);
    if (o.positional.size() != 1)
        return CliUsageError(command, QStringLiteral("contest takes one LOG"));
    const bool check = o.Has(QStringLiteral("--check"));
    int mode = 0;
    if (check) {
        mode = ModeIndexOf(o.Value(QStringLiteral("--mode")).toUpper());
        if (!o.Has(QStringLiteral("--band")) || mode < 0)
            return CliUsageError(command, QStringLiteral("--check needs --band B and --mode M (%1)")
                                              .arg(ModeNames().join(QStringLiteral(", "))));
    }
    QDateTime since(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    if (o.Has(QStringLiteral("--since")) && !(since = Moment(o.Value(QStringLiteral("--since")))).isValid())
        return CliUsageError(command, QStringLiteral("--since takes YYYY-MM-DD or YYYY-MM-DDTHH:MM"));

    CliFeedback feedback(false);
    TerminalProgress progress;
    CDreloDoc doc(&feedback, &progress);
    if (!OpenLogbookForCli(doc, o.positional[0]))
        return kCliFailed;
    ContestList list(&doc);
    // The loads in the order given, then the check, then the save.
    for (const auto& [key, value] : o.values) {
        if (key == QLatin1String("--load")) {
            const std::optional<std::vector<ContestRow>> rows = ContestFile::Load(value, &feedback);
            if (!rows)
                return kCliFailed;
            list.SetContestRows(*rows);
        } else if (key == QLatin1String("--load-db")) {
            list.LoadFromDatabase(*doc.QsoSet(), since);
        }
    }
    if (check) {
        list.SetStatus(list.IsWorkedBefore(o.Value(QStringLiteral("--check")).toUpper(),
                                           o.Value(QStringLiteral("--band")), mode)
                           ? ContestList::kWorkedBefore
                           : ContestList::kNewQso);
        CliPrint(list.Status());
    }
    if (o.Has(QStringLiteral("--save")))
        return ContestFile::Save(o.Value(QStringLiteral("--save")), list.Rows(), &feedback) ? kCliOk
                                                                                            : kCliFailed;
    if (!check) {
        for (const ContestRow& row : list.Rows())
            CliPrint(TabLine({row.date, row.time, row.call, row.band, row.mode}));
        CliPrint(QStringLiteral("next\t%1").arg(list.NextNumberText()));
    }
    return kCliOk;
}

const CliRegistrar kList(
    {QStringLiteral("list"),
     QStringLiteral("list LOG [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--mode M] [--band B] [--zone Z] "
                    "[--sent L|N|Y|D] [--rcvd N|Y] [--mgr CALL] [--iota] [--country ROW] [--remarks TEXT] "
                    "[--report FILE]"),
     QStringLiteral("Lists the QSOs that meet every condition given, in date order, one a line with the 21 "
                    "columns of the QSO list separated by tabs; with --report writes the list's report "
                    "file instead. Modes and bands as the entry form writes them (CW, SSB, ...; 160 ... 2); "
                    "--country is an entity row; --remarks is found in the remarks in any case; without "
                    "--to the list runs to the newest QSO, and a --to before --from ends with the day of "
                    "--from."),
     RunList});
const CliRegistrar kContest(
    {QStringLiteral("contest"),
     QStringLiteral("contest LOG [--load FILE] [--load-db [--since YYYY-MM-DD[THH:MM]]] "
                    "[--check CALL --band B --mode M] [--save FILE]"),
     QStringLiteral("Works on a contest list that starts empty: --load reads a contest.bin file, --load-db "
                    "adds the logbook's QSOs from --since on (newest on top), in the order given; --check "
                    "prints \"Worked B4\" or \"New qso\" for a call on a band and mode; --save writes the "
                    "list as contest.bin. Without --check or --save the list is printed, one row a line "
                    "(date, time, call, band, mode), then the next QSO number."),
     RunContest});

} // namespace
