// The AFC's search for a signal: the two spectra that find it and the moves they make.
#include "psk/Fft.h"
#include "psk/PskReceiver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRecentSeconds = 10;
constexpr double kClearSignal = 6; // a signal this far over the noise near it (8 dB) is clear

} // namespace

double PskReceiver::CaptureRange() const {
    // Without AFC the search stays within what the loop follows by itself.
    return m_afcLimit > 0 && m_capture > 0 ? m_capture : kLoopRangeHz;
}

PskReceiver::LinePeak PskReceiver::FindLine(ComplexFft& fft, int symbols, double driftHzPerSecond) const {
    // The last `symbols` line values, the trial drift taken out, zero-padded to the transform.
    const int order = m_mode.qpsk ? 4 : 2;
    const double baud = m_mode.BaudRate();
    const int size = fft.Size();
    std::complex<float>* in = fft.In();
    for (int i = 0; i < size; ++i) {
        if (i >= symbols) {
            in[i] = {};
            continue;
        }
        const double t = (i - (symbols - 1) / 2.0) / baud; // seconds from the middle
        const double chirp = -kTwoPi * order * driftHzPerSecond * t * t / 2;
        const int64_t number = m_symbolNumber - symbols + i;
        in[i] = m_lineRing[size_t(number % kLongLineSymbols)] * std::polar(1.f, float(chirp));
    }
    fft.Execute();
    std::vector<float> powers(static_cast<size_t>(size));
    for (int k = 0; k < size; ++k)
        powers[size_t(k)] = std::norm(fft.Out()[k]);
    auto power = [&](int k) { return powers[size_t((k + size) % size)]; };
    int top = 0;
    for (int k = -size / 2; k < size / 2; ++k)
        if (power(k) > power(top))
            top = k;
    const double a = power(top - 1), b = power(top), c = power(top + 1);
    const double denominator = a - 2 * b + c;
    const double between = denominator < 0 ? std::clamp(0.5 * (a - c) / denominator, -0.5, 0.5) : 0;
    std::nth_element(powers.begin(), powers.begin() + size / 2, powers.end());
    LinePeak peak;
    peak.ratio = b / std::max(1e-20f, powers[size_t(size / 2)]);
    peak.hz = (top + between) / size * baud / order;
    return peak;
}

void PskReceiver::SeedLoop(double coarse, double alias) {
    // An unlocked loop a few tenths of a hertz off (a sound card's clock error does that) pulls in
    // only slowly when the signal is weak, the QPSK loop least. A line over four seconds sees such
    // an error clearly: where two in a row agree, the loop's frequency is set to it.
    if (Locked() || m_symbolNumber - m_lineStart < kLongLineSymbols ||
        m_symbolNumber - m_lastSeed < kLineSymbols)
        return;
    m_lastSeed = m_symbolNumber;
    const LinePeak peak = FindLine(*m_longLineFft, kLongLineSymbols, 0);
    double hz = peak.hz + alias * std::round((coarse - peak.hz) / alias);
    const double previous = m_lastLong;
    m_lastLong = peak.ratio >= 20 ? hz : kNoEstimate;
    const double baud = m_mode.BaudRate();
    const double range = m_afcLimit > 0 ? 0.2 * baud : kLoopRangeHz; // what the loop may take
    if (peak.ratio < 20 || std::abs(hz - previous) > 0.2 || std::abs(hz) > range)
        return;
    if (std::abs(hz - m_omega * baud / kTwoPi) > 0.1)
        m_omega = hz * kTwoPi / baud;
}

void PskReceiver::Acquire() {
    // Coarse: the centre of the excess power near the carrier in the baseband spectrum. Good to a
    // hertz or two (QPSK text may tilt its spectrum a little), and a test that a signal is there.
    const double binHz = m_decimatedRate / kAcqSize;
    auto power = [this](int s) { return m_acqPower[size_t((s + kAcqSize) % kAcqSize)]; };
    const int span = std::min(kAcqSize / 2 - 1, int(3 * m_mode.BaudRate() / binHz + m_capture / binHz));
    std::vector<float> sorted;
    for (int s = -span; s <= span; ++s)
        sorted.push_back(power(s));
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const float floor = sorted[sorted.size() / 2];
    const int half = int(std::lround(0.6 * m_mode.BaudRate() / binHz));
    const int wide = int(std::lround(1.5 * m_mode.BaudRate() / binHz));
    const int reach = std::min(int(CaptureRange() / binHz), kAcqSize / 2 - 1 - wide);
    double best = -1;
    int bestBin = 0;
    for (int c = -reach; c <= reach; ++c) {
        double score = 0;
        for (int s = c - half; s <= c + half; ++s)
            score += power(s) - floor;
        if (score > best)
            best = score, bestBin = c;
    }
    // The excess power near the carrier against the noise in the same width: a signal-to-noise
    // ratio in about a baud of bandwidth.
    const double presence = best / (floor * (2 * half + 1));
    m_signalSeen = presence > 3;
    if (!m_signalSeen) {
        m_estimateCount = 0; // nothing there
        return;
    }
    double centre = bestBin;
    for (int round = 0; round < 3; ++round) {
        // Again around the last answer, so the window does not cut the spectrum lopsided.
        double sum = 0, weight = 0;
        const int from = int(std::lround(centre)) - wide;
        for (int s = from; s <= from + 2 * wide; ++s) {
            const double excess = std::max(0.f, power(s) - floor);
            sum += excess * s;
            weight += excess;
        }
        if (weight <= 0)
            return;
        centre = sum / weight;
    }
    const double coarse = centre * binHz;

    // Fine: the symbols with their modulation taken away (squared for BPSK, to the fourth power
    // for QPSK) form a line at twice (four times) the frequency error, whatever the data. Sampled
    // once a symbol its frequency is known only modulo the baud rate, which the coarse estimate
    // settles.
    const int order = m_mode.qpsk ? 4 : 2;
    if (m_symbolNumber - m_lineStart < kLineSymbols)
        return;
    // A drifting signal smears the line (four times its drift for QPSK), so the line is looked for
    // under a few trial drifts, each taken out before the transform; the sharpest wins. The
    // frequency found is that at the middle of the window.
    const double baud = m_mode.BaudRate();
    const double alias = baud / order; // the fine estimate repeats every this many hertz
    double lineRatio = 0, fine = 0;
    for (int trial = -4; trial <= 4; ++trial) {
        const LinePeak peak = FindLine(*m_lineFft, kLineSymbols, 0.5 * trial);
        if (peak.ratio > lineRatio)
            lineRatio = peak.ratio, fine = peak.hz;
    }
    SeedLoop(coarse, alias);
    fine += alias * std::round((coarse - fine) / alias);
    const double offset = std::clamp(fine, -CaptureRange(), CaptureRange());

    // Estimates that are clear of the noise and agree with each other go into a short history of
    // the signal's frequency (in absolute hertz, so moves of the receiver do not matter). A line
    // through it gives where the signal is now and how fast it drifts; the spectra lag behind a
    // drifting signal by about half a window.
    // A loop locked a moment ago still counts as locked here: a weak signal's lock comes and goes.
    const bool locked =
        Locked() || m_symbolNumber - m_lastLocked < int64_t(kRecentSeconds * m_mode.BaudRate());
    const double minimumRatio = locked ? 40 : 15; // peak against the median of the line spectrum
    if (lineRatio < minimumRatio || std::abs(fine - coarse) > alias / 3) {
        m_estimateCount = 0;
        return;
    }
    // The receiver itself may have moved since the middle of the window, by its drift rate.
    const double middle = (kLineSymbols - 1) / 2.0;
    m_estimates[size_t(m_estimateCount % kEstimates)] = {m_symbolNumber - int64_t(middle),
                                                         m_frequency - m_drift * middle + offset};
    ++m_estimateCount;
    // Two estimates will do for a strong signal (the AFC then pulls in within the preamble), three
    // otherwise.
    const int n = std::min(m_estimateCount, kEstimates);
    if (n < (presence >= kClearSignal ? 2 : 3))
        return;
    double st = 0, sf = 0, stt = 0, stf = 0;
    const double t0 = double(m_symbolNumber);
    for (int i = 0; i < n; ++i) {
        const Estimate& e = m_estimates[size_t(i)];
        const double t = double(e.symbol) - t0;
        st += t, sf += e.hz, stt += t * t, stf += t * e.hz;
    }
    const double spread = n * stt - st * st;
    if (spread <= 0)
        return;
    const double rate = n >= 3 ? (n * stf - st * sf) / spread : 0; // Hz a symbol
    const double now = (sf - rate * st) / n;
    for (int i = 0; i < n; ++i) {
        const Estimate& e = m_estimates[size_t(i)];
        if (std::abs(e.hz - (now + rate * (double(e.symbol) - t0))) > 0.6)
            return; // they do not agree
    }
    const double target = now;
    // Act where the loop is not already there: a loop pulls in only slowly from more than a
    // fraction of a hertz (the QPSK loop least). A locked loop is overruled only where it may sit
    // on a wrong frequency, a quarter or half of the baud rate off.
    const double loopHz = m_omega * baud / kTwoPi;
    if (m_afcLimit <= 0 || m_capture <= 0 ||
        std::abs(target - (m_frequency + loopHz)) < (locked ? alias / 2 : 0.5))
        return;
    Tune(target);
    m_omega = 0;
    m_amplitudeSymbols = 0; // what was measured off frequency is of no use
    if (std::abs(rate) > 0.01)
        m_drift = rate;
    // The spectra no longer match the new tuning: gather fresh ones, and pull in.
    m_acqFill = 0;
    m_acqFrames = 0;
    m_lineStart = m_symbolNumber;
    m_lastLong = kNoEstimate;
    // A clear signal is pulled in at once (which also teaches the AFC its drift); a weak one is
    // left to its loop, as a pull-in on a weak signal would only follow the noise.
    m_pullIn = presence >= kClearSignal ? kPullInSymbols : 0;
    m_heldLock = 0;
}
