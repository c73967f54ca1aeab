#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

// Reads a text file of any size line by line through a buffer of fixed size. A line ends at LF
// or CR LF (the line end is not part of the line). A line longer than the limit is passed over
// whole and counted, so no outside file can make the reader hold more than the buffer.
class LineReader {
public:
    static constexpr qsizetype kDefaultMaxLine = 64 * 1024;

    explicit LineReader(QIODevice* device, qsizetype maxLine = kDefaultMaxLine);

    // The next line, valid until the following call; false at the end of the file.
    bool Next(QByteArrayView* line);

    // Bytes consumed so far (for progress), lines passed over for their length.
    qint64 Position() const { return m_consumed; }
    int LongLines() const { return m_longLines; }
    // True when the device reported a read error.
    bool Failed() const { return m_failed; }

private:
    bool Fill();

    QIODevice* m_device;
    qsizetype m_maxLine;
    QByteArray m_buffer;
    qsizetype m_start = 0; // first unread byte in m_buffer
    qint64 m_consumed = 0;
    int m_longLines = 0;
    bool m_eof = false;
    bool m_failed = false;
};
