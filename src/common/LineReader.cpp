#include "common/LineReader.h"

#include <cstring>

namespace {
constexpr qsizetype kChunk = 256 * 1024;
} // namespace

LineReader::LineReader(QIODevice* device, qsizetype maxLine) : m_device(device), m_maxLine(maxLine) {}

bool LineReader::Fill() {
    if (m_eof)
        return false;
    // Keep the unread tail, then append one chunk.
    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 got = m_device->read(m_buffer.data() + old, kChunk);
    if (got < 0)
        m_failed = true;
    m_buffer.resize(old + qMax(got, qint64(0)));
    if (got <= 0)
        m_eof = true;
    return got > 0;
}

bool LineReader::Next(QByteArrayView* line) {
    bool skipping = false;
    for (;;) {
        const char* base = m_buffer.constData() + m_start;
        const qsizetype available = m_buffer.size() - m_start;
        const void* found = available > 0 ? std::memchr(base, '\n', size_t(available)) : nullptr;
        if (found) {
            const qsizetype length = static_cast<const char*>(found) - base;
            m_start += length + 1;
            m_consumed += length + 1;
            if (!skipping && length > m_maxLine) {
                ++m_longLines;
                skipping = true;
            }
            if (skipping) {
                // The end of a line passed over: the next one starts here.
                skipping = false;
                continue;
            }
            qsizetype end = length;
            if (end > 0 && base[end - 1] == '\r')
                --end;
            *line = QByteArrayView(base, end);
            return true;
        }
        if (available > m_maxLine) {
            // Far too long for a line of any format we read: drop what is buffered and go on to
            // the next line end.
            if (!skipping)
                ++m_longLines;
            skipping = true;
            m_consumed += available;
            m_start = m_buffer.size();
        }
        if (!Fill()) {
            const qsizetype rest = m_buffer.size() - m_start;
            if (rest == 0 || skipping)
                return false;
            if (rest > m_maxLine) {
                ++m_longLines;
                m_start = m_buffer.size();
                m_consumed += rest;
                return false;
            }
            // The last line without a line end.
            const char* last = m_buffer.constData() + m_start;
            m_start = m_buffer.size();
            m_consumed += rest;
            qsizetype end = rest;
            if (last[end - 1] == '\r')
                --end;
            *line = QByteArrayView(last, end);
            return true;
        }
    }
}
