// drelo-cli band, locator, distance and grid: the band, locator and great-circle rules.
#include "callsign/Bands.h"
#include "callsign/GridLocator.h"
#include "callsign/InformationLines.h"
#include "callsign/Locator.h"
#include "cli/CliCommand.h"

#include <QLocale>
#include <QRegularExpression>

#if __has_include("callsign/DxccEntity.h")
#include "callsign/DxccEntity.h"
#define DRELO_HAVE_ENTITY_TABLE 1
#endif

namespace {

int RunBand(const CliCommand& self, const QStringList& args) {
    if (args.isEmpty())
        return CliUsageError(self, QStringLiteral("band: give at least one frequency"));
    for (const QString& frequency : args)
        CliPrint(FrequencyToBand(frequency));
    return kCliOk;
}

int RunLocator(const CliCommand& self, const QStringList& args) {
    if (args.isEmpty())
        return CliUsageError(self, QStringLiteral("locator: give at least one locator"));
    for (const QString& locator : args) {
        if (IsValidLocator(locator))
            CliPrint(QString::asprintf("%.6f %.6f", double(LocatorLatitude(locator)),
                                       double(LocatorLongitude(locator))));
        else
            CliPrint(QStringLiteral("invalid"));
    }
    return kCliOk;
}

// A plain decimal ("52.37", "-4.9"); false for anything else.
bool ParseDegrees(const QString& text, double limit, float* value) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!decimal.match(text).hasMatch())
        return false;
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    if (!ok || !(number >= -limit && number <= limit))
        return false;
    *value = float(number);
    return true;
}

int RunDistance(const CliCommand& self, const QStringList& args) {
    if (args.size() != 3)
        return CliUsageError(self, QStringLiteral("distance: give LAT, LON and TARGET"));
    float latitude = 0;
    float longitude = 0;
    if (!ParseDegrees(args[0], 90.0, &latitude))
        return CliUsageError(self, QStringLiteral("distance: LAT must be a decimal from -90 to 90"));
    if (!ParseDegrees(args[1], 180.0, &longitude))
        return CliUsageError(
            self, QStringLiteral("distance: LON must be a decimal from -180 to 180 (west positive)"));
    const QString& target = args[2];
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(target).hasMatch()) {
#ifdef DRELO_HAVE_ENTITY_TABLE
        bool ok = false;
        const int row = target.toInt(&ok);
        if (!ok || row >= kEntityCount) {
            CliError(QStringLiteral("entity row must be 0 to %1").arg(kEntityCount - 1));
            return kCliFailed;
        }
        CliPrint(EntityDistanceLine(latitude, longitude, EntityLatitude(row), EntityLongitude(row)));
        return kCliOk;
#else
        CliError(QStringLiteral("entity rows need the entity table"));
        return kCliFailed;
#endif
    }
    const QString line = LocatorDistanceLine(latitude, longitude, target);
    if (!IsValidLocator(target)) {
        CliError(line);
        return kCliFailed;
    }
    CliPrint(line);
    return kCliOk;
}

bool ParseWhole(const QString& text, int* value) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!number.match(text).hasMatch())
        return false;
    *value = text.toInt();
    return true;
}

int RunGrid(const CliCommand& self, const QStringList& args) {
    if (args.size() != 6)
        return CliUsageError(self, QStringLiteral("grid: give six values"));
    GridPosition position;
    const QString ns = args[2].toUpper();
    const QString ew = args[5].toUpper();
    if (!ParseWhole(args[0], &position.latitudeDegrees) || !ParseWhole(args[1], &position.latitudeMinutes) ||
        !ParseWhole(args[3], &position.longitudeDegrees) || !ParseWhole(args[4], &position.longitudeMinutes))
        return CliUsageError(self, QStringLiteral("grid: degrees and minutes must be whole numbers"));
    if ((ns != u"N" && ns != u"S") || (ew != u"E" && ew != u"W"))
        return CliUsageError(self, QStringLiteral("grid: the hemispheres are N or S and E or W"));
    position.south = ns == u"S";
    position.west = ew == u"W";
    const QString problem = GridPositionProblem(position);
    if (!problem.isEmpty()) {
        CliError(QStringLiteral("grid: %1").arg(problem));
        return kCliFailed;
    }
    CliPrint(GridLocator(position));
    return kCliOk;
}

// Each command's run needs its own CliCommand for usage messages; the registry keeps a copy.
CliCommand MakeCommand(const QString& name, const QString& synopsis, const QString& help,
                       int (*run)(const CliCommand&, const QStringList&)) {
    CliCommand command{name, synopsis, help, {}};
    command.run = [command, run](const QStringList& args) { return run(command, args); };
    return command;
}

const CliRegistrar bandCommand(MakeCommand(
    QStringLiteral("band"), QStringLiteral("band FREQ..."),
    QStringLiteral("Prints the band of each frequency (MHz such as 14.012.0 or 7,05, or kHz such as 14012),\n"
                   "one per line; an empty line when the frequency is outside every band."),
    RunBand));

const CliRegistrar locatorCommand(MakeCommand(
    QStringLiteral("locator"), QStringLiteral("locator LOC..."),
    QStringLiteral("Prints the centre of each 4- or 6-character locator as latitude and longitude\n"
                   "(west positive) with 6 decimals, or \"invalid\"."),
    RunLocator));

const CliRegistrar distanceCommand(MakeCommand(
    QStringLiteral("distance"), QStringLiteral("distance LAT LON TARGET"),
    QStringLiteral("Prints distance and bearings from the own position LAT LON (decimal degrees, north and\n"
                   "west positive) to TARGET, an entity row number or a locator."),
    RunDistance));

const CliRegistrar gridCommand(
    MakeCommand(QStringLiteral("grid"), QStringLiteral("grid LATDEG LATMIN N|S LONDEG LONMIN E|W"),
                QStringLiteral("Prints the six-character locator of a position in whole degrees and minutes\n"
                               "(latitude 0-90, longitude 0-180, minutes 0-59)."),
                RunGrid));

} // namespace
