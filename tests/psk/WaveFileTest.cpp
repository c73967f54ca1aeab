/*
 * Tests WaveReader and WaveWriter on hand-built headers and on real files. The reader must refuse
 * other sample formats with a message naming the problem, and count frames from the bytes actually
 * present rather than the declared size. It must also accept extensible PCM. The writer must keep
 * the header current while writing, append to a file, and read back, seek and stop at the end
 * exactly. It must refuse to append to a stereo file or to one whose samples are followed by
 * another chunk.
 */
#include "psk/WaveFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A wave header with the given fields, then `data` bytes of samples (or fewer actually present).
QByteArray MakeWave(int format, int channels, int rate, int bits, quint32 declaredData, int presentData,
                    const QByteArray& extraChunk = {}) {
    QByteArray w;
    // Fields are written little-endian, as the RIFF format requires.
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        w.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        w.append(b, 2);
    };
    w += "RIFF";
    // RIFF size 36 counts WAVE, the 24-byte fmt chunk and the data header. extraChunk is not
    // counted, so the field then falls short by its size.
    u32(36 + declaredData);
    w += "WAVE";
    w += extraChunk;
    w += "fmt ";
    u32(16);
    u16(quint16(format));
    u16(quint16(channels));
    u32(quint32(rate));
    // Byte rate and block align are derived: 8000 Hz mono 16-bit gives 16000 and 2.
    u32(quint32(rate * channels * bits / 8));
    u16(quint16(channels * bits / 8));
    u16(quint16(bits));
    w += "data";
    u32(declaredData);
    // Only presentData bytes follow, so a file can claim more data than it holds.
    for (int i = 0; i < presentData; ++i)
        w.append(char(i & 0x7F));
    return w;
}

// Parses from memory through a QBuffer; frames is filled only on success.
bool Parse(const QByteArray& bytes, QString* error, qint64* frames = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    WaveReader reader;
    const bool ok = reader.Open(&buffer, error);
    if (ok && frames)
        *frames = reader.Frames();
    return ok;
}

} // namespace

TEST(WaveFile, RefusesWhatIsNotEightKilohertzSixteenBitMono) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"44.1 kHz", MakeWave(1, 1, 44100, 16, 100, 100), "44100 Hz"},
        {"stereo", MakeWave(1, 2, 8000, 16, 100, 100), "2 channel"},
        {"8-bit", MakeWave(1, 1, 8000, 8, 100, 100), "8 bits"},
        {"float", MakeWave(3, 1, 8000, 16, 100, 100), "format 3"},
        {"truncated header", MakeWave(1, 1, 8000, 16, 0, 0).left(30), "too short"},
        {"not RIFF", QByteArray("RIFX....WAVEfmt "), "not a RIFF WAVE"},
        {"empty", QByteArray(), "not a RIFF WAVE"},
        {"no data chunk", MakeWave(1, 1, 8000, 16, 0, 0).left(36), "no data chunk"},
        {"short format chunk", QByteArray("RIFF\x20\0\0\0WAVEfmt \x04\0\0\0\x01\0\x01\0", 24), "too short"},
    };
    // Each refusal must fail and name its cause in the error text.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(Parse(c.bytes, &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << c.name << ": " << error.toStdString();
    }
}

TEST(WaveFile, ReadsWhatIsThereWhateverTheHeaderClaims) {
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 frames;
    } cases[] = {
        {"exact", MakeWave(1, 1, 8000, 16, 200, 200), 100},
        {"zero length", MakeWave(1, 1, 8000, 16, 0, 0), 0},
        {"huge declared size", MakeWave(1, 1, 8000, 16, 0xFFFFFFF0u, 50), 25},
        {"odd byte count", MakeWave(1, 1, 8000, 16, 201, 201), 100},
        {"padded odd chunk before fmt",
         MakeWave(1, 1, 8000, 16, 20, 20, QByteArray("LIST\x03\0\0\0abc\0", 12)), 10},
    };
    // Expected frames are present bytes over 2. 50 bytes under a declared 0xFFFFFFF0 give 25, and
    // 201 bytes give 100 with the odd byte dropped. The 3-byte LIST chunk is padded to an even
    // length, 12 bytes in all, before fmt.
    for (const auto& c : cases) {
        QString error;
        qint64 frames = -1;
        EXPECT_TRUE(Parse(c.bytes, &error, &frames)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(frames, c.frames) << c.name;
    }
    // Extensible format with the PCM sub-format is plain PCM.
    QByteArray ext = MakeWave(0xFFFE, 1, 8000, 16, 4, 4);
    const qsizetype fmt = ext.indexOf("fmt ");
    // The fmt size grows to 40: the 16 plain bytes plus 24 of extension.
    qToLittleEndian<quint32>(40, ext.data() + fmt + 4);
    QByteArray extension(24, '\0');
    // Extension size is 22. At offset 8 come the first two bytes of the sub-format GUID, set to 1
    // for PCM.
    qToLittleEndian<quint16>(22, extension.data());
    qToLittleEndian<quint16>(1, extension.data() + 8);
    // The extension is inserted right after the 16 plain fmt bytes.
    ext.insert(fmt + 8 + 16, extension);
    QString error;
    qint64 frames = 0;
    EXPECT_TRUE(Parse(ext, &error, &frames)) << error.toStdString();
    // 4 data bytes make 2 frames.
    EXPECT_EQ(frames, 2);
}

TEST(WaveFile, WritesReadsBackAppendsAndSeeks) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.wav"));
    std::vector<qint16> first(12000), second(3000);
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = qint16(i * 7 - 30000);
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = qint16(-qint16(i));
    QString error;
    {
        WaveWriter w;
        ASSERT_TRUE(w.Open(path, false, &error)) << error.toStdString();
        ASSERT_TRUE(w.Write(first.data(), 8000));
        ASSERT_TRUE(w.Write(first.data() + 8000, 4000));
        // The header is brought up to date every second: read it before closing.
        WaveReader partial;
        ASSERT_TRUE(partial.Open(path, &error)) << error.toStdString();
        EXPECT_EQ(partial.Frames(), 8000);
    }
    {
        WaveWriter w;
        // Reopened with append set, adding 3000 frames after the first 12000.
        ASSERT_TRUE(w.Open(path, true, &error)) << error.toStdString();
        ASSERT_TRUE(w.Write(second.data(), int(second.size())));
    }
    WaveReader r;
    ASSERT_TRUE(r.Open(path, &error)) << error.toStdString();
    ASSERT_EQ(r.Frames(), 15000);
    // Seconds truncates: 15000 frames are 1.875 s.
    EXPECT_EQ(r.Seconds(), 1);
    std::vector<qint16> all(15000);
    EXPECT_EQ(r.Read(all.data(), 15000), 15000);
    // At the end, Read returns 0 rather than failing.
    EXPECT_EQ(r.Read(all.data(), 10), 0);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), all.begin() + 12000));
    ASSERT_TRUE(r.Seek(14999));
    qint16 last = 0;
    EXPECT_EQ(r.Read(&last, 1), 1);
    EXPECT_EQ(last, second.back());
    // Seeking past the last frame fails.
    EXPECT_FALSE(r.Seek(15001));
}

TEST(WaveFile, AppendIsRefusedWhereItWouldSpoilAFile) {
    QTemporaryDir dir;
    QString error;
    const QString stereo = dir.filePath(QStringLiteral("stereo.wav"));
    QFile f(stereo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MakeWave(1, 2, 8000, 16, 8, 8));
    f.close();
    WaveWriter w;
    EXPECT_FALSE(w.Open(stereo, true, &error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot append"))) << error.toStdString();

    // Samples followed by another chunk: appending would put samples after it.
    const QString tagged = dir.filePath(QStringLiteral("tagged.wav"));
    QFile g(tagged);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(MakeWave(1, 1, 8000, 16, 8, 8) + QByteArray("LIST\x04\0\0\0abcd", 12));
    g.close();
    EXPECT_FALSE(w.Open(tagged, true, &error));
    EXPECT_TRUE(error.contains(QLatin1String("not the last part"))) << error.toStdString();

    EXPECT_FALSE(w.Open(dir.filePath(QStringLiteral("no/such/folder/x.wav")), false, &error));
    // Appending to a file that is not there starts it.
    EXPECT_TRUE(w.Open(dir.filePath(QStringLiteral("new.wav")), true, &error)) << error.toStdString();
}
