// libFuzzer target: any bytes as a contest log, line by line through the reader and both the
// Cabrillo and the TR-log parser. Besides the sanitizers' findings it traps when a line or a
// parsed QSO breaks what the import relies on.
#include "callsign/Modes.h"
#include "common/LineReader.h"
#include "interchange/ContestLogParser.h"
#include "interchange/TextEncoding.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// A Cabrillo frequency has at most 8 characters (5 digits, a dot, ".0"); a TR-log line takes its
// band's default, 9 characters on 2 m (the import cuts it to the logbook's column).
void CheckQso(const ContestQso& q, int modeAfter, qsizetype maxFreq) {
    Check(q.freq.size() <= maxFreq);
    Check(q.band.size() <= 3);
    Check(q.call.size() <= 12 && q.call == q.call.toUpper());
    Check(q.rcvd.size() <= 3 && q.sent.size() <= 3);
    Check(q.mode == modeAfter && (q.mode == kModeCw || q.mode == kModeSsb));
    Check(!q.when.isValid() || q.when.offsetFromUtc() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A small line limit, so that over-long lines are reached with small inputs.
    LineReader reader(&buffer, 200);
    QByteArrayView line;
    qint64 last = 0;
    int cabrilloMode = 0, trMode = 0;
    while (reader.Next(&line)) {
        Check(line.size() <= 200 && !line.contains('\n'));
        Check(reader.Position() > last && reader.Position() <= bytes.size());
        last = reader.Position();
        const QString text =
            DecodeText(line, IsValidUtf8(line) ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        ContestQso q;
        if (ParseCabrilloLine(text, &cabrilloMode, &q))
            CheckQso(q, cabrilloMode, 8);
        if (ParseTrLogLine(text, &trMode, &q))
            CheckQso(q, trMode, 9);
    }
    Check(reader.Position() == bytes.size());
    return 0;
}
