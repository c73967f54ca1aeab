// drelo-cli prefixes: the operator's prefix file.
#include "callsign/CountryFilePrefixes.h"
#include "callsign/PrefixList.h"
#include "cli/CliCommand.h"
#include "settings/PrefixOverrideFile.h"

#include <QFile>

namespace {

int RunPrefixes(const QStringList& args) {
    const CliCommand& self = CliCommandNamed("prefixes");
    QStringList rest = args;
    QString out = PrefixOverrideFile::DefaultPath();
    const qsizetype outAt = rest.indexOf(QStringLiteral("--out"));
    if (outAt >= 0) {
        if (outAt + 1 >= rest.size())
            return CliUsageError(self, QStringLiteral("--out takes a FILE"));
        out = rest[outAt + 1];
        rest.remove(outAt, 2);
    }
    if (rest.size() != 2 || rest[0] != QLatin1String("from-cty"))
        return CliUsageError(self, QStringLiteral("prefixes takes from-cty and a country file"));

    QFile file(rest[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        CliError(QStringLiteral("Cannot open the country file %1: %2").arg(rest[1], file.errorString()));
        return kCliFailed;
    }
    if (file.size() > kMaxCountryFileBytes) {
        CliError(QStringLiteral("%1 is too large for a country file").arg(rest[1]));
        return kCliFailed;
    }
    CountryFilePrefixLists derived;
    QString error;
    if (!PrefixListsFromCountryFile(file.read(kMaxCountryFileBytes), &derived, &error)) {
        CliError(QStringLiteral("%1 is no country file: %2").arg(rest[1], error));
        return kCliFailed;
    }
    if (!PrefixOverrideFile::Write(out, derived.lists, &error)) {
        CliError(QStringLiteral("I'm sorry\nCan't create configuration file...\n(%1: %2)").arg(out, error));
        return kCliFailed;
    }
    int changed = 0;
    for (int row = 0; row < derived.lists.size(); ++row)
        changed += derived.lists[row] != DefaultPrefixList(row);
    CliPrint(QStringLiteral("entities\t%1").arg(derived.entities));
    CliPrint(QStringLiteral("rows changed\t%1").arg(changed));
    for (const QString& entity : derived.leftOut)
        CliPrint(QStringLiteral("left out\t%1: no entity row of ours").arg(entity));
    CliPrint(QStringLiteral("written\t%1").arg(out));
    return kCliOk;
}

const CliRegistrar kPrefixes(
    {QStringLiteral("prefixes"), QStringLiteral("prefixes from-cty CTY.CSV [--out FILE]"),
     QStringLiteral("Makes the prefix file (DxccPfx.txt in the current folder, or FILE) from a country file\n"
                    "cty.csv, as the built-in prefix lists were made from the one they came with, so that\n"
                    "prefixes allocated since then resolve. Prints the entities read, the rows whose list\n"
                    "differs from the built-in one, and the entities that have no row."),
     RunPrefixes});

} // namespace
