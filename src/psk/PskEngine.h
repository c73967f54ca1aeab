#pragma once
#include "psk/PskMode.h"
#include "psk/PskReceiver.h"
#include "psk/PskTransmitter.h"
#include "psk/WaveFile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class PskAudio;
class PttKeyer;
class QTimer;
class TransmitQueue;
struct PskShared;

// The wave files chosen for the next start.
struct PskWaveSetup {
    QString inputPath;
    int startOffsetSeconds = 0;
    QString outputPath;
    int timeLimitSeconds = 60;
    bool append = false;
};

// The modem's work, on its own thread: it takes the input (sound card or wave file), runs the
// receiver and the spectrum, makes the transmitted signal, keys the PTT and writes the wave
// output. PskModem drives it with queued calls and passes its signals on.
class PskEngine : public QObject {
    Q_OBJECT
public:
    PskEngine(PskShared* shared, TransmitQueue* queue);
    ~PskEngine() override;

    // Each of these runs on the engine's thread.
    int Start(int soundCard, int waveFlags, const PskWaveSetup& wave);
    void Stop();
    void SetReceiveFrequency(int hz, int captureHz);
    void SetReceiveMode(int flags);
    void SetAfcLimit(int hz);
    void SetSquelch(int threshold, int speed);
    void SetClockAdjustment(int ppm);
    void SetTransmitFrequency(int hz);
    void SetCwIdText(const QByteArray& text);
    void StartTransmit(int flags);
    void StopTransmitAfterQueue();
    void AbortTransmit();
    int SetPtt(const QString& device, int lines);
    void SetDisplayFormat(bool slow, int fullScale, int fall);
    void Replay(int rows);
    void SetRealTime(bool realTime);

Q_SIGNALS:
    void receiveFrequency(int hz, int squelchLevel);
    void character(int code, int colour);
    void status(int code, int value);
    void measurement(int value);
    void value(int value);
    void processingBehind();

private:
    void Tick();
    void ProcessInput(const qint16* samples, int n);
    void Receive(const qint16* samples, int n);
    void Transmit(int n);
    void EndTransmission();
    void ReleaseTransmitter();
    void PublishFrame();
    void Fail(int code);
    void Shutdown();
    void ApplySampleRate();

    PskShared* m_shared;
    TransmitQueue* m_queue;
    PskReceiver m_receiver;
    PskTransmitter m_transmitter;
    std::unique_ptr<PskAudio> m_audio;
    std::unique_ptr<PttKeyer> m_ptt;
    QTimer* m_timer = nullptr;
    QTimer* m_release = nullptr; // the PTT lets go once the sound card has played the end
    WaveReader m_waveIn;
    bool m_waveInput = false;
    WaveWriter m_waveOut;
    qint64 m_waveOutLeft = 0; // samples the output file may still take
    int m_waveFlags = 0;
    bool m_running = false;
    bool m_realTime = true;
    QElapsedTimer m_clock;
    qint64 m_consumed = 0;
    qint64 m_behindReported = -1;

    int m_receiveFrequency = 1000;
    int m_capture = 0;
    int m_afcLimit = 0;
    int m_transmitFrequency = 1000;
    int m_ppm = 0;
    bool m_duplex = false;
    int m_inputPeak = 0, m_inputCount = 0;
    int m_outputPeak = 0, m_outputCount = 0;

    std::vector<qint16> m_history; // the last ten seconds of input, for Replay
    size_t m_historyPos = 0;
    qint64 m_historyFill = 0;
    std::vector<float> m_floats;
    std::vector<float> m_txFloats;
    std::vector<qint16> m_txSamples;
    std::vector<PskReceiver::Output> m_outputs;
    std::vector<PskTransmitter::Event> m_events;
};
