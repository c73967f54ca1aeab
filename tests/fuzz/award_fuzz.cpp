// libFuzzer target: any bytes as an award file and as lines of the DXCC application file. Besides
// the sanitizers' findings it traps when a member or a line comes apart wrongly.
#include "stats/AwardCredits.h"
#include "stats/AwardFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList members;
    const AwardFileResult result = ParseAwardFile(bytes, &members);
    Check(result == AwardFileResult::Ok || members.isEmpty());
    for (const QString& line : members) {
        const AwardMember member = SplitMember(line);
        Check(!member.call.contains(QLatin1Char('\t')) && !member.number.contains(QLatin1Char('\t')));
        Check(member.call == member.call.trimmed());
    }
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString text = QString::fromUtf8(raw);
        const ApplicationLine line = ParseApplicationLine(text);
        // The fields put back together at the tabs they were cut at give the line again.
        const qsizetype tabs = std::min<qsizetype>(text.count(QLatin1Char('\t')), 4);
        const QStringList fields = {line.call, line.date, line.band, line.mode, line.entity};
        Check(fields.mid(0, tabs + 1).join(QLatin1Char('\t')) == text);
    }
    return 0;
}
