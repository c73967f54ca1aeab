#pragma once
#include <complex>
#include <vector>

// A low-pass filter that keeps one output of every `factor` inputs, for complex baseband.
class FirDecimator {
public:
    // Windowed-sinc low pass (Blackman window) with its -6 dB point at cutoff (a fraction of the
    // input rate, below 0.5) and unit gain at 0 Hz.
    static std::vector<float> LowPass(int taps, double cutoff);

    FirDecimator() = default;
    FirDecimator(std::vector<float> taps, int factor);

    // Takes one input; true with *out set on every factor-th input.
    bool Push(std::complex<float> in, std::complex<float>* out) {
        m_history[m_pos] = m_history[m_pos + m_taps.size()] = in;
        if (++m_pos == m_taps.size())
            m_pos = 0;
        if (++m_phase < m_factor)
            return false;
        m_phase = 0;
        // m_history[m_pos .. m_pos + n) holds the last n inputs, oldest first.
        const std::complex<float>* h = &m_history[m_pos];
        float re = 0, im = 0;
        for (size_t i = 0; i < m_taps.size(); ++i) {
            re += m_taps[i] * h[i].real();
            im += m_taps[i] * h[i].imag();
        }
        *out = {re, im};
        return true;
    }
    void Reset();
    int Factor() const { return m_factor; }
    // Delay of the filter in input samples.
    double Delay() const { return (double(m_taps.size()) - 1) / 2; }

private:
    std::vector<float> m_taps; // symmetric, so the order of the dot product does not matter
    std::vector<std::complex<float>> m_history;
    size_t m_pos = 0;
    int m_factor = 1;
    int m_phase = 0;
};
