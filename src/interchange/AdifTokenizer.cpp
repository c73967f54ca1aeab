#include "interchange/AdifTokenizer.h"

#include <cstring>
#include <limits>

namespace {

bool EqualsNoCase(QByteArrayView text, const char* word) {
    const qsizetype n = qsizetype(std::strlen(word));
    if (text.size() != n)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != word[i])
            return false;
    }
    return true;
}

// The leading number of a length text as the C library reads it: blanks, a sign, digits. Negative
// lengths count as 0; the value saturates instead of overflowing.
qsizetype ParseLength(QByteArrayView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr qsizetype kMax = std::numeric_limits<qsizetype>::max() / 16;
    qsizetype value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value < kMax)
            value = value * 10 + (text[i] - '0');
    return negative ? 0 : value;
}

} // namespace

AdifTokenizer::AdifTokenizer(QByteArrayView text, qsizetype start)
    : m_text(text), m_pos(qBound(qsizetype(0), start, text.size())) {}

qsizetype AdifTokenizer::Find(char c, qsizetype from, qsizetype& cache) const {
    // Searches only ever move forward, so an earlier answer at or past `from` is still the answer.
    if (cache >= from)
        return cache;
    if (from >= m_text.size())
        return cache = m_text.size();
    const void* hit = std::memchr(m_text.data() + from, c, size_t(m_text.size() - from));
    cache = hit ? qsizetype(static_cast<const char*>(hit) - m_text.data()) : m_text.size();
    return cache;
}

qsizetype AdifTokenizer::LineEnd(qsizetype from) {
    return qMin(Find('\r', from, m_nextCr), Find('\n', from, m_nextLf));
}

AdifToken AdifTokenizer::Next() {
    const qsizetype size = m_text.size();
    while (m_pos < size) {
        const qsizetype lt = Find('<', m_pos, m_nextLt);
        if (lt >= size)
            break;
        const qsizetype gt = Find('>', lt + 1, m_nextGt);
        const qsizetype lineEnd = LineEnd(lt + 1);
        const qsizetype nextLt = Find('<', lt + 1, m_nextLt);
        if (gt >= size || gt > lineEnd || gt > nextLt) {
            // Not a tag: an unclosed "<", or one whose ">" belongs to a later "<".
            m_pos = lt + 1;
            continue;
        }
        const QByteArrayView tag = m_text.sliced(lt + 1, gt - lt - 1);
        m_pos = gt + 1;
        AdifToken token;
        if (EqualsNoCase(tag, "EOR")) {
            token.kind = AdifToken::EndOfRecord;
            return token;
        }
        if (EqualsNoCase(tag, "EOH")) {
            token.kind = AdifToken::EndOfHeader;
            return token;
        }
        const qsizetype colon = tag.indexOf(':');
        if (colon < 0)
            continue;
        const qsizetype dataStart = gt + 1;
        const qsizetype available = lineEnd - dataStart;
        qsizetype length = qMin(ParseLength(tag.sliced(colon + 1)), available);
        // A length that runs into the record's end stops there: the record and its QSO stay.
        for (qsizetype inner = Find('<', dataStart, m_nextLt); inner < dataStart + length;
             inner = Find('<', inner + 1, m_nextLt)) {
            if (inner + 5 <= size && EqualsNoCase(m_text.sliced(inner, 5), "<EOR>")) {
                length = inner - dataStart;
                token.cutAtRecordEnd = true;
                break;
            }
        }
        token.kind = AdifToken::Field;
        token.name = tag.first(colon);
        token.data = m_text.sliced(dataStart, length);
        token.rest = m_text.sliced(dataStart, available);
        m_pos = dataStart + length;
        return token;
    }
    m_pos = size;
    return AdifToken{};
}

qsizetype AdifTokenizer::RecordsStart(QByteArrayView text) {
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (start < text.size() && text[start] == '<')
        return start;
    // The header ends with the first "<EOH>" in any case; the records start right behind it.
    for (qsizetype i = text.indexOf('<', start); i >= 0 && i + 5 <= text.size(); i = text.indexOf('<', i + 1))
        if (EqualsNoCase(text.sliced(i, 5), "<EOH>"))
            return i + 5;
    // No header end: a file whose first non-blank byte is "<" holds records without a header.
    while (start < text.size() &&
           (text[start] == ' ' || text[start] == '\t' || text[start] == '\r' || text[start] == '\n'))
        ++start;
    if (start < text.size() && text[start] == '<')
        return start;
    return -1;
}
