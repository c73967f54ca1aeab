#pragma once
#include <QByteArray>

// The lines of standard input (or another descriptor), read in large blocks into one buffer that
// serves the whole input: reading costs no allocation per line, however many lines come.
class InputLines {
public:
    // Longest line handed out; the rest of a longer line is skipped.
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

    explicit InputLines(int fd = 0) : m_fd(fd) {}
    InputLines(const InputLines&) = delete;
    InputLines& operator=(const InputLines&) = delete;

    // The next line without its line end (LF or CR LF); false at the end of the input or on a
    // read error (Failed()). The line's buffer is used again for the next one.
    bool Next(QByteArray* line);
    bool Failed() const { return m_failed; }

private:
    static constexpr qsizetype kBlockBytes = 64 * 1024;
    bool Fill();

    int m_fd;
    char m_block[kBlockBytes];
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    bool m_failed = false;
};
