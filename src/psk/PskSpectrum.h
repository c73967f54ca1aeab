#pragma once
#include <QtGlobal>
#include <memory>
#include <vector>

class RealFft;

// The spectrum of the input for the display: 2048 bins of 3.90625 Hz over 0..8000 Hz (a 2048-point
// FFT with a Hann window; at 8000 samples a second only 0..4000 Hz carry anything), a new frame
// every 400 samples (20 a second). Powers are
// averaged over frames (more slowly in slow mode) and shown as 0..full scale over 100 dB, from
// -100 dB to a full-scale sine; a shown value falls by at most `fall` a frame (0: at once).
class PskSpectrum {
public:
    static constexpr int kBins = 2048;
    static constexpr int kHop = 400;
    static constexpr double kBinHz = 8000.0 / 2048;

    PskSpectrum();
    ~PskSpectrum();

    void SetFormat(bool slow, int fullScale, int fall);
    // Takes input samples; returns how many new frames they completed.
    int Push(const qint16* samples, int n);
    // Display values of bins [first, end), clipped to 0..kBins; the overload flag of the last frame
    // (a sample within 0.3 dB of full scale).
    bool Bins(int* out, int first, int end) const;
    bool Overload() const { return m_overload; }
    // The averaged power of a bin in dB below a full-scale sine (long average, for signal search).
    double LevelDb(int bin) const;
    // The nearest signal standing out of the noise between fromHz (excluded, by a few hertz) and
    // edgeHz, going towards edgeHz; edgeHz when there is none.
    int NextSignal(int fromHz, int edgeHz) const;

private:
    void Frame();

    std::unique_ptr<RealFft> m_fft;
    std::vector<float> m_window;
    std::vector<qint16> m_ring;
    int m_fill = 0; // samples written into the ring so far (mod its size)
    int m_sinceFrame = 0;
    bool m_frameOverload = false;
    bool m_overload = false;
    std::vector<float> m_power;     // averaged for the display
    std::vector<float> m_slowPower; // averaged over a few seconds, for NextSignal
    std::vector<float> m_shown;     // display values before scaling, 0..1
    bool m_slow = false;
    int m_fullScale = 255;
    int m_fall = 0;
    int m_frames = 0;
};
