#include "psk/WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr int kRate = 8000;
constexpr quint16 kPcm = 1;
constexpr quint16 kExtensible = 0xFFFE;
constexpr int kMaxChunks = 4096; // a real file has a handful

bool ReadExactly(QIODevice* device, char* out, qint64 n) {
    qint64 done = 0;
    while (done < n) {
        const qint64 got = device->read(out + done, n - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// A fresh 44-byte header for `frames` samples.
QByteArray Header(qint64 frames) {
    QByteArray h(44, '\0');
    char* p = h.data();
    const quint32 dataBytes = quint32(frames * 2);
    memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(36 + dataBytes, p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(kPcm, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(kRate, p + 24);
    qToLittleEndian<quint32>(kRate * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, p + 40);
    return h;
}

} // namespace

WaveReader::WaveReader() = default;
WaveReader::~WaveReader() = default;

bool WaveReader::Open(const QString& path, QString* error) {
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, m_file->errorString());
        m_file.reset();
        return false;
    }
    return Open(m_file.get(), error);
}

bool WaveReader::Open(QIODevice* device, QString* error) {
    m_device = nullptr;
    m_frames = m_position = 0;
    const qint64 size = device->size();
    char riff[12];
    if (!device->seek(0) || !ReadExactly(device, riff, 12) || memcmp(riff, "RIFF", 4) != 0 ||
        memcmp(riff + 8, "WAVE", 4) != 0) {
        *error = QStringLiteral("not a RIFF WAVE file");
        return false;
    }
    bool haveFormat = false;
    qint64 dataOffset = -1, dataBytes = 0;
    qint64 at = 12;
    for (int chunk = 0; chunk < kMaxChunks && at + 8 <= size; ++chunk) {
        char head[8];
        if (!device->seek(at) || !ReadExactly(device, head, 8))
            break;
        const qint64 declared = qFromLittleEndian<quint32>(head + 4);
        const qint64 body = at + 8;
        const qint64 available = std::min(declared, size - body); // never beyond the end
        if (memcmp(head, "fmt ", 4) == 0) {
            if (available < 16) {
                *error = QStringLiteral("the format chunk is too short");
                return false;
            }
            char fmt[40] = {};
            if (!ReadExactly(device, fmt, std::min<qint64>(available, 40))) {
                *error = QStringLiteral("the format chunk cannot be read");
                return false;
            }
            quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
            if (format == kExtensible && available >= 40)
                format = qFromLittleEndian<quint16>(fmt + 24); // the sub-format's first two bytes
            if (format != kPcm || channels != 1 || rate != kRate || bits != 16) {
                *error = QStringLiteral("the modem needs 8000 Hz 16-bit mono PCM; this file holds %1 Hz, "
                                        "%2 channel(s), %3 bits, format %4")
                             .arg(rate)
                             .arg(channels)
                             .arg(bits)
                             .arg(format);
                return false;
            }
            haveFormat = true;
        } else if (memcmp(head, "data", 4) == 0 && dataOffset < 0) {
            dataOffset = body;
            dataBytes = available;
        }
        if (haveFormat && dataOffset >= 0)
            break;
        at = body + declared + (declared & 1);
    }
    if (!haveFormat) {
        *error = QStringLiteral("no format chunk");
        return false;
    }
    if (dataOffset < 0) {
        *error = QStringLiteral("no data chunk");
        return false;
    }
    m_dataOffset = dataOffset;
    m_frames = std::max<qint64>(0, dataBytes) / 2;
    if (!device->seek(m_dataOffset) && m_frames > 0) {
        *error = QStringLiteral("the sample data cannot be read");
        return false;
    }
    m_device = device;
    return true;
}

void WaveReader::Close() {
    m_file.reset();
    m_device = nullptr;
    m_frames = m_position = 0;
}

bool WaveReader::Seek(qint64 frame) {
    if (!m_device || frame < 0 || frame > m_frames || !m_device->seek(m_dataOffset + frame * 2))
        return false;
    m_position = frame;
    return true;
}

int WaveReader::Read(qint16* out, int max) {
    if (!m_device)
        return -1;
    const int n = int(std::min<qint64>(max, m_frames - m_position));
    if (n <= 0)
        return 0;
    char* bytes = reinterpret_cast<char*>(out);
    if (!ReadExactly(m_device, bytes, qint64(n) * 2))
        return -1;
    for (int i = 0; i < n; ++i)
        out[i] = qFromLittleEndian<qint16>(bytes + 2 * i);
    m_position += n;
    return n;
}

WaveWriter::WaveWriter() = default;

WaveWriter::~WaveWriter() {
    Close();
}

bool WaveWriter::Open(const QString& path, bool append, QString* error) {
    Close();
    auto file = std::make_unique<QFile>(path);
    m_frames = 0;
    if (append && file->exists() && file->size() > 0) {
        WaveReader reader;
        if (!reader.Open(path, error)) {
            *error = QStringLiteral("cannot append to %1: %2").arg(path, *error);
            return false;
        }
        // The data must run to the end of the file, or new samples would land after other chunks.
        const qint64 end = reader.Frames() * 2;
        const qint64 dataOffset = reader.DataOffset();
        if (!file->open(QIODevice::ReadWrite)) {
            *error = QStringLiteral("cannot open %1: %2").arg(path, file->errorString());
            return false;
        }
        if (dataOffset + end != file->size() && dataOffset + end + 1 != file->size()) {
            *error = QStringLiteral("cannot append to %1: its samples are not the last part of the file")
                         .arg(path);
            return false;
        }
        m_dataOffset = dataOffset;
        m_dataSizeOffset = dataOffset - 4;
        m_frames = reader.Frames();
        if (!file->seek(m_dataOffset + end)) {
            *error = QStringLiteral("cannot append to %1: %2").arg(path, file->errorString());
            return false;
        }
    } else {
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate) || file->write(Header(0)) != 44) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, file->errorString());
            return false;
        }
        m_dataOffset = 44;
        m_dataSizeOffset = 40;
    }
    m_file = std::move(file);
    m_sinceUpdate = 0;
    return true;
}

bool WaveWriter::Write(const qint16* samples, int count) {
    if (!m_file)
        return false;
    // RIFF sizes are 32-bit: stop well before they would wrap.
    if (m_frames + count > (qint64(1) << 31) - 1024)
        count = int(std::max<qint64>(0, (qint64(1) << 31) - 1024 - m_frames));
    QByteArray bytes(qsizetype(count) * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        qToLittleEndian<qint16>(samples[i], bytes.data() + 2 * i);
    if (m_file->write(bytes) != bytes.size()) {
        m_file.reset();
        return false;
    }
    m_frames += count;
    m_sinceUpdate += count;
    if (m_sinceUpdate >= kRate) {
        m_sinceUpdate = 0;
        if (!UpdateHeader()) {
            m_file.reset();
            return false;
        }
    }
    return true;
}

bool WaveWriter::UpdateHeader() {
    const qint64 end = m_file->pos();
    char size[4];
    qToLittleEndian<quint32>(quint32(m_frames * 2), size);
    char riff[4];
    qToLittleEndian<quint32>(quint32(m_dataOffset - 8 + m_frames * 2), riff);
    const bool ok = m_file->seek(m_dataSizeOffset) && m_file->write(size, 4) == 4 && m_file->seek(4) &&
                    m_file->write(riff, 4) == 4 && m_file->seek(end) && m_file->flush();
    return ok;
}

void WaveWriter::Close() {
    if (!m_file)
        return;
    UpdateHeader();
    m_file->close();
    m_file.reset();
}
