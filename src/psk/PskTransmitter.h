#pragma once
#include "psk/ConvolutionalCode.h"
#include "psk/MorseCode.h"
#include "psk/PskMode.h"

#include <complex>
#include <string>
#include <vector>

class TransmitQueue;

// The transmitted signal, sample by sample. Each symbol is a phase (BPSK: a reversal for a 0
// bit, none for a 1 bit; QPSK: the quarter turns of the convolutional code); between the centres
// of two symbols the signal passes from one to the next along a raised cosine, so a reversal dips
// to zero and an unchanged phase keeps a steady carrier. A transmission is: the preamble of
// reversals, the queued characters in Varicode with two 0 bits after each (reversals while the
// queue is empty), after an end request a flush of reversals, the tail of steady carrier, a fade,
// and the CW identification when it was asked for. The tune carrier is a steady carrier until
// the end is asked for.
class PskTransmitter {
public:
    enum class Phase { Off, Preamble, Data, Flush, Tail, Fade, CwId, Tune };
    struct Event {
        enum Kind { Echo, TailStarted, Ended } kind;
        int value = 0; // the character for Echo
    };

    explicit PskTransmitter(TransmitQueue* queue);

    // The true sample rate of the sound card (8000 Hz corrected by its clock error).
    void SetSampleRate(double hz) { m_sampleRate = hz; }
    void SetPreambleSeconds(double s) { m_preambleSeconds = s; }
    void SetTailSeconds(double s) { m_tailSeconds = s; }
    void SetCwIdText(std::string text) { m_cwIdText = std::move(text); }
    void SetCwIdWordsPerMinute(int wpm) { m_cwWpm = wpm; }
    // Peak amplitude of the output, full scale 1.
    void SetLevel(double level) { m_level = level; }
    // A transmitter whose frequency creeps (Hz a second), to measure a receiver's AFC with.
    void SetFrequencyDrift(double hzPerSecond) { m_drift = hzPerSecond; }

    void Start(PskMode mode, double frequencyHz);
    void StartTune(double frequencyHz);
    // Tune: ends the carrier. Data: ends once the queue is empty (a queue end request).
    void EndAfterQueue();
    // Fades out within a few milliseconds and ends; the queue is left to the caller.
    void Abort();

    bool Active() const { return m_phase != Phase::Off; }
    Phase CurrentPhase() const { return m_phase; }
    PskMode Mode() const { return m_mode; }

    // Fills `out` with the next n samples (zeros when off) and appends what happened.
    void Generate(float* out, int n, std::vector<Event>* events);

    // The flush after the last character, in symbols, so a decoder can finish it.
    static int FlushSymbols(const PskMode& mode) { return mode.qpsk ? 40 : 4; }

private:
    std::complex<float> NextSymbol(std::vector<Event>* events);
    int NextDataBit(std::vector<Event>* events);
    std::complex<float> Step(int quarterTurns);
    void BeginCw();
    float CwEnvelope();

    TransmitQueue* m_queue;
    double m_sampleRate = kPskSampleRate;
    double m_preambleSeconds = 1.0;
    double m_tailSeconds = 1.0;
    double m_level = 1.0;
    std::string m_cwIdText;
    int m_cwWpm = 20;

    PskMode m_mode;
    Phase m_phase = Phase::Off;
    int m_countdown = 0; // symbols left in the preamble, flush or tail
    bool m_endAfterQueue = false;
    bool m_cwRequested = false;
    uint32_t m_codeBits = 0; // the character being sent, its next bit highest
    int m_codeLeft = 0;
    ConvolutionalCode::Encoder m_encoder;
    int m_quarter = 0;                // absolute phase of the last symbol
    std::complex<float> m_from, m_to; // the symbols the signal passes between
    double m_position = 0;            // fraction of the way from m_from to m_to
    bool m_fading = false;            // m_to is the silence after the last symbol

    double m_drift = 0;
    double m_carrierHz = 0;
    std::complex<double> m_carrier{1, 0}, m_carrierStep{1, 0};
    long m_carrierCount = 0;

    std::vector<float> m_cw; // the envelope of the CW identification
    size_t m_cwSample = 0;
    long m_abortLeft = -1, m_abortLength = 0;
};
