#include "cli/InputLines.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

bool InputLines::Fill() {
    if (m_atEnd)
        return false;
    for (;;) {
        const ssize_t n = ::read(m_fd, m_block, sizeof m_block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = n < 0;
            m_atEnd = true;
            return false;
        }
        m_begin = 0;
        m_end = n;
        return true;
    }
}

bool InputLines::Next(QByteArray* line) {
    line->resize(0); // keeps the buffer's capacity
    bool any = false;
    for (;;) {
        if (m_begin == m_end && !Fill())
            break;
        any = true;
        const char* start = m_block + m_begin;
        const qsizetype available = m_end - m_begin;
        const char* newline = static_cast<const char*>(memchr(start, '\n', size_t(available)));
        const qsizetype length = newline ? newline - start : available;
        const qsizetype room = kMaxLineBytes - line->size();
        line->append(start, qMin(length, qMax<qsizetype>(room, 0)));
        m_begin += length + (newline ? 1 : 0);
        if (newline)
            break;
    }
    if (line->endsWith('\r'))
        line->chop(1);
    return any;
}
