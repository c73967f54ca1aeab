#pragma once
#include <complex>
#include <cstdint>
#include <vector>

// Intermodulation distortion of a received idle. An idle is a run of phase reversals with
// raised-cosine passages, which is exactly two tones half the baud rate either side of the
// carrier; a transmitter that is not linear adds third-order products at one and a half times the
// baud rate either side. IMD is their power against the two tones, in dB. The meter watches the
// decided phase steps for 36 reversals in a row and measures the baseband stretch they span.
class ImdMeter {
public:
    struct Result {
        bool valid = false; // false when the products cannot be told from the noise
        double imdDb = 0;
    };

    static constexpr int kWindowSymbols = 32;

    // The measurement itself, on n baseband samples of idle (samplesPerSymbol per symbol):
    // Hann window, the power of the tones and of the products (three bins each, for small
    // frequency errors), less the noise measured midway between the third and fifth products.
    static Result Measure(const std::complex<float>* baseband, int n, double samplesPerSymbol);

    void Reset(double samplesPerSymbol);
    // Every baseband sample, in order.
    void PushSample(std::complex<float> z);
    // Index the next PushSample will get.
    int64_t SampleCount() const { return m_count; }
    // A decided symbol: the index of the baseband sample at its centre, and its phase step.
    // True with *out when a window of idle has been measured.
    bool PushSymbol(double centre, int quarterTurns, Result* out);

private:
    static constexpr int kRing = 4096;
    static constexpr int kGuard = 2;
    std::vector<std::complex<float>> m_ring = std::vector<std::complex<float>>(kRing);
    int64_t m_count = 0;
    double m_samplesPerSymbol = 16;
    int m_run = 0;
};
