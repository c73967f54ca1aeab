#include "psk/FirDecimator.h"

#include <cmath>
#include <numbers>

std::vector<float> FirDecimator::LowPass(int taps, double cutoff) {
    std::vector<float> h(static_cast<size_t>(taps));
    const double mid = (taps - 1) / 2.0;
    double sum = 0;
    std::vector<double> v(static_cast<size_t>(taps));
    for (int i = 0; i < taps; ++i) {
        const double x = i - mid;
        const double sinc =
            x == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * x) / (std::numbers::pi * x);
        const double a = 2 * std::numbers::pi * i / (taps - 1);
        const double blackman = 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2 * a);
        v[size_t(i)] = sinc * blackman;
        sum += v[size_t(i)];
    }
    for (int i = 0; i < taps; ++i)
        h[size_t(i)] = float(v[size_t(i)] / sum);
    return h;
}

FirDecimator::FirDecimator(std::vector<float> taps, int factor) : m_taps(std::move(taps)), m_factor(factor) {
    Reset();
}

void FirDecimator::Reset() {
    m_history.assign(m_taps.size() * 2, {});
    m_pos = 0;
    m_phase = 0;
}
