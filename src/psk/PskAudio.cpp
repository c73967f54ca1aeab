#include "psk/PskAudio.h"

#include "psk/PskStatus.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <algorithm>

namespace {

QAudioDevice Choose(const QList<QAudioDevice>& devices, const QAudioDevice& preferred, int soundCard) {
    const QAudioFormat format = PskAudio::Format();
    if (soundCard == 0)
        return preferred;
    if (soundCard > 0)
        return soundCard < devices.size() ? devices[soundCard] : QAudioDevice();
    if (!preferred.isNull() && preferred.isFormatSupported(format))
        return preferred;
    for (const QAudioDevice& d : devices)
        if (d.isFormatSupported(format))
            return d;
    return {};
}

} // namespace

PskAudio::PskAudio(QObject* parent) : QObject(parent) {}

PskAudio::~PskAudio() {
    Close();
}

QAudioFormat PskAudio::Format() {
    QAudioFormat f;
    f.setSampleRate(8000);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

QAudioDevice PskAudio::ChooseInput(int soundCard) {
    return Choose(QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput(), soundCard);
}

QAudioDevice PskAudio::ChooseOutput(int soundCard) {
    return Choose(QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput(), soundCard);
}

int PskAudio::Open(int soundCard, bool input, bool output) {
    Close();
    const QAudioDevice in = input ? ChooseInput(soundCard) : QAudioDevice();
    const QAudioDevice out = output ? ChooseOutput(soundCard) : QAudioDevice();
    if ((input && in.isNull()) || (output && out.isNull()))
        return PskStatus::SoundCardMissing;
    if (input) {
        m_source = std::make_unique<QAudioSource>(in, Format());
        m_source->setBufferSize(8000 * 2); // a second
        m_inputDevice = m_source->start();
        if (!m_inputDevice || m_source->error() != QAudio::NoError) {
            Close();
            return PskStatus::SoundCardMissing;
        }
        connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
                Q_EMIT failed(PskStatus::SoundInputFailed);
        });
    }
    if (output) {
        m_sink = std::make_unique<QAudioSink>(out, Format());
        m_sink->setBufferSize(8000); // half a second
        m_outputDevice = m_sink->start();
        if (!m_outputDevice || m_sink->error() != QAudio::NoError) {
            Close();
            return PskStatus::SoundCardMissing;
        }
        connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // Running dry (idle, underrun) is normal between transmissions.
            if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError &&
                m_sink->error() != QAudio::UnderrunError)
                Q_EMIT failed(PskStatus::SoundOutputFailed);
        });
    }
    return PskStatus::NoError;
}

void PskAudio::Close() {
    if (m_source) {
        m_source->disconnect(this);
        m_source->stop();
        m_source.reset();
    }
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    m_inputDevice = m_outputDevice = nullptr;
}

qint64 PskAudio::InputAvailable() const {
    return m_inputDevice ? m_inputDevice->bytesAvailable() / 2 : 0;
}

int PskAudio::ReadInput(qint16* out, int max) {
    if (!m_inputDevice)
        return 0;
    const qint64 got = m_inputDevice->read(reinterpret_cast<char*>(out), qint64(max) * 2);
    return got > 0 ? int(got / 2) : 0;
}

qint64 PskAudio::OutputFree() const {
    return m_sink ? m_sink->bytesFree() / 2 : 0;
}

int PskAudio::WriteOutput(const qint16* samples, int n) {
    if (!m_outputDevice || n <= 0)
        return 0;
    const qint64 put = m_outputDevice->write(reinterpret_cast<const char*>(samples), qint64(n) * 2);
    return put > 0 ? int(put / 2) : 0;
}

qint64 PskAudio::OutputWaiting() const {
    return m_sink ? std::max<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree()) / 2 : 0;
}

void PskAudio::DropOutput() {
    if (!m_sink)
        return;
    m_sink->reset();
    m_outputDevice = m_sink->start();
}
