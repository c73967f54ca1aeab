#include "psk/WaveFile.h"
#include "support/CliRunner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PskCli, EncodeThenDecodeInEveryMode) {
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("qso.wav"));
    for (const char* mode : {"bpsk31", "qpsk31", "psk63"}) {
        CliResult r = RunCli(
            {"psk", "encode", "CQ de PA0XYZ \xc3\xa9t\xc3\xa9", wav, "--mode", mode, "--freq", "1500"});
        ASSERT_EQ(r.exitCode, 0) << mode << r.err.toStdString();
        WaveReader reader;
        QString error;
        ASSERT_TRUE(reader.Open(wav, &error)) << error.toStdString();
        EXPECT_GT(reader.Frames(), 8000 * 3); // 2 s of idle, the text, the tail
        r = RunCli({"psk", "decode", wav, "--mode", mode, "--freq", "1500", "--imd"});
        EXPECT_EQ(r.exitCode, 0) << mode;
        EXPECT_EQ(r.out, "CQ de PA0XYZ \xc3\xa9t\xc3\xa9\n") << mode;
        EXPECT_TRUE(
            QString::fromUtf8(r.err).contains(QRegularExpression(QStringLiteral("^IMD -\\d+\\.\\d dB\n$"))))
            << mode << ": " << r.err.toStdString();
        // Off frequency, the AFC finds it.
        r = RunCli({"psk", "decode", wav, "--mode", mode, "--freq", "1494", "--afc", "50"});
        EXPECT_EQ(r.out, "CQ de PA0XYZ \xc3\xa9t\xc3\xa9\n") << mode;
        EXPECT_TRUE(r.err.isEmpty()) << mode;
    }
}

TEST(PskCli, EncodeReadsStandardInputAndKeepsRawBytes) {
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("in.wav"));
    // Not UTF-8: the bytes are sent as they are.
    CliResult r = RunCli({"psk", "encode", "-", wav}, QByteArray("ab\xff\x01z"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = RunCli({"psk", "decode", wav});
    EXPECT_EQ(r.out, QByteArray("ab\xc3\xbf\x01z\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(PskCli, UsageAndFailures) {
    QTemporaryDir dir;
    const QString stereo = dir.filePath(QStringLiteral("stereo.wav"));
    QFile f(stereo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1f\0\0\0\x7d\0\0\x04\0\x10\0data\0\0\0\0", 44));
    f.close();
    const struct {
        QStringList args;
        int exit;
        const char* err;
    } cases[] = {
        {{"psk"}, 2, "give encode or decode"},
        {{"psk", "send"}, 2, "give encode or decode"},
        {{"psk", "encode", "x"}, 2, "takes TEXT and OUT.wav"},
        {{"psk", "encode", "x", "o.wav", "--mode", "rtty"}, 2, "--mode takes bpsk31"},
        {{"psk", "encode", "x", "o.wav", "--freq", "5000"}, 2, "--freq takes"},
        {{"psk", "encode", "x", "o.wav", "--afc", "10"}, 2, "unknown option --afc"},
        {{"psk", "decode"}, 2, "takes IN.wav"},
        {{"psk", "decode", stereo}, 1, "8000 Hz 16-bit mono"},
        {{"psk", "decode", dir.filePath(QStringLiteral("none.wav"))}, 1, "cannot open"},
        {{"psk", "encode", "x", dir.filePath(QStringLiteral("no/dir/o.wav"))}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args, {}, dir.path());
        EXPECT_EQ(r.exitCode, c.exit) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
}
