#pragma once
#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

// The sound card at 8000 Hz, 16-bit mono, through Qt Multimedia, on the modem's thread.
class PskAudio : public QObject {
    Q_OBJECT
public:
    explicit PskAudio(QObject* parent = nullptr);
    ~PskAudio() override;

    static QAudioFormat Format();
    // soundCard -1: the default device, else the first that takes the format; 0: the default
    // device; 1: the second device. A null device when there is none such.
    static QAudioDevice ChooseInput(int soundCard);
    static QAudioDevice ChooseOutput(int soundCard);

    // Opens input and/or output; 0 or an error code of PskStatus (SoundCardMissing).
    int Open(int soundCard, bool input, bool output);
    void Close();
    bool HasInput() const { return m_inputDevice != nullptr; }
    bool HasOutput() const { return m_outputDevice != nullptr; }

    // Samples waiting to be read, and reading them.
    qint64 InputAvailable() const;
    int ReadInput(qint16* out, int max);
    // Samples the output takes now without blocking, and writing them (returns how many it took).
    qint64 OutputFree() const;
    int WriteOutput(const qint16* samples, int n);
    // Samples written but not yet played.
    qint64 OutputWaiting() const;
    // Drops what is waiting to be played (for a transmission stopped at once).
    void DropOutput();

Q_SIGNALS:
    // The device stopped with an error (PskStatus::SoundInputFailed or SoundOutputFailed).
    void failed(int code);

private:
    std::unique_ptr<QAudioSource> m_source;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_inputDevice = nullptr;
    QIODevice* m_outputDevice = nullptr;
};
