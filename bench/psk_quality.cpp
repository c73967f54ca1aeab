// Quality of the PSK31 modem, printed as tables: character error rate against signal-to-noise
// ratio for BPSK31, QPSK31 and PSK63 beside the theoretical rate of ideal differentially detected
// BPSK for the same text; AFC pull-in and drift; the cost of a sound card clock 200 ppm off; the
// bandwidth and IMD of the transmitted signal; the IMD the decoder reads from a known distortion.
//
// The signal-to-noise ratio is the signal's mean power against the noise in 2.5 kHz (white noise
// over 0..4000 Hz). Everything is simulated with fixed seeds; a full run works through about a
// day of audio and takes a few minutes. Arguments: "quick" for 2,000 characters a point instead
// of 20,000.
#include "psk/Fft.h"
#include "psk/PskReceiver.h"
#include "psk/PskTransmitter.h"
#include "psk/TransmitQueue.h"
#include "psk/Varicode.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

namespace {

QByteArray MakeText(int length, unsigned seed) {
    static const char* const kWords[] = {
        "the",    "and",  "CQ",      "de",      "PA0XYZ", "K1ABC",  "name", "is",     "Jan",
        "QTH",    "near", "rig",     "100W",    "ant",    "dipole", "rst",  "599",    "tnx",
        "fer",    "QSO",  "wx",      "sunny",   "cold",   "hw?",    "btu",  "73",     "good",
        "signal", "here", "with",    "weather", "today",  "very",   "nice", "report", "thanks",
        "again",  "best", "regards", "OM",      "QRZ?",   "pse",    "k",    "sk"};
    std::mt19937 rng(seed);
    QByteArray text;
    while (text.size() < length) {
        text += kWords[rng() % (sizeof(kWords) / sizeof(kWords[0]))];
        text += rng() % 12 == 0 ? "\r\n" : " ";
    }
    return text.left(length);
}

// Edit distance within a band along the diagonal, over the sent length.
double Cer(const QByteArray& a, const QByteArray& b) {
    const int n = int(a.size()), m = int(b.size());
    const int band = 400 + std::abs(n - m);
    constexpr int kFar = 1 << 29;
    std::vector<int> prev(size_t(m) + 1, kFar), cur(size_t(m) + 1, kFar);
    for (int j = 0; j <= std::min(m, band); ++j)
        prev[size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        const int lo = std::max(1, i - band), hi = std::min(m, i + band);
        std::fill(cur.begin(), cur.end(), kFar);
        if (i <= band)
            cur[0] = i;
        for (int j = lo; j <= hi; ++j)
            cur[size_t(j)] = std::min({prev[size_t(j)] + 1, cur[size_t(j - 1)] + 1,
                                       prev[size_t(j - 1)] + (a[i - 1] != b[j - 1] ? 1 : 0)});
        std::swap(prev, cur);
    }
    return double(prev[size_t(m)]) / n;
}

// Ideal differentially detected BPSK: each bit wrong with 1/2 exp(-Eb/N0); a character is right
// when its code and the two gap bits are.
double TheoryCer(const QByteArray& text, double snrDb, double baud) {
    const double ebn0 = std::pow(10.0, snrDb / 10) * 2500 / baud;
    const double p = 0.5 * std::exp(-ebn0);
    double right = 0;
    for (char c : text)
        right += std::pow(1 - p, VaricodeFor(uint8_t(c)).length + 2);
    return 1 - right / text.size();
}

struct Link {
    PskMode mode;
    double preambleSeconds = 1;
    double snrDb = 0;
    unsigned seed = 1;
    double txHz = 1000;
    double rxHz = 1000;
    double afc = 100;
    double driftHzPerSecond = 0;
    double ppm = 0; // the receiving sound card's clock error (the receiver is not told)
};

struct LinkResult {
    QByteArray received;
    double lockSeconds = -1; // when the receive frequency came within 1 Hz of the signal to stay
};

double SignalPower(const QByteArray& text, PskMode mode) {
    TransmitQueue q;
    q.Push(text);
    q.RequestEnd();
    PskTransmitter tx(&q);
    tx.SetLevel(0.5);
    tx.Start(mode, 1000);
    std::vector<float> block(4096);
    std::vector<PskTransmitter::Event> events;
    double sum = 0;
    long n = 0;
    while (tx.Active()) {
        tx.Generate(block.data(), int(block.size()), &events);
        events.clear();
        for (float v : block)
            sum += double(v) * v;
        n += long(block.size());
    }
    return sum / double(n);
}

LinkResult RunLink(const QByteArray& text, const Link& link, double power) {
    TransmitQueue q;
    q.Push(text);
    q.RequestEnd();
    PskTransmitter tx(&q);
    tx.SetLevel(0.5);
    tx.SetPreambleSeconds(link.preambleSeconds);
    tx.SetFrequencyDrift(link.driftHzPerSecond);
    tx.SetSampleRate(8000 * (1 + link.ppm * 1e-6));
    tx.Start(link.mode, link.txHz);
    PskReceiver rx;
    rx.SetMode(link.mode);
    rx.SetAfcLimit(link.afc);
    rx.SetFrequency(link.rxHz, link.afc > 0 ? 45 : 0);
    std::mt19937 rng(link.seed);
    std::normal_distribution<float> noise(0.f,
                                          float(std::sqrt(power / std::pow(10.0, link.snrDb / 10) * 1.6)));
    LinkResult result;
    std::vector<float> block(400);
    std::vector<PskTransmitter::Event> events;
    std::vector<PskReceiver::Output> out;
    long samples = 0;
    double lockedSince = -1;
    // Until the transmission ends: its carrier tail outlasts the decoder's delay, and noise after
    // it would only add characters of noise (the squelch is open).
    while (tx.Active()) {
        tx.Generate(block.data(), int(block.size()), &events);
        events.clear();
        for (float& v : block)
            v += noise(rng);
        rx.Process(block.data(), int(block.size()), &out);
        for (const auto& o : out)
            if (o.kind == PskReceiver::Output::Character)
                result.received.append(char(o.value));
        out.clear();
        samples += long(block.size());
        const double t = samples / 8000.0;
        const double signalHz = (link.txHz + link.driftHzPerSecond * t) / (1 + link.ppm * 1e-6);
        if (std::abs(rx.Frequency() - signalHz) < 1) {
            if (lockedSince < 0)
                lockedSince = t;
        } else {
            lockedSince = -1;
        }
    }
    result.lockSeconds = lockedSince;
    return result;
}

const char* ModeName(const PskMode& m) {
    return m.doubleSpeed ? "PSK63" : m.qpsk ? "QPSK31" : "BPSK31";
}

// Where a falling curve (cer against snr, ascending snr) crosses `level`, by interpolation of
// log(cer); NaN when it does not.
double Crossing(const std::vector<double>& snr, const std::vector<double>& cer, double level) {
    for (size_t i = 1; i < snr.size(); ++i)
        if (cer[i - 1] >= level && cer[i] < level && cer[i] > 0) {
            const double a = std::log(cer[i - 1]), b = std::log(cer[i]);
            return snr[i - 1] + (std::log(level) - a) / (b - a) * (snr[i] - snr[i - 1]);
        }
    return std::nan("");
}

struct Curve {
    std::vector<double> snr, cer;
};

Curve CerCurve(PskMode mode, const QByteArray& text, double ppm) {
    const double power = SignalPower(text, mode);
    Curve c;
    for (int db = -15; db <= -5; ++db) {
        Link link;
        link.mode = mode;
        link.snrDb = db;
        link.seed = unsigned(100 + db);
        link.ppm = ppm;
        c.snr.push_back(db);
        c.cer.push_back(Cer(text, RunLink(text, link, power).received));
    }
    return c;
}

// Power spectrum of a long stretch of signal, Welch-averaged, in dB; bins of 8000/size Hz.
std::vector<double> Spectrum(const std::vector<float>& s, int size) {
    std::vector<double> power(static_cast<size_t>(size / 2 + 1), 0.0);
    RealFft fft(size);
    int frames = 0;
    for (size_t at = 0; at + size_t(size) <= s.size(); at += size_t(size / 2), ++frames) {
        for (int i = 0; i < size; ++i)
            fft.In()[i] = float(s[at + size_t(i)] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / size)));
        fft.Execute();
        for (size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(std::complex<double>(fft.Out()[k]));
    }
    for (double& p : power)
        p = 10 * std::log10(std::max(p / frames, 1e-30));
    return power;
}

std::vector<float> Transmit(const QByteArray& text, PskMode mode, double preamble, double tail) {
    TransmitQueue q;
    q.Push(text);
    q.RequestEnd();
    PskTransmitter tx(&q);
    tx.SetLevel(0.5);
    tx.SetPreambleSeconds(preamble);
    tx.SetTailSeconds(tail);
    tx.Start(mode, 1000);
    std::vector<float> s;
    std::vector<PskTransmitter::Event> events;
    while (tx.Active()) {
        const size_t at = s.size();
        s.resize(at + 4096);
        tx.Generate(s.data() + at, 4096, &events);
        events.clear();
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
    const int length = quick ? 2000 : 20000;
    const QByteArray text = MakeText(length, 1);
    const PskMode modes[] = {PskMode{}, PskMode::FromFlags(PskMode::kQpsk),
                             PskMode::FromFlags(PskMode::kDoubleSpeed)};

    std::printf("## Character error rate against SNR in 2.5 kHz (%d characters a point, AFC on)\n\n", length);
    std::printf("| SNR dB | BPSK31 | QPSK31 | PSK63 | ideal DBPSK 31.25 Bd | ideal DBPSK 62.5 Bd |\n");
    std::printf("|---|---|---|---|---|---|\n");
    Curve curves[3];
    for (int m = 0; m < 3; ++m)
        curves[m] = CerCurve(modes[m], text, 0);
    Curve theory31, theory63;
    for (size_t i = 0; i < curves[0].snr.size(); ++i) {
        const double db = curves[0].snr[i];
        theory31.snr.push_back(db);
        theory31.cer.push_back(TheoryCer(text, db, 31.25));
        theory63.snr.push_back(db);
        theory63.cer.push_back(TheoryCer(text, db, 62.5));
        std::printf("| %.0f | %.4f | %.4f | %.4f | %.4f | %.4f |\n", db, curves[0].cer[i], curves[1].cer[i],
                    curves[2].cer[i], theory31.cer[i], theory63.cer[i]);
    }
    const double bpsk2 = Crossing(curves[0].snr, curves[0].cer, 0.02);
    const double theory2 = Crossing(theory31.snr, theory31.cer, 0.02);
    const double bpsk3 = Crossing(curves[0].snr, curves[0].cer, 0.001);
    const double qpsk3 = Crossing(curves[1].snr, curves[1].cer, 0.001);
    const double psk63 = Crossing(curves[2].snr, curves[2].cer, 0.02);
    const double theory63at2 = Crossing(theory63.snr, theory63.cer, 0.02);
    std::printf("\nCER 2 %%: BPSK31 at %.2f dB, ideal DBPSK at %.2f dB (BPSK31 %+.2f dB from it); PSK63 at "
                "%.2f dB (ideal %.2f dB)\n",
                bpsk2, theory2, bpsk2 - theory2, psk63, theory63at2);
    std::printf("CER 0.1 %%: BPSK31 at %.2f dB, QPSK31 at %.2f dB (QPSK31 %.2f dB better)\n\n", bpsk3, qpsk3,
                bpsk3 - qpsk3);

    std::printf("## Sound card clock 200 ppm off (receiver not told): SNR for CER 2 %%\n\n");
    std::printf("| mode | 0 ppm | +200 ppm | cost dB |\n|---|---|---|---|\n");
    for (int m = 0; m < 3; ++m) {
        const Curve off = CerCurve(modes[m], text, 200);
        const double a = Crossing(curves[m].snr, curves[m].cer, 0.02), b = Crossing(off.snr, off.cer, 0.02);
        std::printf("| %s | %.2f | %.2f | %.2f |\n", ModeName(modes[m]), a, b, b - a);
    }

    std::printf("\n## AFC: pull-in from 15 Hz off, and a 1 Hz/s drift (300 characters after a 2 s preamble, "
                "10 seeds a cell)\n\n");
    std::printf("| mode | SNR dB | pull-in +15 Hz: CER, median lock s | pull-in -15 Hz: CER, median lock s | "
                "drift +1 Hz/s: CER | drift -1 Hz/s: CER |\n|---|---|---|---|---|---|\n");
    const QByteArray shortText = MakeText(300, 7);
    for (const PskMode& mode : modes) {
        const double power = SignalPower(shortText, mode);
        for (double db : {-8.0, -5.0}) {
            std::printf("| %s | %.0f |", ModeName(mode), db);
            for (double offset : {15.0, -15.0}) {
                std::vector<double> locks;
                QByteArray sent, got;
                double errors = 0;
                for (unsigned seed = 1; seed <= 10; ++seed) {
                    Link link;
                    link.mode = mode;
                    link.snrDb = db;
                    link.seed = seed;
                    link.txHz = 1000 + offset;
                    link.preambleSeconds = 2;
                    const LinkResult r = RunLink(shortText, link, power);
                    errors += Cer(shortText, r.received);
                    locks.push_back(r.lockSeconds);
                }
                std::sort(locks.begin(), locks.end());
                std::printf(" %.4f, %.1f |", errors / 10, locks[5]);
            }
            for (double drift : {1.0, -1.0}) {
                double errors = 0;
                for (unsigned seed = 1; seed <= 10; ++seed) {
                    Link link;
                    link.mode = mode;
                    link.snrDb = db;
                    link.seed = seed;
                    link.afc = 3000;
                    link.preambleSeconds = 2;
                    link.driftHzPerSecond = drift;
                    errors += Cer(shortText, RunLink(shortText, link, power).received);
                }
                std::printf(" %.4f |", errors / 10);
            }
            std::printf("\n");
        }
    }

    std::printf("\n## Transmitted signal\n\n");
    std::printf("| mode | bandwidth at -26 dB (Hz) | idle IMD (dB) |\n|---|---|---|\n");
    for (const PskMode& mode : modes) {
        // Bandwidth: the outermost frequencies where random text stays within 26 dB of the peak.
        const std::vector<float> data = Transmit(MakeText(3000, 3), mode, 0.1, 0.1);
        const std::vector<double> spectrum = Spectrum(data, 8192);
        const double binHz = 8000.0 / 8192;
        const double peak = *std::max_element(spectrum.begin(), spectrum.end());
        size_t lo = spectrum.size(), hi = 0;
        for (size_t k = 0; k < spectrum.size(); ++k)
            if (spectrum[k] >= peak - 26)
                lo = std::min(lo, k), hi = std::max(hi, k);
        // IMD of the idle: the third-order products against the two tones.
        const std::vector<float> idle = Transmit("", mode, 20, 0.1);
        const std::vector<double> s =
            Spectrum(std::vector<float>(idle.begin() + 8000, idle.end() - 8000), 8192);
        const double baud = mode.BaudRate();
        auto level = [&](double hz) {
            double sum = 0;
            const long centre = std::lround(hz / binHz);
            for (long k = centre - 2; k <= centre + 2; ++k)
                sum += std::pow(10.0, s[size_t(k)] / 10);
            return sum;
        };
        const double imd = 10 * std::log10((level(1000 - 1.5 * baud) + level(1000 + 1.5 * baud)) /
                                           (level(1000 - 0.5 * baud) + level(1000 + 0.5 * baud)));
        std::printf("| %s | %.1f | %.1f |\n", ModeName(mode), (hi - lo) * binHz, imd);
    }

    std::printf("\n## IMD read by the decoder from a cubic distortion y = x - k x^3 of the idle\n\n");
    std::printf("| k | true IMD dB | decoder dB | error dB |\n|---|---|---|---|\n");
    for (double k : {0.02, 0.05, 0.1, 0.2, 0.4, 0.8}) {
        std::vector<float> idle = Transmit("", PskMode{}, 12, 0.1);
        // The idle is two tones of amplitude a (half the level 0.5): products 3/4 k a^3 against
        // fundamentals a - 9/4 k a^3.
        const double a = 0.25;
        for (float& v : idle)
            v = float(v - k * v * v * v);
        const double truth = 20 * std::log10(0.75 * k * a * a * a / (a - 2.25 * k * a * a * a));
        PskReceiver rx;
        rx.SetFrequency(1000, 0);
        std::vector<PskReceiver::Output> out;
        rx.Process(idle.data(), int(idle.size()), &out);
        double sum = 0;
        int n = 0;
        for (const auto& o : out)
            if (o.kind == PskReceiver::Output::Imd)
                sum += std::pow(10.0, o.imdDb / 10), ++n;
        const double measured = n ? 10 * std::log10(sum / n) : std::nan("");
        std::printf("| %.2f | %.1f | %.1f | %+.1f |\n", k, truth, measured, measured - truth);
    }
    return 0;
}
