#include "psk/PskModem.h"

#include "psk/PskStatus.h"
#include "psk/PttKeyer.h"

#include <QFileInfo>
#include <algorithm>

PskModem::PskModem(QObject* parent) : QObject(parent), m_engine(new PskEngine(&m_shared, &m_queue)) {
    m_thread.setObjectName(QStringLiteral("PSK modem"));
    m_engine->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    connect(m_engine, &PskEngine::receiveFrequency, this, &PskModem::receiveFrequency);
    connect(m_engine, &PskEngine::character, this, &PskModem::character);
    connect(m_engine, &PskEngine::status, this, &PskModem::status);
    connect(m_engine, &PskEngine::measurement, this, &PskModem::measurement);
    connect(m_engine, &PskEngine::value, this, &PskModem::value);
    connect(m_engine, &PskEngine::processingBehind, this, &PskModem::processingBehind);
    m_thread.start();
}

PskModem::~PskModem() {
    Call([e = m_engine] { e->Stop(); });
    // Signals still queued for this object must not arrive after it is gone.
    disconnect(m_engine, nullptr, this, nullptr);
    m_thread.quit();
    m_thread.wait();
}

QString PskModem::ErrorText(int code) {
    return PskStatus::Text(code);
}

int PskModem::Start(int soundCard, int waveFlags) {
    if (!m_thread.isRunning())
        return PskStatus::ThreadFailed;
    int result = 0;
    Call([&, e = m_engine, wave = m_wave] { result = e->Start(soundCard, waveFlags, wave); });
    return result;
}

void PskModem::Stop() {
    Call([e = m_engine] { e->Stop(); });
}

bool PskModem::IsRunning() const {
    std::lock_guard lock(m_shared.lock);
    return m_shared.running;
}

int PskModem::SetWaveInput(const QString& path, int startOffsetSeconds, int* seconds) {
    m_wave.inputPath.clear();
    if (path.isEmpty())
        return PskStatus::NoError;
    WaveReader reader;
    QString error;
    if (!reader.Open(path, &error))
        return error.startsWith(QLatin1String("cannot open")) ? PskStatus::WaveInputUnreadable
                                                              : PskStatus::WaveInputFormat;
    if (startOffsetSeconds < 0 || qint64(startOffsetSeconds) * kPskSampleRate > reader.Frames())
        return PskStatus::WaveInputOffset;
    if (seconds)
        *seconds = reader.Seconds();
    m_wave.inputPath = path;
    m_wave.startOffsetSeconds = startOffsetSeconds;
    return PskStatus::NoError;
}

int PskModem::SetWaveOutput(const QString& path, int timeLimitSeconds, bool append) {
    m_wave.outputPath.clear();
    if (path.isEmpty())
        return PskStatus::NoError;
    // Writable: an existing file that opens for writing, or a new one in a writable folder. A file
    // to append to must be a wave file of our format.
    const QFileInfo info(path);
    if (info.exists()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite))
            return PskStatus::WaveOutputUnwritable;
        if (append && info.size() > 0) {
            WaveReader reader;
            QString error;
            if (!reader.Open(&f, &error))
                return PskStatus::WaveOutputUnwritable;
        }
    } else if (!QFileInfo(info.absolutePath()).isWritable()) {
        return PskStatus::WaveOutputUnwritable;
    }
    m_wave.outputPath = path;
    m_wave.timeLimitSeconds = std::max(1, timeLimitSeconds);
    m_wave.append = append;
    return PskStatus::NoError;
}

void PskModem::SetWaveRealTime(bool realTime) {
    Post([e = m_engine, realTime] { e->SetRealTime(realTime); });
}

void PskModem::SetReceiveFrequency(int frequencyHz, int captureHz) {
    Post([e = m_engine, frequencyHz, captureHz] { e->SetReceiveFrequency(frequencyHz, captureHz); });
}

void PskModem::SetReceiveMode(int modeFlags) {
    Post([e = m_engine, modeFlags] { e->SetReceiveMode(modeFlags); });
}

void PskModem::SetAfcLimit(int hz) {
    Post([e = m_engine, hz] { e->SetAfcLimit(hz); });
}

void PskModem::SetSquelch(int threshold, int speed) {
    Post([e = m_engine, threshold, speed] { e->SetSquelch(threshold, speed); });
}

void PskModem::SetClockAdjustment(int ppm) {
    Post([e = m_engine, ppm] { e->SetClockAdjustment(ppm); });
}

int PskModem::NextSignalFrequency(int fromHz, int edgeHz) const {
    std::lock_guard lock(m_shared.lock);
    return m_shared.spectrum.NextSignal(fromHz, edgeHz);
}

void PskModem::ReplayFromRow(int rows) {
    Post([e = m_engine, rows] { e->Replay(rows); });
}

void PskModem::SetTransmitFrequency(int frequencyHz) {
    Post([e = m_engine, frequencyHz] { e->SetTransmitFrequency(frequencyHz); });
}

void PskModem::StartTransmit(int flags) {
    Post([e = m_engine, flags] { e->StartTransmit(flags); });
}

void PskModem::StopTransmitAfterQueue() {
    Post([e = m_engine] { e->StopTransmitAfterQueue(); });
}

void PskModem::AbortTransmit() {
    m_queue.Clear();
    Post([e = m_engine] { e->AbortTransmit(); });
}

void PskModem::SetCwIdText(const QString& text) {
    Post([e = m_engine, bytes = text.toLatin1()] { e->SetCwIdText(bytes); });
}

void PskModem::RequestCwId() {
    m_queue.RequestCwId();
}

bool PskModem::QueueCharacter(int character) {
    return m_queue.Push(character & 0xFF);
}

bool PskModem::QueueText(const QString& text) {
    return m_queue.Push(text.toLatin1());
}

bool PskModem::QueueBytes(const QByteArray& bytes) {
    return m_queue.Push(bytes);
}

int PskModem::CharactersToSend() const {
    return m_queue.Size();
}

void PskModem::ClearQueue() {
    // Only the characters: a requested end or CW identification stands.
    const bool end = m_queue.EndRequested();
    const bool cwId = m_queue.CwIdRequested();
    m_queue.Clear();
    if (end)
        m_queue.RequestEnd();
    if (cwId)
        m_queue.RequestCwId();
}

bool PskModem::IsTransmitting() const {
    std::lock_guard lock(m_shared.lock);
    return m_shared.transmitting;
}

int PskModem::SetPtt(const QString& device, int lines) {
    int result = 0;
    Call([&, e = m_engine] { result = e->SetPtt(device, lines); });
    return result;
}

bool PskModem::PttPortUsable(const QString& device) {
    return PttKeyer::Usable(device);
}

void PskModem::SetDisplayFormat(bool slow, int fullScale, int fall) {
    Post([e = m_engine, slow, fullScale, fall] { e->SetDisplayFormat(slow, fullScale, fall); });
}

bool PskModem::SpectrumBins(int* out, int first, int end) const {
    std::lock_guard lock(m_shared.lock);
    return m_shared.spectrum.Bins(out, first, end);
}

bool PskModem::InputSamples(int* out, int count) const {
    std::lock_guard lock(m_shared.lock);
    const int size = int(m_shared.input.size());
    count = std::clamp(count, 0, size);
    bool overload = false;
    for (int i = 0; i < count; ++i) {
        const qint16 s = m_shared.input[size_t((m_shared.inputPos - count + i + size) % size)];
        out[i] = s;
        overload = overload || s >= 31000 || s <= -31000;
    }
    return overload;
}

std::array<int, 16> PskModem::SyncValues() const {
    std::lock_guard lock(m_shared.lock);
    return m_shared.sync;
}

std::array<int, 16> PskModem::PhaseVectors() const {
    std::lock_guard lock(m_shared.lock);
    return m_shared.vectors;
}
