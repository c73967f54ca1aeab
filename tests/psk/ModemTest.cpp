#include "PskSignals.h"
#include "psk/PskModem.h"
#include "psk/PskStatus.h"
#include "psk/WaveFile.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

using namespace psktest;

namespace {

void WriteWave(const QString& path, const std::vector<float>& signal) {
    WaveWriter w;
    QString error;
    ASSERT_TRUE(w.Open(path, false, &error)) << error.toStdString();
    std::vector<qint16> s(signal.size());
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = qint16(std::lround(std::clamp(signal[i], -1.f, 1.f) * 32000));
    ASSERT_TRUE(w.Write(s.data(), int(s.size())));
}

bool WaitUntil(const std::function<bool()>& done, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Everything a modem says, in order.
struct Recorder {
    explicit Recorder(PskModem* m) {
        QObject::connect(m, &PskModem::character,
                         [this](int c, int colour) { (colour < 0 ? echoed : received).append(char(c)); });
        QObject::connect(m, &PskModem::status, [this](int code, int) {
            if (code != PskStatus::InputPeak && code != PskStatus::OutputPeak)
                statuses.push_back(code);
        });
        QObject::connect(m, &PskModem::receiveFrequency, [this](int hz, int squelch) {
            lastFrequency = hz;
            lastSquelch = squelch;
            ++frames;
        });
        QObject::connect(m, &PskModem::measurement, [this](int v) { imd.push_back(v); });
        QObject::connect(m, &PskModem::value, [this](int v) { snr.push_back(v); });
    }
    bool Saw(int code) const { return std::find(statuses.begin(), statuses.end(), code) != statuses.end(); }

    QByteArray received, echoed;
    std::vector<int> statuses, imd, snr;
    int lastFrequency = 0, lastSquelch = 0, frames = 0;
};

constexpr int kFileOnly = PskModem::kWaveInput | PskModem::kWaveNoSoundOutput;

} // namespace

TEST(PskModem, ReceivesFromAWaveFileOnItsOwnThread) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.wav"));
    const QByteArray text = "CQ CQ de PA0XYZ k";
    PskEncodeOptions e;
    e.frequencyHz = 1210;
    e.level = 0.3;
    e.preambleSeconds = 3; // time for the AFC
    std::vector<float> signal = PskEncode(text, e);
    AddNoise(&signal, 10, 2);
    WriteWave(in, signal);

    PskModem modem;
    Recorder r(&modem);
    int seconds = -1;
    ASSERT_EQ(modem.SetWaveInput(in, 0, &seconds), 0);
    EXPECT_EQ(seconds, int(signal.size() / 8000));
    modem.SetWaveRealTime(false);
    modem.SetAfcLimit(100);
    modem.SetSquelch(20, 75);
    modem.SetReceiveFrequency(1200, 45);
    ASSERT_EQ(modem.Start(-1, kFileOnly), 0);
    EXPECT_TRUE(modem.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::InputEnded); }));
    EXPECT_FALSE(modem.IsRunning());

    EXPECT_EQ(r.received, text);
    EXPECT_EQ(r.statuses.front(), PskStatus::Receiving);
    EXPECT_EQ(r.statuses.back(), PskStatus::InputEnded);
    EXPECT_NEAR(r.frames, int(signal.size() / 400), 1); // one frame per 400 samples
    EXPECT_NEAR(r.lastFrequency, 1210, 1);              // the AFC found the signal
    ASSERT_FALSE(r.snr.empty());
    std::sort(r.snr.begin(), r.snr.end());
    EXPECT_NEAR(r.snr[r.snr.size() / 2], 10, 3);

    std::vector<int> bins(2048);
    modem.SpectrumBins(bins.data(), 0, 2048);
    const auto peak = std::max_element(bins.begin() + 100, bins.begin() + 900) - bins.begin();
    EXPECT_NEAR(peak, 1210 * 2048 / 8000, 6);
    const std::array<int, 16> sync = modem.SyncValues();
    EXPECT_EQ(*std::max_element(sync.begin(), sync.end()), 1000);
    for (int v : modem.PhaseVectors())
        EXPECT_LE(std::abs(v), 1000);
    // The input samples are the file's last ones.
    std::vector<int> input(500);
    EXPECT_FALSE(modem.InputSamples(input.data(), 500));
    for (size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ(input[i], std::lround(std::clamp(signal[signal.size() - 500 + i], -1.f, 1.f) * 32000)) << i;
}

TEST(PskModem, TransmitsQueuedTextToTheOutputFileWithEchoTailAndCwId) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("silence.wav"));
    const QString out = dir.filePath(QStringLiteral("tx.wav"));
    WriteWave(in, std::vector<float>(8000 * 40, 0.f));

    PskModem modem;
    Recorder r(&modem);
    ASSERT_EQ(modem.SetWaveInput(in, 0), 0);
    ASSERT_EQ(modem.SetWaveOutput(out, 60, false), 0);
    modem.SetTransmitFrequency(1500);
    modem.SetCwIdText(QStringLiteral("de PA0XYZ"));
    EXPECT_TRUE(modem.QueueText(QStringLiteral("hello 73")));
    EXPECT_EQ(modem.CharactersToSend(), 8);
    modem.RequestCwId();
    ASSERT_EQ(modem.Start(-1, kFileOnly | PskModem::kWaveLogTransmit), 0);
    modem.StartTransmit(0);
    modem.StopTransmitAfterQueue();
    modem.SetWaveRealTime(false); // once the transmission has begun
    ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::TransmitEnded); }));
    EXPECT_EQ(modem.CharactersToSend(), 0);
    modem.Stop();
    ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::Stopped); }, 2000));

    const std::vector<int> expected = {PskStatus::Receiving,     PskStatus::Transmitting, PskStatus::Tail,
                                       PskStatus::TransmitEnded, PskStatus::Receiving,    PskStatus::Stopped};
    EXPECT_EQ(r.statuses, expected);
    EXPECT_EQ(r.echoed, "hello 73");
    EXPECT_TRUE(r.received.isEmpty());

    WaveReader reader;
    QString error;
    ASSERT_TRUE(reader.Open(out, &error)) << error.toStdString();
    std::vector<qint16> s(size_t(reader.Frames()));
    ASSERT_EQ(reader.Read(s.data(), int(s.size())), int(s.size()));
    std::vector<float> f(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        f[i] = s[i] / 32768.f;
    PskDecodeOptions d;
    d.frequencyHz = 1500;
    // (The CW identification after it decodes as a few stray characters, as on the air.)
    EXPECT_TRUE(PskDecode(f.data(), f.size(), d).text.startsWith("hello 73"));
    // 1 s of preamble, the text, flush, 1 s of tail, then "de PA0XYZ" in CW (45 units of key and
    // gaps, 2.7 s at 20 words a minute) after three units of pause.
    const double pskSeconds = 1 + 2 + 0.13 + 1;
    EXPECT_GT(double(s.size()) / 8000, pskSeconds + 2.5);
}

TEST(PskModem, TuneEndsOnRequestAndAbortEndsAtOnce) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("silence.wav"));
    WriteWave(in, std::vector<float>(8000 * 30, 0.f));
    PskModem modem;
    Recorder r(&modem);
    ASSERT_EQ(modem.SetWaveInput(in, 0), 0);
    ASSERT_EQ(modem.Start(-1, kFileOnly), 0); // real time: the tests below take a second or so
    modem.StartTransmit(PskMode::kTune);
    ASSERT_TRUE(WaitUntil([&] { return modem.IsTransmitting(); }, 5000));
    modem.StopTransmitAfterQueue();
    ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::TransmitEnded); }, 5000));
    EXPECT_FALSE(r.Saw(PskStatus::Tail)); // tuning has no tail

    r.statuses.clear();
    modem.QueueText(QString(500, u'x'));
    modem.StartTransmit(0);
    ASSERT_TRUE(WaitUntil([&] { return r.echoed.size() >= 1; }, 10000));
    modem.AbortTransmit();
    EXPECT_EQ(modem.CharactersToSend(), 0);
    ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::TransmitEnded); }, 2000));
    EXPECT_LT(r.echoed.size(), 10);
    EXPECT_FALSE(r.Saw(PskStatus::Tail));
}

TEST(PskModem, ReceiverIsDeafWhileTransmittingUnlessDuplex) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.wav"));
    const QByteArray text = "the other station";
    PskEncodeOptions e;
    e.level = 0.5;
    WriteWave(in, PskEncode(text, e));
    for (const bool duplex : {false, true}) {
        PskModem modem;
        Recorder r(&modem);
        ASSERT_EQ(modem.SetWaveInput(in, 0), 0);
        modem.SetTransmitFrequency(1800);
        modem.QueueText(QString(200, u'e'));
        // At its own pace the file has hardly begun when the transmitter starts; then as fast as
        // it goes (the modem takes the calls in order).
        ASSERT_EQ(modem.Start(-1, kFileOnly), 0);
        modem.StartTransmit(duplex ? PskMode::kDuplex : 0);
        modem.SetWaveRealTime(false);
        ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::InputEnded); }));
        EXPECT_EQ(r.received, duplex ? text : QByteArray()) << duplex;
    }
}

TEST(PskModem, ReplayDecodesAgainFromRowsBack) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.wav"));
    const QByteArray text = "missed";
    PskEncodeOptions e;
    e.frequencyHz = 1500;
    e.preambleSeconds = 1;
    std::vector<float> signal = PskEncode(text, e);
    AddNoise(&signal, 10, 6);
    WriteWave(in, signal);
    PskModem modem;
    Recorder r(&modem);
    ASSERT_EQ(modem.SetWaveInput(in, 0), 0);
    modem.SetWaveRealTime(false);
    modem.SetSquelch(50, 75);
    modem.SetReceiveFrequency(1000, 0);
    ASSERT_EQ(modem.Start(-1, kFileOnly), 0);
    ASSERT_TRUE(WaitUntil([&] { return r.Saw(PskStatus::InputEnded); }));
    EXPECT_TRUE(r.received.isEmpty()) << r.received.constData();
    modem.SetReceiveFrequency(1500, 0);
    modem.ReplayFromRow(99);
    ASSERT_TRUE(WaitUntil([&] { return r.received.size() >= text.size(); }, 10000)) << r.received.constData();
    EXPECT_EQ(r.received, text);
}

TEST(PskModem, FailuresGiveTheirCodesAndTexts) {
    QTemporaryDir dir;
    const QString stereo = dir.filePath(QStringLiteral("stereo.wav"));
    QFile f(stereo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1f\0\0\0\x7d\0\0\x04\0\x10\0data\0\0\0\0", 44));
    f.close();
    const QString shortWave = dir.filePath(QStringLiteral("short.wav"));
    WriteWave(shortWave, std::vector<float>(8000 * 3, 0.f));

    PskModem modem;
    int seconds = 0;
    const struct {
        const char* name;
        int code;
        int expected;
    } cases[] = {
        {"missing input", modem.SetWaveInput(dir.filePath(QStringLiteral("none.wav")), 0),
         PskStatus::WaveInputUnreadable},
        {"stereo input", modem.SetWaveInput(stereo, 0), PskStatus::WaveInputFormat},
        {"offset beyond the end", modem.SetWaveInput(shortWave, 4, &seconds), PskStatus::WaveInputOffset},
        {"output folder missing", modem.SetWaveOutput(dir.filePath(QStringLiteral("no/x.wav")), 60, false),
         PskStatus::WaveOutputUnwritable},
        {"append to a stereo file", modem.SetWaveOutput(stereo, 60, true), PskStatus::WaveOutputUnwritable},
        {"start without input file", (modem.SetWaveInput({}, 0), modem.Start(-1, kFileOnly)),
         PskStatus::WaveInputMissing},
        {"PTT on a missing port", modem.SetPtt(QStringLiteral("/dev/no-such-port"), 3),
         PskStatus::PttUnusable},
        {"no PTT", modem.SetPtt(QString(), 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.name;
    EXPECT_FALSE(modem.IsRunning());

    // The second sound card, where there is none.
    if (QMediaDevices::audioInputs().size() < 2 && QMediaDevices::audioOutputs().size() < 2) {
        EXPECT_EQ(modem.Start(1, 0), PskStatus::SoundCardMissing);
    }

    QStringList texts;
    for (int code : {8, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24}) {
        const QString t = PskModem::ErrorText(code);
        EXPECT_FALSE(t.isEmpty());
        EXPECT_FALSE(texts.contains(t)) << code;
        texts << t;
    }
    EXPECT_GE(PskModem::Version(), 114);
}

TEST(PskModem, PttOnAPortWithoutModemLinesIsRefusedCleanly) {
    // A pseudo-terminal opens like a serial port but has no RTS or DTR to switch.
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const QString device = QString::fromLocal8Bit(name);
    EXPECT_TRUE(PskModem::PttPortUsable(device));
    EXPECT_FALSE(PskModem::PttPortUsable(QStringLiteral("/dev/no-such-port")));
    PskModem modem;
    EXPECT_EQ(modem.SetPtt(device, 3), PskStatus::PttUnusable);
    EXPECT_EQ(modem.SetPtt(device, 0), 0);
    close(slave);
    close(master);
}
