#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/SubdivisionOfCall.h"
#include "cli/CliCommand.h"
#include "cli/InputLines.h"

namespace {

// "CALL <tab> row <tab> DXCC number <tab> CQ zone <tab> name <tab> subdivision row".
QString ResolveLine(const QString& given) {
    QString call = given;
    call.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')); // callers remove spaces first
    const int row = ResolveEntity(call);
    const int subdivision = SubdivisionOfCall(row, call);
    return QStringList{given,
                       QString::number(row),
                       EntityDxccCode(row),
                       EntityCqZoneText(row),
                       EntityName(row),
                       subdivision >= 0 ? QString::number(subdivision) : QString()}
        .join(QLatin1Char('\t'));
}

bool ResolveStandardInput() {
    InputLines in(0);
    QByteArray line;
    while (in.Next(&line))
        CliPrint(ResolveLine(QString::fromUtf8(line)));
    if (in.Failed()) {
        CliError(QStringLiteral("resolve: cannot read standard input"));
        return false;
    }
    return true;
}

int RunResolve(const QStringList& args) {
    const CliCommand& self = CliCommandNamed("resolve");
    if (args.isEmpty())
        return CliUsageError(self,
                             QStringLiteral("resolve: give at least one callsign, or - for standard input"));
    for (const QString& arg : args) {
        if (arg == QLatin1String("-")) {
            if (!ResolveStandardInput())
                return kCliFailed;
        } else {
            CliPrint(ResolveLine(arg));
        }
    }
    return kCliOk;
}

const CliRegistrar registrar({
    QStringLiteral("resolve"),
    QStringLiteral("resolve CALL... | -"),
    QStringLiteral("Prints for every callsign (or every line of standard input with -) one line of six\n"
                   "tab-separated columns: the callsign as given, its entity row, the entity's DXCC\n"
                   "number, its CQ zone, its name, and the subdivision row for the ten subdivided\n"
                   "former-USSR countries (empty otherwise). Callsigns are matched as given, in capitals;\n"
                   "spaces are removed. Row 0 means no entity. A prefix file DxccPfx.txt in the current\n"
                   "folder replaces the built-in prefix lists, as in the program's folder."),
    RunResolve,
});

} // namespace
