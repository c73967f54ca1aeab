// libFuzzer target: any bytes as a wave file for the modem's reader. Besides the sanitizers'
// findings it traps when what the reader reports does not fit the bytes it was given.
#include "psk/WaveFile.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    WaveReader reader;
    QString error;
    if (!reader.Open(&buffer, &error)) {
        Check(!error.isEmpty());
        return 0;
    }
    // The samples lie inside the bytes, and all of them can be read, in pieces, and no more.
    Check(reader.Frames() >= 0 && reader.DataOffset() >= 12 &&
          reader.DataOffset() + reader.Frames() * 2 <= qint64(size));
    qint16 block[257];
    qint64 total = 0;
    for (int n; (n = reader.Read(block, 257)) > 0;)
        total += n;
    Check(total == reader.Frames());
    Check(reader.Seek(reader.Frames()) && !reader.Seek(reader.Frames() + 1) && !reader.Seek(-1));
    Check(reader.Read(block, 1) == 0);
    return 0;
}
