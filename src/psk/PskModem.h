#pragma once
#include "psk/PskEngine.h"
#include "psk/PskShared.h"
#include "psk/TransmitQueue.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <array>
#include <memory>

// The PSK31 modem: BPSK31, QPSK31 and their double-speed forms (PSK63), receive and transmit,
// with AFC, squelch, IMD measurement, CW identification, PTT on a serial port, the sound card
// (8000 Hz 16-bit mono) or wave files, and the data of a spectrum / waterfall display.
//
// Use from one thread (the window's): call the methods, connect to the signals. The signal
// processing runs on a thread of the modem's own; its results arrive as queued signals, so the
// window's thread only ever receives them. Methods that answer (Start, the wave files, the PTT,
// the display data) answer at once.
//
// Typical use: SetReceiveMode, SetAfcLimit, SetSquelch, SetReceiveFrequency, SetTransmitFrequency,
// then Start. QueueText queues text at any time; StartTransmit sends it (idle while the queue is
// empty); StopTransmitAfterQueue ends the transmission once all of it is out (the carrier tail,
// then the CW identification when RequestCwId asked for one); AbortTransmit ends it at once. Each
// display frame (20 a second) is announced by receiveFrequency; the window then reads
// SpectrumBins, InputSamples, SyncValues and PhaseVectors.
class PskModem : public QObject {
    Q_OBJECT
public:
    // Wave flags of Start.
    static constexpr int kWaveInput = 1;         // a wave file is the input instead of the sound card
    static constexpr int kWaveLogInput = 2;      // the input goes to the output file
    static constexpr int kWaveLogTransmit = 4;   // the transmitted signal goes to the output file
    static constexpr int kWaveNoSoundOutput = 8; // nothing goes to the sound card
    static constexpr int kWaveEchoInput = 16;    // the input is played on the sound card

    // The version times 100.
    static constexpr int kVersion = 120;

    explicit PskModem(QObject* parent = nullptr);
    ~PskModem() override; // stops the modem and its thread

    static int Version() { return kVersion; }
    // The text for an error code of `status`.
    static QString ErrorText(int code);

    // Starts receiving from sound card -1 (any that works), 0 (the default) or 1 (the second), or
    // from the wave input, as the wave flags say. 0, or an error code.
    int Start(int soundCard, int waveFlags);
    void Stop();
    bool IsRunning() const;

    // The wave input for the next Start, read from startOffsetSeconds on: 0 with *seconds set to
    // its length, or an error code (the file is checked now). An empty path clears it.
    int SetWaveInput(const QString& path, int startOffsetSeconds, int* seconds = nullptr);
    // The wave output for the next Start: 0 or an error code (the file is checked now).
    int SetWaveOutput(const QString& path, int timeLimitSeconds, bool append);
    // Wave input at its own pace (true, the default) or as fast as it can be worked.
    void SetWaveRealTime(bool realTime);

    // Receiver. The mode flags: 0 BPSK, 1 QPSK, 2 QPSK lower sideband, plus 8 for PSK63. With AFC on
    // (a limit above 0) the receiver looks for a signal within captureHz of frequencyHz.
    void SetReceiveFrequency(int frequencyHz, int captureHz);
    void SetReceiveMode(int modeFlags);
    void SetAfcLimit(int hz); // 0 switches AFC off
    void SetSquelch(int threshold, int speed);
    void SetClockAdjustment(int ppm);
    // The centre of the next signal seen in the spectrum from fromHz towards edgeHz, or edgeHz.
    int NextSignalFrequency(int fromHz, int edgeHz) const;
    // Decodes again from `rows` display frames back (at most ten seconds), at the present receive
    // frequency: for a signal clicked on the waterfall that many rows down.
    void ReplayFromRow(int rows);

    // Transmitter. The flags are those of the receive mode, plus 0x80 for full duplex (the receiver
    // keeps running); 4 alone sends the tune carrier.
    void SetTransmitFrequency(int frequencyHz);
    void StartTransmit(int flags);
    void StopTransmitAfterQueue();
    void AbortTransmit(); // and empties the queue
    void SetCwIdText(const QString& text);
    void RequestCwId(); // a CW identification at the end of the transmission
    // Text is sent as Latin-1 bytes (any byte value has a code); false when the queue is full.
    bool QueueCharacter(int character);
    bool QueueText(const QString& text);
    bool QueueBytes(const QByteArray& bytes);
    int CharactersToSend() const;
    void ClearQueue();
    bool IsTransmitting() const;

    // PTT on a serial port's RTS (1) and/or DTR (2) lines; no device or no lines releases it.
    // 0 or an error code.
    int SetPtt(const QString& device, int lines);
    static bool PttPortUsable(const QString& device);

    // Display. Spectrum values run 0..fullScale; a shown value falls at most `fall` a frame.
    void SetDisplayFormat(bool slow, int fullScale, int fall);
    // Bins first..end-1 of 2048 over 0..8000 Hz into out; true when the input overloads.
    bool SpectrumBins(int* out, int first, int end) const;
    // The last `count` input samples (at most 8000) into out; true when the input overloads.
    bool InputSamples(int* out, int count) const;
    std::array<int, 16> SyncValues() const;   // 0..1000
    std::array<int, 16> PhaseVectors() const; // 8 (x, y) pairs, -1000..1000

Q_SIGNALS:
    // Every display frame: the receive frequency after AFC and the squelch level 0..100.
    void receiveFrequency(int hz, int squelchLevel);
    // A received character (colour: its quality 0..100), or with colour -1 a character as it is
    // transmitted.
    void character(int code, int colour);
    // A state (codes 0..7 of PskStatus) or an error (8 and above, ErrorText; the modem stopped).
    void status(int code, int value);
    // The IMD of a received idle, in dB (negative).
    void measurement(int value);
    // The received signal's signal-to-noise ratio in dB in 2.5 kHz.
    void value(int value);
    // The processing falls behind the sound card.
    void processingBehind();

private:
    template <typename F> void Post(F&& f) {
        QMetaObject::invokeMethod(m_engine, std::forward<F>(f), Qt::QueuedConnection);
    }
    template <typename F> void Call(F&& f) {
        QMetaObject::invokeMethod(m_engine, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }

    PskShared m_shared;
    TransmitQueue m_queue;
    QThread m_thread;
    PskEngine* m_engine; // lives on m_thread
    PskWaveSetup m_wave;
};
