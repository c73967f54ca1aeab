#include "psk/PskSpectrum.h"

#include "psk/Fft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kSize = 2048; // bins of 3.90625 Hz; the upper half of the 2048 (4..8 kHz) stays empty
constexpr double kRangeDb = 100;
constexpr qint16 kOverload = 31000; // about -0.5 dB

} // namespace

PskSpectrum::PskSpectrum()
    : m_fft(std::make_unique<RealFft>(kSize)), m_window(kSize), m_ring(kSize, 0), m_power(kBins, 0),
      m_slowPower(kBins, 0), m_shown(kBins, 0) {
    // Hann window, scaled so a full-scale sine on a bin centre gives power 1.
    const double peak = 32767.0 * kSize / 4;
    for (int i = 0; i < kSize; ++i)
        m_window[size_t(i)] = float((0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kSize)) / peak);
}

PskSpectrum::~PskSpectrum() = default;

void PskSpectrum::SetFormat(bool slow, int fullScale, int fall) {
    m_slow = slow;
    m_fullScale = std::max(1, fullScale);
    m_fall = std::max(0, fall);
}

int PskSpectrum::Push(const qint16* samples, int n) {
    int frames = 0;
    for (int i = 0; i < n; ++i) {
        m_ring[size_t(m_fill)] = samples[i];
        m_fill = (m_fill + 1) % kSize;
        if (samples[i] >= kOverload || samples[i] <= -kOverload)
            m_frameOverload = true;
        if (++m_sinceFrame == kHop) {
            m_sinceFrame = 0;
            Frame();
            ++frames;
        }
    }
    return frames;
}

void PskSpectrum::Frame() {
    float* in = m_fft->In();
    for (int i = 0; i < kSize; ++i)
        in[i] = float(m_ring[size_t((m_fill + i) % kSize)]) * m_window[size_t(i)];
    m_fft->Execute();
    const float share = m_frames == 0 ? 1.f : (m_slow ? 0.125f : 0.5f);
    const float slowShare = m_frames == 0 ? 1.f : 0.02f;
    const float fall = float(m_fall) / float(m_fullScale);
    for (int b = 0; b < kBins; ++b) {
        const float p = b <= kSize / 2 ? std::norm(m_fft->Out()[b]) : 0.f;
        m_power[size_t(b)] += share * (p - m_power[size_t(b)]);
        m_slowPower[size_t(b)] += slowShare * (p - m_slowPower[size_t(b)]);
        const double db = 10 * std::log10(std::max(1e-12f, m_power[size_t(b)]));
        const float level = float(std::clamp((db + kRangeDb) / kRangeDb, 0.0, 1.0));
        float& shown = m_shown[size_t(b)];
        shown = m_fall > 0 ? std::max(level, shown - fall) : level;
    }
    m_overload = m_frameOverload;
    m_frameOverload = false;
    ++m_frames;
}

bool PskSpectrum::Bins(int* out, int first, int end) const {
    for (int b = first; b < end; ++b) {
        const int clipped = std::clamp(b, 0, kBins - 1);
        out[b - first] = int(std::lround(m_shown[size_t(clipped)] * m_fullScale));
    }
    return m_overload;
}

double PskSpectrum::LevelDb(int bin) const {
    return 10 * std::log10(std::max(1e-12f, m_slowPower[size_t(std::clamp(bin, 0, kBins - 1))]));
}

int PskSpectrum::NextSignal(int fromHz, int edgeHz) const {
    // Power summed over about 40 Hz around each bin: a PSK signal (two idle tones 31 Hz apart, or
    // data between them) then peaks at its centre.
    constexpr int kHalf = 5;
    auto smoothed = [this](int b) {
        double sum = 0;
        for (int k = b - kHalf; k <= b + kHalf; ++k)
            sum += m_slowPower[size_t(std::clamp(k, 0, kBins - 1))];
        return sum;
    };
    const int from = std::clamp(int(std::lround(fromHz / kBinHz)), 0, kBins - 1);
    const int edge = std::clamp(int(std::lround(edgeHz / kBinHz)), 0, kBins - 1);
    const int step = edge >= from ? 1 : -1;
    // The noise floor: the median over the search range and its surroundings.
    const int low = std::clamp(std::min(from, edge) - 64, 0, kBins - 1);
    const int high = std::clamp(std::max(from, edge) + 64, 0, kBins - 1);
    std::vector<double> sums;
    for (int b = low; b <= high; ++b)
        sums.push_back(smoothed(b));
    std::nth_element(sums.begin(), sums.begin() + long(sums.size() / 2), sums.end());
    const double floor = sums[sums.size() / 2];
    // The first peak 10 dB over the floor, more than 20 Hz on from the start so that the signal
    // being received is stepped over.
    constexpr int kClear = 6;
    for (int b = from + step * kClear; step > 0 ? b <= edge : b >= edge; b += step) {
        const double level = smoothed(b);
        if (level < 10 * floor || level <= 0)
            continue;
        bool peak = true;
        for (int k = b - kHalf; k <= b + kHalf && peak; ++k)
            if (k != b && smoothed(k) > level)
                peak = false;
        if (peak)
            return int(std::lround(b * kBinHz));
    }
    return edgeHz;
}
