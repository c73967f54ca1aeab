#include "psk/ImdMeter.h"

#include <cmath>
#include <numbers>

namespace {

// Power at `cycles` per sample of the windowed samples.
double PowerAt(const std::vector<std::complex<float>>& x, double cycles) {
    std::complex<double> sum = 0;
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi * cycles);
    std::complex<double> rot = 1;
    for (const auto& v : x) {
        sum += std::complex<double>(v) * rot;
        rot *= step;
    }
    return std::norm(sum);
}

} // namespace

ImdMeter::Result ImdMeter::Measure(const std::complex<float>* baseband, int n, double samplesPerSymbol) {
    Result result;
    if (n < 64 || samplesPerSymbol <= 0)
        return result;
    std::vector<std::complex<float>> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / n);
        x[size_t(i)] = baseband[i] * float(w);
    }
    const double baud = 1.0 / samplesPerSymbol; // cycles per sample
    const double bin = 1.0 / n;
    auto threeBins = [&](double f) { return PowerAt(x, f - bin) + PowerAt(x, f) + PowerAt(x, f + bin); };
    const double tones = threeBins(0.5 * baud) + threeBins(-0.5 * baud);
    const double products = threeBins(1.5 * baud) + threeBins(-1.5 * baud);
    double noise = 0;
    int noiseBins = 0;
    for (int side : {-1, 1})
        for (int k = -2; k <= 2; ++k, ++noiseBins)
            noise += PowerAt(x, side * 2.0 * baud + k * bin);
    const double noiseInProducts = 6 * noise / noiseBins;
    const double clean = products - noiseInProducts;
    // Only a clear measurement counts: the tones 30 dB over the noise in their bins, the products
    // 6 dB over it. Below that the noise would pass for distortion.
    if (tones <= 1000 * noiseInProducts || clean <= 4 * noiseInProducts)
        return result;
    result.valid = true;
    result.imdDb = 10 * std::log10(clean / tones);
    return result;
}

void ImdMeter::Reset(double samplesPerSymbol) {
    m_samplesPerSymbol = samplesPerSymbol;
    m_run = 0;
}

void ImdMeter::PushSample(std::complex<float> z) {
    m_ring[size_t(m_count++ % kRing)] = z;
}

bool ImdMeter::PushSymbol(double centre, int quarterTurns, Result* out) {
    if (quarterTurns != 2) {
        m_run = 0;
        return false;
    }
    if (++m_run < kWindowSymbols + 2 * kGuard)
        return false;
    m_run = 0;
    // The reversals ran from about the centre of the symbol before the first of them up to this
    // one; measure the middle, clear of the filters' transients.
    const int n = int(std::lround(kWindowSymbols * m_samplesPerSymbol));
    const int64_t end = int64_t(std::floor(centre - kGuard * m_samplesPerSymbol));
    const int64_t start = end - n;
    if (start < 0 || end > m_count || m_count - start > kRing)
        return false;
    std::vector<std::complex<float>> segment(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        segment[size_t(i)] = m_ring[size_t((start + i) % kRing)];
    *out = Measure(segment.data(), n, m_samplesPerSymbol);
    return true;
}
