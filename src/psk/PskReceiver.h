#pragma once
#include "psk/FirDecimator.h"
#include "psk/ImdMeter.h"
#include "psk/PskMode.h"
#include "psk/TrellisDetector.h"
#include "psk/Varicode.h"

#include <array>
#include <complex>
#include <memory>
#include <vector>

class ComplexFft;

// One receive channel: finds and follows a PSK signal near the receive frequency and decodes it.
//
// The input is mixed down to complex baseband at the receive frequency and decimated to 16
// samples a symbol (8000 Hz to 500 Hz for 31.25 baud, to 1000 Hz for 62.5 baud). A matched filter
// (the raised-cosine pulse itself) follows. The symbol clock comes from where in the symbol the
// filtered signal is strongest: its power is kept for each of the 16 sample positions (the sync
// values) and the sampling instant follows the centre of that profile. A phase-locked loop
// (squaring for BPSK, fourth power for QPSK) turns the sampled symbols so that the detector can
// work coherently; with AFC on, its frequency passes on to the receive frequency, with a second
// integrator for drifting signals. The AFC finds a signal within the capture range from two
// spectra: the baseband's (where the power lies, and whether there is a signal at all) and that
// of the symbols with the modulation taken away (a line at a multiple of the frequency error,
// searched under a few trial drifts). The trellis detector decides the bits (for QPSK it is the
// soft-decision Viterbi decoder), the Varicode decoder makes characters, and the squelch (how
// closely the symbols keep to their phases) decides which characters are shown. Stretches that
// carry no code (the receiver still settling, fades, a steady carrier) give no characters.
class PskReceiver {
public:
    struct Output {
        enum Kind { Character, Imd, SignalToNoise } kind;
        int value = 0;    // Character: the byte; SignalToNoise: dB in 2.5 kHz
        int quality = 0;  // Character: the squelch level when it was decoded, 0..100
        double imdDb = 0; // Imd
    };

    PskReceiver();
    ~PskReceiver();
    PskReceiver(const PskReceiver&) = delete;
    PskReceiver& operator=(const PskReceiver&) = delete;

    void SetMode(PskMode mode);
    PskMode Mode() const { return m_mode; }
    // The sound card's true sample rate (8000 Hz corrected by its clock error).
    void SetSampleRate(double hz);
    // Tunes to frequencyHz and starts afresh. With AFC on, a signal within captureHz is searched
    // for and followed, no further than the AFC limit from frequencyHz.
    void SetFrequency(double frequencyHz, double captureHz);
    // The AFC range in Hz either side of the frequency last set; 0 switches AFC off.
    void SetAfcLimit(double hz);
    // Characters are given only while the squelch level (0..100) is at least threshold; speed
    // 10..200 is the squelch's averaging time in 1/150 s (larger is slower).
    void SetSquelch(int threshold, int speed);

    // The receive frequency after AFC.
    double Frequency() const { return m_frequency; }
    int SquelchLevel() const;
    bool Locked() const { return m_locked; }

    // Display data: the signal power at the 16 sample positions of a symbol (0..1000), the last 8
    // symbols as vectors of length up to 1000 (x, y pairs).
    std::array<int, 16> SyncValues() const;
    std::array<int, 16> PhaseVectors() const;

    void Process(const float* samples, int n, std::vector<Output>* out);
    void Reset();

private:
    // Averages of the symbols' alignment above which the loop counts as locked, until it falls
    // below half of it (noise alone averages 0; the fourth power of QPSK is more spread by noise
    // than the square of BPSK).
    static constexpr float kLockThreshold = 0.45f;
    static constexpr float kQpskLockThreshold = 0.2f;
    static constexpr int kSps = 16;    // baseband samples a symbol
    static constexpr int kMfTaps = 33; // the raised-cosine pulse over two symbols
    static constexpr int kZRing = 64;  // baseband history for the matched filter
    static constexpr int kAcqSize = 512;
    static constexpr int kPullInSymbols = 256;
    static constexpr double kLoopRangeHz = 3; // how far the loop follows by itself

    void ConfigureFilters();
    void PushBaseband(std::complex<float> z, std::vector<Output>* out);
    void OnSymbol(std::complex<float> y, std::complex<float> centre, double centreIndex,
                  std::vector<Output>* out);
    struct LinePeak {
        double ratio = 0; // the peak against the median of the spectrum
        double hz = 0;    // the frequency error it stands for (modulo the baud rate / order)
    };
    LinePeak FindLine(ComplexFft& fft, int symbols, double driftHzPerSecond) const;
    void SeedLoop(double coarse, double alias);
    void Acquire();
    double CaptureRange() const;
    void Tune(double hz);

    PskMode m_mode;
    double m_sampleRate = kPskSampleRate;
    double m_setFrequency = 1000;
    double m_frequency = 1000;
    double m_capture = 0;
    double m_afcLimit = 0;
    int m_squelchThreshold = 0;
    int m_squelchSpeed = 75;

    std::complex<double> m_nco{1, 0}, m_ncoStep{1, 0};
    int m_ncoCount = 0;
    FirDecimator m_stage1, m_stage2;
    bool m_twoStages = true;
    double m_decimatedRate = 500;
    double m_period = kSps; // symbol period in baseband samples

    std::array<float, kMfTaps> m_mf{};
    float m_mfPeak = 1; // matched-filter output of a lone pulse at its centre
    float m_isi = 0;    // what a neighbouring pulse leaves at a centre, relative to m_mfPeak
    std::array<std::complex<float>, 2 * kZRing> m_z{};
    int m_zPos = 0;
    int64_t m_n = 0; // baseband samples so far
    std::complex<float> m_lastY{}, m_lastCentre{};

    std::array<float, kSps> m_sync{};
    int m_symbols = 0;
    int m_amplitudeSymbols = 0; // symbols in the amplitude and noise averages
    double m_nextStrobe = kSps;

    double m_phase = 0, m_omega = 0; // PLL, radians and radians a symbol
    double m_drift = 0;              // AFC: Hz a symbol the receive frequency moves
    bool m_signalSeen = false;       // the last spectrum showed a signal within the capture range
    float m_kp = 0, m_ki = 0;
    float m_pullKp = 0, m_pullKi = 0;
    std::complex<float> m_ampAverage{};
    float m_lock = 0;      // average alignment of the symbols with their phases, -1..1
    bool m_locked = false; // m_lock rose above the threshold and has not fallen below half of it
    static constexpr int64_t kLongAgo = int64_t(1) << 40;
    int64_t m_lastLocked = -kLongAgo; // symbol number when the loop was last locked
    float m_squelch = 0;              // the same with the squelch's time constant
    float m_quickLock = 0;            // the same over a few symbols
    std::array<std::complex<float>, 8> m_vectors{};
    int m_vectorPos = 0;

    TrellisDetector m_detector;
    VaricodeDecoder m_varicode;
    ImdMeter m_imd;
    std::vector<double> m_centres; // baseband index of each symbol's centre, by symbol number
    int64_t m_symbolNumber = 0;
    std::complex<float> m_prevSymbol{};
    std::complex<float> m_prevError{}; // pulling in: the last symbol against its nearest phase
    int m_pullIn = 0;                  // symbols left for pulling in
    int m_heldLock = 0;                // symbols in a row the loop has been locked
    int m_carrierRun = 0;              // QPSK: symbols in a row without a phase step
    int m_fadedRun = 0;                // symbols in a row without signal
    std::vector<uint8_t> m_noCode;     // by symbol number: part of a stretch that carries no code

    std::unique_ptr<ComplexFft> m_fft;
    static constexpr int kLineSymbols = 32;      // the line for acquisition
    static constexpr int kLongLineSymbols = 128; // the line for setting the loop
    static constexpr double kNoEstimate = 1e9;
    std::unique_ptr<ComplexFft> m_lineFft;
    std::unique_ptr<ComplexFft> m_longLineFft;
    std::vector<std::complex<float>> m_lineRing; // by symbol number
    int64_t m_lineStart = 0;                     // symbol number from which the line values fit the tuning
    int64_t m_lastSeed = 0;
    double m_lastLong = kNoEstimate;
    std::vector<std::complex<float>> m_acqRing;
    std::vector<float> m_acqPower;
    std::vector<float> m_window;
    int m_acqFill = 0;
    int m_acqFrames = 0;
    struct Estimate {
        int64_t symbol;
        double hz;
    };
    static constexpr int kEstimates = 6;
    std::array<Estimate, kEstimates> m_estimates{}; // the last agreeing frequency estimates
    int m_estimateCount = 0;
    int m_snrCountdown = 0;
    double m_noiseBandwidth = 500; // of the decimation, Hz
    float m_basebandPower = 0;
    float m_centrePower = 0;
};
