#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class QFile;
class QIODevice;

// Wave files as the modem reads and writes them: RIFF WAVE, PCM, 8000 Hz, 16-bit, mono.
//
// The reader walks the chunks with every size checked against what the file really holds: a
// declared size beyond the end is cut to the end, an odd chunk gets its pad byte, unknown chunks
// are skipped, and anything that is not 8000 Hz 16-bit mono PCM (plain or extensible) is refused
// with a message that says what the file holds.
class WaveReader {
public:
    WaveReader();
    ~WaveReader();

    // Reads the header of `device` (opened for reading, positioned anywhere, left open) or of the
    // file at `path`. False with *error set when it is no wave file the modem can use.
    bool Open(QIODevice* device, QString* error);
    bool Open(const QString& path, QString* error);
    void Close();
    bool IsOpen() const { return m_device != nullptr; }

    qint64 Frames() const { return m_frames; } // samples in the data
    int Seconds() const { return int(m_frames / 8000); }
    qint64 Position() const { return m_position; }     // the next sample to read
    qint64 DataOffset() const { return m_dataOffset; } // where the samples start in the file
    bool Seek(qint64 frame);                           // false beyond the end
    // Reads up to `max` samples; fewer at the end, 0 when there are no more, -1 on a read error.
    int Read(qint16* out, int max);

private:
    std::unique_ptr<QFile> m_file; // when opened by path
    QIODevice* m_device = nullptr;
    qint64 m_dataOffset = 0;
    qint64 m_frames = 0;
    qint64 m_position = 0;
};

// Writes 8000 Hz 16-bit mono PCM. The header's sizes are brought up to date every second of
// samples and on Close, so a file cut short by a crash still reads back whole up to then.
class WaveWriter {
public:
    WaveWriter();
    ~WaveWriter(); // closes

    // A new file (replacing one there), or with append the end of an existing file, which must be
    // a wave file of the same format whose sample data is its last chunk (an empty or missing file
    // is started afresh). False with *error set when it cannot be done.
    bool Open(const QString& path, bool append, QString* error);
    bool IsOpen() const { return m_file != nullptr; }
    // False when the disk refuses the samples (the file is then closed).
    bool Write(const qint16* samples, int count);
    qint64 Frames() const { return m_frames; } // samples written in this session and before
    void Close();

private:
    bool UpdateHeader();

    std::unique_ptr<QFile> m_file;
    qint64 m_dataSizeOffset = 0; // where the data chunk's size is stored
    qint64 m_dataOffset = 0;     // where the samples start
    qint64 m_frames = 0;
    qint64 m_sinceUpdate = 0;
};
