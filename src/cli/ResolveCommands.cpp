#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/SubdivisionOfCall.h"
#include "cli/CliCommand.h"

#include <QFile>

namespace {

// Longest line read from standard input; the rest of a longer line is skipped.
constexpr qint64 kMaxLineBytes = 64 * 1024;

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
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        CliError(QStringLiteral("resolve: cannot read standard input"));
        return false;
    }
    for (;;) {
        QByteArray line = in.readLine(kMaxLineBytes); // blocks on a pipe; empty only at the end
        if (line.isEmpty())
            break;
        if (!line.endsWith('\n')) { // cut short: skip the rest of this line
            for (QByteArray rest = line; !rest.isEmpty() && !rest.endsWith('\n');)
                rest = in.readLine(kMaxLineBytes);
        }
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        CliPrint(ResolveLine(QString::fromUtf8(line)));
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
                   "spaces are removed. Row 0 means no entity."),
    RunResolve,
});

} // namespace
