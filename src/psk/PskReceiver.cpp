#include "psk/PskReceiver.h"

#include "psk/Fft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kHistory = 64; // symbols of centre positions and carrier marks kept

// PLL noise bandwidth as a fraction of the baud rate: BPSK, QPSK (whose fourth-power detector is
// noisier), and while pulling in; and how much of its frequency a locked loop hands to the
// receive frequency each symbol.
constexpr double kLoopBandwidth = 0.064;
constexpr double kQpskLoopBandwidth = 0.035;
constexpr double kPullInBandwidth = 0.08;
constexpr double kAfcShare = 0.05;
constexpr double kAfcDriftShare = kAfcShare * kAfcShare / 4;
constexpr double kMaxDriftHzPerSecond = 3;
constexpr double kDriftLeak = 0.995;
constexpr float kFllGain = 0.03f;
constexpr int kSettleSymbols = 32;
constexpr int kSettleSeconds = 5;

double Wrap(double a) {
    return std::remainder(a, kTwoPi);
}

} // namespace

PskReceiver::PskReceiver() {
    m_fft = std::make_unique<ComplexFft>(kAcqSize);
    m_lineFft = std::make_unique<ComplexFft>(8 * kLineSymbols);
    m_longLineFft = std::make_unique<ComplexFft>(4 * kLongLineSymbols);
    m_lineRing.assign(kLongLineSymbols, {});
    m_acqRing.assign(kAcqSize, {});
    m_acqPower.assign(kAcqSize, 0);
    m_window.resize(kAcqSize);
    for (int i = 0; i < kAcqSize; ++i)
        m_window[size_t(i)] = float(0.5 - 0.5 * std::cos(kTwoPi * (i + 0.5) / kAcqSize));
    m_centres.assign(kHistory, 0);
    m_noCode.assign(kHistory, 0);
    // The matched filter: the raised-cosine pulse over two symbols, sampled 16 times a symbol.
    for (int i = 0; i < kMfTaps; ++i) {
        const double c = std::cos(std::numbers::pi * (i - kSps) / (2.0 * kSps));
        m_mf[size_t(i)] = float(c * c);
    }
    double peak = 0, neighbour = 0;
    for (int i = 0; i < kMfTaps; ++i) {
        peak += double(m_mf[size_t(i)]) * m_mf[size_t(i)];
        if (i + kSps < kMfTaps)
            neighbour += double(m_mf[size_t(i)]) * m_mf[size_t(i + kSps)];
    }
    m_mfPeak = float(peak);
    m_isi = float(neighbour / peak);
    ConfigureFilters();
}

PskReceiver::~PskReceiver() = default;

void PskReceiver::SetMode(PskMode mode) {
    m_mode = mode;
    ConfigureFilters();
}

void PskReceiver::SetSampleRate(double hz) {
    m_sampleRate = hz;
    ConfigureFilters();
}

void PskReceiver::SetFrequency(double frequencyHz, double captureHz) {
    m_setFrequency = frequencyHz;
    m_capture = std::max(0.0, captureHz);
    Tune(frequencyHz);
    Reset();
}

void PskReceiver::SetAfcLimit(double hz) {
    m_afcLimit = std::max(0.0, hz);
}

void PskReceiver::SetSquelch(int threshold, int speed) {
    m_squelchThreshold = std::clamp(threshold, 0, 100);
    m_squelchSpeed = std::clamp(speed, 10, 200);
}

void PskReceiver::ConfigureFilters() {
    const std::vector<float> first = FirDecimator::LowPass(64, 0.0625);
    const std::vector<float> second = FirDecimator::LowPass(32, 0.25);
    m_stage1 = FirDecimator(first, 8);
    m_twoStages = !m_mode.doubleSpeed;
    // Noise bandwidth of the decimation, for the signal-to-noise estimate: the energy of the
    // whole filter's impulse response at the input rate (its gain at 0 Hz is 1).
    std::vector<double> response(first.begin(), first.end());
    if (m_twoStages) {
        m_stage2 = FirDecimator(second, 2);
        std::vector<double> both(first.size() + 8 * (second.size() - 1), 0.0);
        for (size_t i = 0; i < first.size(); ++i)
            for (size_t k = 0; k < second.size(); ++k)
                both[i + 8 * k] += double(first[i]) * second[k];
        response = both;
    }
    double energy = 0;
    for (double v : response)
        energy += v * v;
    m_noiseBandwidth = m_sampleRate * energy;
    m_decimatedRate = m_sampleRate / (m_twoStages ? 16 : 8);
    m_period = m_decimatedRate / m_mode.BaudRate();
    // Loop gains (second order, damping 0.707) for tracking and, wider, for pulling in.
    auto gains = [](double bandwidth, float* kp, float* ki) {
        const double zeta = 0.707;
        const double theta = bandwidth / (zeta + 1 / (4 * zeta));
        const double d = 1 + 2 * zeta * theta + theta * theta;
        *kp = float(4 * zeta * theta / d);
        *ki = float(4 * theta * theta / d);
    };
    gains(m_mode.qpsk ? kQpskLoopBandwidth : kLoopBandwidth, &m_kp, &m_ki);
    gains(kPullInBandwidth, &m_pullKp, &m_pullKi);
    m_detector.Configure(m_mode.qpsk, m_mode.lowerSideband, m_isi);
    Tune(m_frequency);
    Reset();
}

void PskReceiver::Tune(double hz) {
    if (m_afcLimit > 0)
        hz = std::clamp(hz, m_setFrequency - m_afcLimit, m_setFrequency + m_afcLimit);
    m_frequency = std::clamp(hz, 0.0, m_sampleRate / 2);
    m_ncoStep = std::polar(1.0, kTwoPi * m_frequency / m_sampleRate);
}

void PskReceiver::Reset() {
    m_stage1.Reset();
    m_stage2.Reset();
    m_z.fill({});
    m_zPos = 0;
    m_n = 0;
    m_lastY = m_lastCentre = {};
    m_sync.fill(0);
    m_symbols = m_amplitudeSymbols = 0;
    m_nextStrobe = m_period;
    m_phase = m_omega = 0;
    m_drift = 0;
    m_signalSeen = false;
    m_ampAverage = {};
    m_centrePower = m_basebandPower = 0;
    m_snrCountdown = 64;
    m_lock = m_squelch = m_quickLock = 0;
    m_locked = false;
    m_lastLocked = -kLongAgo;
    m_vectors.fill({});
    m_detector.Reset();
    m_varicode.Reset();
    m_imd.Reset(m_period);
    m_symbolNumber = 0;
    m_prevSymbol = m_prevError = {};
    m_pullIn = 0;
    m_heldLock = 0;
    m_carrierRun = m_fadedRun = 0;
    std::fill(m_noCode.begin(), m_noCode.end(), 0);
    std::fill(m_acqRing.begin(), m_acqRing.end(), std::complex<float>{});
    std::fill(m_acqPower.begin(), m_acqPower.end(), 0.f);
    m_acqFill = 0;
    m_acqFrames = 0;
    m_estimateCount = 0;
    m_lineStart = m_lastSeed = 0;
    m_lastLong = kNoEstimate;
    m_snrCountdown = 0;
}

int PskReceiver::SquelchLevel() const {
    return std::clamp(int(std::lround(100 * m_squelch)), 0, 100);
}

std::array<int, 16> PskReceiver::SyncValues() const {
    std::array<int, 16> v{};
    const float top = *std::max_element(m_sync.begin(), m_sync.end());
    if (top > 0)
        for (int i = 0; i < kSps; ++i)
            v[size_t(i)] = int(std::lround(1000 * m_sync[size_t(i)] / top));
    return v;
}

std::array<int, 16> PskReceiver::PhaseVectors() const {
    std::array<int, 16> v{};
    for (int i = 0; i < 8; ++i) {
        const std::complex<float> p = m_vectors[size_t((m_vectorPos + i) % 8)];
        v[size_t(2 * i)] = std::clamp(int(std::lround(1000 * p.real())), -1000, 1000);
        v[size_t(2 * i + 1)] = std::clamp(int(std::lround(1000 * p.imag())), -1000, 1000);
    }
    return v;
}

void PskReceiver::Process(const float* samples, int n, std::vector<Output>* out) {
    for (int i = 0; i < n; ++i) {
        const std::complex<double> b = double(samples[i]) * std::conj(m_nco);
        m_nco *= m_ncoStep;
        if (++m_ncoCount == 4096) {
            m_ncoCount = 0;
            m_nco /= std::abs(m_nco);
        }
        std::complex<float> d1, d2;
        if (!m_stage1.Push(std::complex<float>(b), &d1))
            continue;
        if (!m_twoStages)
            PushBaseband(d1, out);
        else if (m_stage2.Push(d1, &d2))
            PushBaseband(d2, out);
    }
}

void PskReceiver::PushBaseband(std::complex<float> z, std::vector<Output>* out) {
    m_z[size_t(m_zPos)] = m_z[size_t(m_zPos + kZRing)] = z;
    m_zPos = (m_zPos + 1) % kZRing;
    const std::complex<float>* seg = &m_z[size_t(m_zPos + kZRing - kMfTaps)];
    float re = 0, im = 0;
    for (int i = 0; i < kMfTaps; ++i) {
        re += m_mf[size_t(i)] * seg[i].real();
        im += m_mf[size_t(i)] * seg[i].imag();
    }
    const std::complex<float> y(re, im);
    const std::complex<float> centre = seg[kSps]; // the input at the filter's centre

    m_imd.PushSample(centre);
    m_basebandPower += (std::norm(z) - m_basebandPower) / float(std::min<int64_t>(m_n + 1, 1024));
    m_acqRing[size_t(m_acqFill % kAcqSize)] = z;
    if (++m_acqFill % 64 == 0 && m_acqFill >= kAcqSize) {
        // A new baseband spectrum every four symbols' worth of samples.
        std::complex<float>* in = m_fft->In();
        for (int i = 0; i < kAcqSize; ++i)
            in[i] = m_acqRing[size_t((m_acqFill + i) % kAcqSize)] * m_window[size_t(i)];
        m_fft->Execute();
        const float share = m_acqFrames == 0 ? 1.f : 0.125f;
        for (int i = 0; i < kAcqSize; ++i)
            m_acqPower[size_t(i)] += share * (std::norm(m_fft->Out()[i]) - m_acqPower[size_t(i)]);
        ++m_acqFrames;
        if (m_acqFrames >= 2 && m_acqFrames % 2 == 0)
            Acquire();
    }

    const int64_t n = m_n++;
    const float power = std::norm(y);
    const float syncShare = std::max(1.f / 64, 1.f / float(n / kSps + 1));
    m_sync[size_t(n % kSps)] += syncShare * (power - m_sync[size_t(n % kSps)]);

    if (n >= 1 && m_nextStrobe <= double(n)) {
        const float frac = float(std::clamp(m_nextStrobe - double(n - 1), 0.0, 1.0));
        const std::complex<float> ys = m_lastY + frac * (y - m_lastY);
        const std::complex<float> cs = m_lastCentre + frac * (centre - m_lastCentre);
        OnSymbol(ys, cs, m_nextStrobe - kSps, out);
        // Sample where the symbols are strongest: the centre of the sync profile.
        std::complex<float> c{};
        for (int i = 0; i < kSps; ++i)
            c += m_sync[size_t(i)] * std::polar(1.f, float(kTwoPi * i / kSps));
        const double target = std::arg(c) / kTwoPi * kSps;
        double error = std::remainder(target - m_nextStrobe, double(kSps));
        const double limit = m_symbols < 64 ? 2.0 : 0.5;
        m_nextStrobe += m_period + std::clamp(0.25 * error, -limit, limit);
        if (m_nextStrobe <= double(n))
            m_nextStrobe = double(n) + 1;
    }
    m_lastY = y;
    m_lastCentre = centre;
}

void PskReceiver::OnSymbol(std::complex<float> y, std::complex<float> centre, double centreIndex,
                           std::vector<Output>* out) {
    ++m_symbols;
    const std::complex<float> turn = std::polar(1.f, float(-m_phase));
    const std::complex<float> r = y * turn;
    const std::complex<float> c = centre * turn;

    // Amplitude from the undisturbed input at the symbol centre, where the raised-cosine pulses
    // of the neighbours are zero: the mean of its square (fourth power for QPSK) has no noise bias.
    const std::complex<float> c2 = c * c;
    const std::complex<float> c4 = m_mode.qpsk ? c2 * c2 : c2;
    const float share = std::max(1.f / 64, 1.f / float(++m_amplitudeSymbols));
    m_ampAverage += share * (c4 - m_ampAverage);
    const float amp =
        m_mode.qpsk ? std::sqrt(std::sqrt(std::abs(m_ampAverage))) : std::sqrt(std::abs(m_ampAverage));
    const float scale = amp * m_mfPeak;
    m_centrePower += share * (std::norm(c) - m_centrePower);
    if (--m_snrCountdown <= 0) {
        // Signal-to-noise ratio in 2.5 kHz: the centre samples hold the signal's amplitude plus
        // the noise of the decimated band, and all samples the signal's mean power plus it.
        m_snrCountdown = 32;
        const double noise = m_centrePower - double(amp) * amp;
        const double signal = m_basebandPower - noise;
        if (Locked() && noise > 0 && signal > 0)
            out->push_back(
                Output{Output::SignalToNoise,
                       int(std::lround(10 * std::log10(signal / (noise * 2500 / m_noiseBandwidth))))});
    }
    const std::complex<float> rn = scale > 1e-9f ? r / scale : std::complex<float>{};
    {
        // The symbol before the loop turned it, its modulation taken away, for Acquire.
        const std::complex<float> raw = scale > 1e-9f ? y / scale : std::complex<float>{};
        std::complex<float> line = raw * raw;
        if (m_mode.qpsk)
            line *= line;
        const float size = std::abs(line);
        m_lineRing[size_t(m_symbolNumber % kLongLineSymbols)] =
            size > 0 ? line * (std::abs(raw) / size) : line;
    }

    // Phase error: the symbol raised to the power that takes away the modulation (square for
    // BPSK, fourth power for QPSK), and how closely the symbol keeps to its phase: the cosine of
    // that power's angle, 1 on the spot, 0 on average for noise.
    std::complex<float> powered = rn * rn;
    float gain = 0.5f;
    if (m_mode.qpsk)
        powered *= powered, gain = 0.25f;
    const float mag = std::abs(powered);
    float error = gain * powered.imag() / std::max(1.f, mag);
    const float alignment = mag > 0 ? powered.real() / mag : 0;
    // For a while after tuning (until the loop has held lock a little), the loop works against
    // the nearest allowed phase instead, and its frequency part also hears how far that error
    // turned since the last symbol: this pulls in from a few hertz off, where the power law's
    // error averages out (the QPSK loop's most). Later it would only add noise.
    if (m_pullIn > 0) {
        std::complex<float> nearest;
        if (m_mode.qpsk)
            nearest = std::abs(rn.real()) >= std::abs(rn.imag())
                          ? std::complex<float>(rn.real() >= 0 ? 1.f : -1.f, 0)
                          : std::complex<float>(0, rn.imag() >= 0 ? 1.f : -1.f);
        else
            nearest = rn.real() >= 0 ? 1.f : -1.f;
        const std::complex<float> q = rn * std::conj(nearest);
        error = std::clamp(q.imag(), -1.f, 1.f);
        const std::complex<float> turned = q * std::conj(m_prevError);
        m_omega += kFllGain * std::clamp(turned.imag(), -1.f, 1.f);
        m_prevError = q;
        m_heldLock = Locked() ? m_heldLock + 1 : 0;
        m_pullIn = m_heldLock >= 64 ? 0 : m_pullIn - 1;
    }
    const float kp = m_pullIn > 0 ? m_pullKp : m_kp;
    const float ki = m_pullIn > 0 ? m_pullKi : m_ki;
    m_phase = Wrap(m_phase + m_omega + kp * error);
    m_omega += ki * error;

    m_lock += (alignment - m_lock) / (m_mode.qpsk ? 64 : 32);
    const float threshold = m_mode.qpsk ? kQpskLockThreshold : kLockThreshold;
    if (m_lock > threshold)
        m_locked = true;
    else if (m_lock < threshold / 2)
        m_locked = false;
    if (m_locked)
        m_lastLocked = m_symbolNumber;
    const double squelchSymbols = std::max(1.0, m_squelchSpeed / 150.0 * m_mode.BaudRate());
    m_squelch += float((alignment - m_squelch) / squelchSymbols);

    const double baud = m_decimatedRate / m_period;
    if (m_afcLimit > 0 && (Locked() || (m_pullIn > 0 && m_signalSeen))) {
        // AFC: a locked (or pulling-in) loop hands its frequency on to the receive frequency, bit
        // by bit, and a second integrator learns how fast that frequency moves, so that a
        // drifting signal is followed without a standing phase error. The rate is learnt only
        // from a clearly locked (or pulling-in) loop: from a weak signal it would learn the noise.
        const double loopHz = m_omega * baud / kTwoPi;
        const float strong = 2 * (m_mode.qpsk ? kQpskLockThreshold : kLockThreshold);
        if (m_pullIn > 0 || m_lock > strong)
            m_drift += kAfcDriftShare * loopHz;
        // No signal drifts faster than a few hertz a second.
        const double fastest = kMaxDriftHzPerSecond / baud;
        m_drift = std::clamp(m_drift, -fastest, fastest);
        const double before = m_frequency;
        Tune(m_frequency + kAfcShare * loopHz + m_drift);
        m_omega -= (m_frequency - before - m_drift) * kTwoPi / baud;
    } else {
        m_drift *= kDriftLeak; // a rate the loop does not confirm fades away
    }
    // The loop alone follows a few hertz at most (without AFC, that is all there is).
    const double most = kTwoPi * (m_afcLimit > 0 ? 0.2 * baud : kLoopRangeHz) / baud;
    m_omega = std::clamp(m_omega, -most, most);

    m_vectors[size_t(m_vectorPos)] = rn;
    m_vectorPos = (m_vectorPos + 1) % 8;

    // Stretches that carry no code, so that nothing is decoded from them: the signal gone for two
    // symbols or more (the gaps of a CW identification), for QPSK a steady carrier (the end of a
    // transmission; the code never holds more than four steps of none in a row), and the
    // receiver not settled.
    const size_t slot = size_t(m_symbolNumber % kHistory);
    m_centres[slot] = centreIndex;
    m_noCode[slot] = 0;
    auto mark = [this](int symbols) {
        for (int k = 0; k < symbols; ++k)
            m_noCode[size_t((m_symbolNumber - k + kHistory) % kHistory)] = 1;
    };
    // A fade marks the symbol before it and the one after it too: their edges are no code either.
    const bool faded = std::norm(rn) < 0.04f;
    if (!faded && m_fadedRun >= 2)
        mark(1);
    m_fadedRun = faded ? m_fadedRun + 1 : 0;
    if (m_fadedRun >= 2)
        mark(std::min(m_fadedRun, 3));
    if (m_mode.qpsk) {
        const std::complex<float> step = rn * std::conj(m_prevSymbol);
        m_carrierRun = step.real() > std::abs(step.imag()) ? m_carrierRun + 1 : 0;
        if (m_carrierRun >= 8)
            mark(std::min(m_carrierRun, 8));
    }
    m_prevSymbol = rn;
    // Bits are noise while the symbol clock and the phase settle after tuning, and while the loop
    // pulls in after the AFC moved the receiver onto a signal.
    m_quickLock += (alignment - m_quickLock) / 8;
    // In the first seconds after tuning the signal may still be off frequency, its phase turning:
    // the symbols' alignment is then near nothing.
    const bool starting = m_symbols < kSettleSeconds * m_mode.BaudRate();
    if (m_symbols <= kSettleSymbols || (m_pullIn > 0 && m_quickLock < (m_mode.qpsk ? 0.3f : 0.6f)) ||
        (starting && m_quickLock < (m_mode.qpsk ? 0.15f : 0.3f)))
        mark(1);

    TrellisDetector::Decision d;
    if (m_detector.Push(rn, &d)) {
        const size_t decided = size_t((m_symbolNumber - m_detector.Delay() + kHistory) % kHistory);
        ImdMeter::Result imd;
        if (m_imd.PushSymbol(m_centres[decided], d.quarterTurns, &imd) && imd.valid)
            out->push_back(Output{Output::Imd, 0, 0, imd.imdDb});
        if (m_noCode[decided]) {
            m_varicode.Reset();
        } else {
            const int ch = m_varicode.Push(d.bit);
            if (ch >= 0 && SquelchLevel() >= m_squelchThreshold)
                out->push_back(Output{Output::Character, ch, SquelchLevel()});
        }
    }
    ++m_symbolNumber;
}
