// drelo-cli psk encode / decode: text to an 8000 Hz 16-bit mono wave file of a PSK31 signal and
// back, without sound card or threads.
#include "cli/CliCommand.h"
#include "psk/PskCodec.h"
#include "psk/WaveFile.h"

#include <QFile>
#include <QStringDecoder>
#include <cmath>
#include <cstdio>

namespace {

struct PskOptions {
    PskMode mode;
    int frequency = 1000;
    int afc = 0;
    bool imd = false;
    QStringList rest; // the positional arguments
};

// Parses the options both commands share (--mode, --freq) and decode's own; an error message or
// an empty string.
QString ParseOptions(const QStringList& args, bool decoding, PskOptions* o) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto number = [&](int low, int high, int* out) {
            bool ok = false;
            const int v = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || v < low || v > high)
                return false;
            *out = v;
            ++i;
            return true;
        };
        if (a == QLatin1String("--mode")) {
            const QString m = i + 1 < args.size() ? args[++i].toLower() : QString();
            if (m == QLatin1String("bpsk31"))
                o->mode = PskMode{};
            else if (m == QLatin1String("qpsk31"))
                o->mode = PskMode::FromFlags(PskMode::kQpsk);
            else if (m == QLatin1String("psk63"))
                o->mode = PskMode::FromFlags(PskMode::kDoubleSpeed);
            else
                return QStringLiteral("--mode takes bpsk31, qpsk31 or psk63");
        } else if (a == QLatin1String("--freq")) {
            if (!number(100, 3900, &o->frequency))
                return QStringLiteral("--freq takes a whole number of hertz from 100 to 3900");
        } else if (decoding && a == QLatin1String("--afc")) {
            if (!number(0, 3000, &o->afc))
                return QStringLiteral("--afc takes a whole number of hertz from 0 (off) to 3000");
        } else if (decoding && a == QLatin1String("--imd")) {
            o->imd = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(a);
        } else {
            o->rest << a;
        }
    }
    return {};
}

// Text in Latin-1 bytes, the modem's character set: UTF-8 text is converted (characters beyond
// Latin-1 become '?'); bytes that are no UTF-8 are taken as they are.
QByteArray ToLatin1(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return bytes;
    return text.toLatin1();
}

int RunEncode(const CliCommand& self, const QStringList& args) {
    PskOptions o;
    const QString problem = ParseOptions(args, false, &o);
    if (!problem.isEmpty())
        return CliUsageError(self, problem);
    if (o.rest.size() != 3)
        return CliUsageError(self, QStringLiteral("psk encode takes TEXT and OUT.wav"));
    QByteArray text;
    if (o.rest[1] == QLatin1String("-")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            CliError(QStringLiteral("psk encode: cannot read standard input"));
            return kCliFailed;
        }
        text = in.readAll();
    } else {
        text = o.rest[1].toUtf8();
    }
    PskEncodeOptions options;
    options.mode = o.mode;
    options.frequencyHz = o.frequency;
    const std::vector<float> signal = PskEncode(ToLatin1(text), options);
    std::vector<qint16> samples(signal.size());
    for (size_t i = 0; i < signal.size(); ++i)
        samples[i] = qint16(std::lround(std::clamp(signal[i], -1.f, 1.f) * 32767));
    WaveWriter writer;
    QString error;
    if (!writer.Open(o.rest[2], false, &error)) {
        CliError(QStringLiteral("psk encode: %1").arg(error));
        return kCliFailed;
    }
    for (size_t at = 0; at < samples.size(); at += 8000) {
        if (!writer.Write(samples.data() + at, int(std::min<size_t>(8000, samples.size() - at)))) {
            CliError(QStringLiteral("psk encode: writing %1 failed").arg(o.rest[2]));
            return kCliFailed;
        }
    }
    writer.Close();
    return kCliOk;
}

int RunDecode(const CliCommand& self, const QStringList& args) {
    PskOptions o;
    const QString problem = ParseOptions(args, true, &o);
    if (!problem.isEmpty())
        return CliUsageError(self, problem);
    if (o.rest.size() != 2)
        return CliUsageError(self, QStringLiteral("psk decode takes IN.wav"));
    WaveReader reader;
    QString error;
    if (!reader.Open(o.rest[1], &error)) {
        CliError(QStringLiteral("psk decode: %1: %2").arg(o.rest[1], error));
        return kCliFailed;
    }
    std::vector<float> samples;
    samples.reserve(size_t(reader.Frames()));
    qint16 block[8000];
    for (int n; (n = reader.Read(block, 8000)) > 0;)
        for (int i = 0; i < n; ++i)
            samples.push_back(block[i] / 32768.f);
    if (reader.Position() < reader.Frames()) {
        CliError(QStringLiteral("psk decode: %1: reading the samples failed").arg(o.rest[1]));
        return kCliFailed;
    }
    PskDecodeOptions options;
    options.mode = o.mode;
    options.frequencyHz = o.frequency;
    options.afcLimitHz = o.afc;
    options.captureHz = std::min(45, o.afc);
    const PskDecodeResult result = PskDecode(samples.data(), samples.size(), options);
    QByteArray out = QString::fromLatin1(result.text).toUtf8();
    out.append('\n');
    fwrite(out.constData(), 1, size_t(out.size()), stdout);
    fflush(stdout);
    if (o.imd) {
        if (result.imdMeasured)
            CliError(QStringLiteral("IMD %1 dB").arg(result.imdDb, 0, 'f', 1));
        else
            CliError(QStringLiteral("IMD not measured: no idle stretch clear of the noise"));
    }
    return kCliOk;
}

int RunPsk(const CliCommand& self, const QStringList& args) {
    if (args.isEmpty())
        return CliUsageError(self, QStringLiteral("psk: give encode or decode"));
    if (args[0] == QLatin1String("encode"))
        return RunEncode(self, args);
    if (args[0] == QLatin1String("decode"))
        return RunDecode(self, args);
    return CliUsageError(self, QStringLiteral("psk: give encode or decode"));
}

CliCommand MakePskCommand() {
    CliCommand command{
        QStringLiteral("psk"),
        QStringLiteral(
            "psk encode TEXT OUT.wav [--mode bpsk31|qpsk31|psk63] [--freq HZ]\n"
            "       drelo-cli psk decode IN.wav [--mode bpsk31|qpsk31|psk63] [--freq HZ] [--afc HZ] "
            "[--imd]"),
        QStringLiteral("encode writes TEXT (- reads standard input) as a PSK31 signal to an 8000 Hz 16-bit\n"
                       "mono wave file: 2 s of idle, the text, the carrier tail. decode prints the text in\n"
                       "such a file; --afc lets the receiver follow the signal that far (off by default),\n"
                       "--imd prints the IMD of its idle on standard error. Mode bpsk31 and 1000 Hz unless\n"
                       "given."),
        {}};
    command.run = [command](const QStringList& args) { return RunPsk(command, args); };
    return command;
}

const CliRegistrar pskCommand(MakePskCommand());

} // namespace
