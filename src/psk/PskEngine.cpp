#include "psk/PskEngine.h"

#include "psk/PskAudio.h"
#include "psk/PskModem.h"
#include "psk/PskShared.h"
#include "psk/PskStatus.h"
#include "psk/PttKeyer.h"
#include "psk/TransmitQueue.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = kPskSampleRate;
constexpr int kHistorySeconds = 10;
constexpr int kMaxBlock = 4000; // samples taken in one go
constexpr float kTransmitLevel = 0.8f;

} // namespace

PskEngine::PskEngine(PskShared* shared, TransmitQueue* queue)
    : m_shared(shared), m_queue(queue), m_transmitter(queue), m_history(kHistorySeconds * kRate, 0) {
    m_transmitter.SetLevel(kTransmitLevel);
    m_receiver.SetFrequency(m_receiveFrequency, 0);
}

PskEngine::~PskEngine() {
    Shutdown();
}

int PskEngine::Start(int soundCard, int waveFlags, const PskWaveSetup& wave) {
    Shutdown();
    if (!m_timer) {
        // Made here, on the engine's thread, so that it fires there.
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &PskEngine::Tick);
        m_release = new QTimer(this);
        m_release->setSingleShot(true);
        connect(m_release, &QTimer::timeout, this, &PskEngine::ReleaseTransmitter);
        m_audio = std::make_unique<PskAudio>();
        connect(m_audio.get(), &PskAudio::failed, this, &PskEngine::Fail);
    }
    m_waveFlags = waveFlags;
    m_waveInput = (waveFlags & PskModem::kWaveInput) != 0;
    if (m_waveInput) {
        if (wave.inputPath.isEmpty())
            return PskStatus::WaveInputMissing;
        QString error;
        if (!m_waveIn.Open(wave.inputPath, &error))
            return error.startsWith(QLatin1String("cannot open")) ? PskStatus::WaveInputUnreadable
                                                                  : PskStatus::WaveInputFormat;
        if (!m_waveIn.Seek(qint64(std::max(0, wave.startOffsetSeconds)) * kRate))
            return PskStatus::WaveInputOffset;
    }
    if (waveFlags & (PskModem::kWaveLogInput | PskModem::kWaveLogTransmit)) {
        QString error;
        if (wave.outputPath.isEmpty() || !m_waveOut.Open(wave.outputPath, wave.append, &error))
            return PskStatus::WaveOutputUnwritable;
        m_waveOutLeft = qint64(std::max(1, wave.timeLimitSeconds)) * kRate;
    }
    const bool soundInput = !m_waveInput;
    const bool soundOutput = !(waveFlags & PskModem::kWaveNoSoundOutput);
    if (soundInput || soundOutput) {
        const int code = m_audio->Open(soundCard, soundInput, soundOutput);
        if (code != PskStatus::NoError) {
            m_waveOut.Close();
            return code;
        }
    }
    m_running = true;
    m_consumed = 0;
    m_behindReported = -1;
    m_clock.start();
    m_receiver.SetFrequency(m_receiveFrequency, m_afcLimit > 0 ? m_capture : 0);
    {
        std::lock_guard lock(m_shared->lock);
        m_shared->running = true;
    }
    m_timer->start(m_realTime || !m_waveInput ? 20 : 0);
    Q_EMIT status(PskStatus::Receiving, 0);
    return PskStatus::NoError;
}

void PskEngine::Shutdown() {
    if (m_timer)
        m_timer->stop();
    if (m_release)
        m_release->stop();
    if (m_transmitter.Active()) {
        m_transmitter.Abort();
        std::vector<float> rest(kRate / 50);
        m_transmitter.Generate(rest.data(), int(rest.size()), &m_events);
        m_events.clear();
    }
    if (m_ptt)
        m_ptt->Key(false);
    if (m_audio)
        m_audio->Close();
    m_waveOut.Close();
    m_waveIn.Close();
    m_running = false;
    std::lock_guard lock(m_shared->lock);
    m_shared->running = false;
    m_shared->transmitting = false;
}

void PskEngine::Stop() {
    const bool was = m_running;
    Shutdown();
    if (was)
        Q_EMIT status(PskStatus::Stopped, 0);
}

void PskEngine::Fail(int code) {
    Shutdown();
    Q_EMIT status(code, 0);
}

void PskEngine::SetRealTime(bool realTime) {
    m_realTime = realTime;
    if (m_running && m_timer && m_waveInput)
        m_timer->start(m_realTime ? 20 : 0);
}

void PskEngine::SetReceiveFrequency(int hz, int captureHz) {
    m_receiveFrequency = std::clamp(hz, 0, kRate / 2);
    m_capture = std::max(0, captureHz);
    m_receiver.SetFrequency(m_receiveFrequency, m_afcLimit > 0 ? m_capture : 0);
}

void PskEngine::SetReceiveMode(int flags) {
    const PskMode mode = PskMode::FromFlags(flags);
    if (mode == m_receiver.Mode())
        return;
    m_receiver.SetMode(mode);
    m_receiver.SetFrequency(m_receiver.Frequency(), m_afcLimit > 0 ? m_capture : 0);
}

void PskEngine::SetAfcLimit(int hz) {
    m_afcLimit = std::max(0, hz);
    m_receiver.SetAfcLimit(m_afcLimit);
}

void PskEngine::SetSquelch(int threshold, int speed) {
    m_receiver.SetSquelch(threshold, speed);
}

void PskEngine::SetClockAdjustment(int ppm) {
    m_ppm = std::clamp(ppm, -10000, 10000);
    ApplySampleRate();
}

void PskEngine::ApplySampleRate() {
    const double rate = kRate * (1 + m_ppm * 1e-6);
    m_receiver.SetSampleRate(rate);
    m_receiver.SetFrequency(m_receiver.Frequency(), m_afcLimit > 0 ? m_capture : 0);
    m_transmitter.SetSampleRate(rate);
}

void PskEngine::SetTransmitFrequency(int hz) {
    m_transmitFrequency = std::clamp(hz, 0, kRate / 2);
}

void PskEngine::SetCwIdText(const QByteArray& text) {
    m_transmitter.SetCwIdText(text.toStdString());
}

void PskEngine::StartTransmit(int flags) {
    if (!m_running || m_transmitter.Active())
        return;
    if (m_release->isActive()) {
        // The last transmission's end is still playing: it ends now, the PTT stays down.
        m_release->stop();
        Q_EMIT status(PskStatus::TransmitEnded, 0);
        Q_EMIT status(PskStatus::Receiving, 0);
    }
    m_duplex = (flags & PskMode::kDuplex) != 0;
    if ((flags & 0x7F) == PskMode::kTune)
        m_transmitter.StartTune(m_transmitFrequency);
    else
        m_transmitter.Start(PskMode::FromFlags(flags), m_transmitFrequency);
    if (m_ptt && m_ptt->IsOpen() && !m_ptt->Key(true)) {
        Fail(PskStatus::PttFailed);
        return;
    }
    {
        std::lock_guard lock(m_shared->lock);
        m_shared->transmitting = true;
    }
    m_outputPeak = m_outputCount = 0;
    Q_EMIT status(PskStatus::Transmitting, flags);
}

void PskEngine::StopTransmitAfterQueue() {
    m_queue->RequestEnd();
    if (m_transmitter.Active())
        m_transmitter.EndAfterQueue();
}

void PskEngine::AbortTransmit() {
    m_queue->Clear();
    if (m_transmitter.Active()) {
        m_transmitter.Abort();
        if (m_audio && m_audio->HasOutput())
            m_audio->DropOutput();
    }
}

int PskEngine::SetPtt(const QString& device, int lines) {
    if (!m_ptt) {
        m_ptt = std::make_unique<PttKeyer>();
        connect(m_ptt.get(), &PttKeyer::lost, this, [this] {
            if (m_running)
                Fail(PskStatus::PttFailed);
        });
    }
    if (device.isEmpty() || (lines & (PttKeyer::kRts | PttKeyer::kDtr)) == 0) {
        m_ptt->Close();
        return PskStatus::NoError;
    }
    QString error;
    if (!m_ptt->Open(device, lines, &error))
        return PskStatus::PttUnusable;
    if (m_transmitter.Active() && !m_ptt->Key(true))
        return PskStatus::PttUnusable;
    return PskStatus::NoError;
}

void PskEngine::SetDisplayFormat(bool slow, int fullScale, int fall) {
    std::lock_guard lock(m_shared->lock);
    m_shared->spectrum.SetFormat(slow, fullScale, fall);
}

void PskEngine::Replay(int rows) {
    // Rows of the display, one a frame: decode again from that far back, at the present
    // receive frequency.
    const qint64 samples = std::min<qint64>(qint64(std::max(0, rows)) * PskSpectrum::kHop, m_historyFill);
    if (samples <= 0)
        return;
    m_receiver.SetFrequency(m_receiver.Frequency(), 0);
    const size_t size = m_history.size();
    size_t at = (m_historyPos + size - size_t(samples)) % size;
    qint64 left = samples;
    while (left > 0) {
        const int n = int(std::min<qint64>({left, kMaxBlock, qint64(size - at)}));
        Receive(&m_history[at], n);
        at = (at + size_t(n)) % size;
        left -= n;
    }
}

void PskEngine::Tick() {
    if (!m_running)
        return;
    qint16 block[kMaxBlock];
    int n = 0;
    if (m_waveInput) {
        qint64 due = kMaxBlock;
        if (m_realTime)
            due = std::clamp<qint64>(m_clock.elapsed() * kRate / 1000 - m_consumed, 0, kMaxBlock);
        n = m_waveIn.Read(block, int(due));
        if (n < 0) {
            Fail(PskStatus::WaveInputFailed);
            return;
        }
        if (n == 0 && due > 0) {
            Shutdown();
            Q_EMIT status(PskStatus::InputEnded, 0);
            return;
        }
    } else {
        const qint64 waiting = m_audio->InputAvailable();
        if (waiting > kRate / 2 && m_consumed - m_behindReported > kRate) {
            // Half a second of input waits: the processing does not keep up.
            m_behindReported = m_consumed;
            Q_EMIT processingBehind();
        }
        n = m_audio->ReadInput(block, int(std::min<qint64>(waiting, kMaxBlock)));
    }
    m_consumed += n;
    ProcessInput(block, n);
}

void PskEngine::ProcessInput(const qint16* samples, int n) {
    if (n <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        m_history[m_historyPos] = samples[i];
        m_historyPos = (m_historyPos + 1) % m_history.size();
        m_inputPeak = std::max(m_inputPeak, std::abs(int(samples[i])));
    }
    m_historyFill = std::min<qint64>(m_historyFill + n, qint64(m_history.size()));
    m_inputCount += n;
    if (m_inputCount >= kRate) {
        m_inputCount -= kRate;
        Q_EMIT status(PskStatus::InputPeak, std::min(m_inputPeak, 32767));
        m_inputPeak = 0;
    }
    int frames = 0;
    {
        std::lock_guard lock(m_shared->lock);
        for (int i = 0; i < n; ++i) {
            m_shared->input[size_t(m_shared->inputPos)] = samples[i];
            m_shared->inputPos = (m_shared->inputPos + 1) % int(m_shared->input.size());
        }
        frames = m_shared->spectrum.Push(samples, n);
    }
    const bool transmitting = m_transmitter.Active();
    if (!transmitting || m_duplex)
        Receive(samples, n);
    if (!transmitting) {
        if ((m_waveFlags & PskModem::kWaveLogInput) && m_waveOut.IsOpen() && m_waveOutLeft > 0) {
            const int take = int(std::min<qint64>(n, m_waveOutLeft));
            if (!m_waveOut.Write(samples, take)) {
                Fail(PskStatus::WaveOutputFailed);
                return;
            }
            m_waveOutLeft -= take;
            if (m_waveOutLeft == 0)
                m_waveOut.Close();
        }
        if ((m_waveFlags & PskModem::kWaveEchoInput) && m_audio->HasOutput())
            m_audio->WriteOutput(samples, n);
    } else {
        Transmit(n);
        if (!m_running)
            return;
    }
    for (int f = 0; f < frames; ++f)
        PublishFrame();
}

void PskEngine::Receive(const qint16* samples, int n) {
    m_floats.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        m_floats[size_t(i)] = samples[i] / 32768.f;
    m_receiver.Process(m_floats.data(), n, &m_outputs);
    for (const PskReceiver::Output& o : m_outputs) {
        switch (o.kind) {
        case PskReceiver::Output::Character:
            Q_EMIT character(o.value, o.quality);
            break;
        case PskReceiver::Output::Imd:
            Q_EMIT measurement(int(std::lround(o.imdDb)));
            break;
        case PskReceiver::Output::SignalToNoise:
            Q_EMIT value(o.value);
            break;
        }
    }
    m_outputs.clear();
}

void PskEngine::Transmit(int n) {
    m_txFloats.resize(size_t(n));
    m_txSamples.resize(size_t(n));
    m_transmitter.Generate(m_txFloats.data(), n, &m_events);
    for (int i = 0; i < n; ++i) {
        const float v = std::clamp(m_txFloats[size_t(i)] * 32767.f, -32767.f, 32767.f);
        m_txSamples[size_t(i)] = qint16(std::lround(v));
        m_outputPeak = std::max(m_outputPeak, std::abs(int(m_txSamples[size_t(i)])));
    }
    m_outputCount += n;
    if (m_outputCount >= kRate) {
        m_outputCount -= kRate;
        Q_EMIT status(PskStatus::OutputPeak, m_outputPeak);
        m_outputPeak = 0;
    }
    if (m_audio->HasOutput() && !(m_waveFlags & PskModem::kWaveNoSoundOutput))
        m_audio->WriteOutput(m_txSamples.data(), n);
    if ((m_waveFlags & PskModem::kWaveLogTransmit) && m_waveOut.IsOpen() && m_waveOutLeft > 0) {
        const int take = int(std::min<qint64>(n, m_waveOutLeft));
        if (!m_waveOut.Write(m_txSamples.data(), take)) {
            Fail(PskStatus::WaveOutputFailed);
            return;
        }
        m_waveOutLeft -= take;
        if (m_waveOutLeft == 0)
            m_waveOut.Close();
    }
    for (const PskTransmitter::Event& e : m_events) {
        switch (e.kind) {
        case PskTransmitter::Event::Echo:
            Q_EMIT character(e.value, -1);
            break;
        case PskTransmitter::Event::TailStarted:
            Q_EMIT status(PskStatus::Tail, 0);
            break;
        case PskTransmitter::Event::Ended:
            EndTransmission();
            break;
        }
    }
    m_events.clear();
}

void PskEngine::EndTransmission() {
    m_duplex = false;
    {
        std::lock_guard lock(m_shared->lock);
        m_shared->transmitting = false;
    }
    // The other station answers with a fresh preamble: listen afresh.
    m_receiver.SetFrequency(m_receiver.Frequency(), m_afcLimit > 0 ? m_capture : 0);
    // The sound card still holds the last of the signal: the PTT lets go when it has played it.
    const qint64 waiting = m_audio && m_audio->HasOutput() ? m_audio->OutputWaiting() : 0;
    if (waiting > 0)
        m_release->start(int(waiting * 1000 / kRate) + 20);
    else
        ReleaseTransmitter();
}

void PskEngine::ReleaseTransmitter() {
    if (m_ptt && m_ptt->IsOpen() && !m_ptt->Key(false)) {
        Fail(PskStatus::PttFailed);
        return;
    }
    Q_EMIT status(PskStatus::TransmitEnded, 0);
    Q_EMIT status(PskStatus::Receiving, 0);
}

void PskEngine::PublishFrame() {
    const int frequency = int(std::lround(m_receiver.Frequency()));
    const int squelch = m_receiver.SquelchLevel();
    {
        std::lock_guard lock(m_shared->lock);
        m_shared->sync = m_receiver.SyncValues();
        m_shared->vectors = m_receiver.PhaseVectors();
        m_shared->receiveFrequency = frequency;
        m_shared->squelch = squelch;
    }
    Q_EMIT receiveFrequency(frequency, squelch);
}
