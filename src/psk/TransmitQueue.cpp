#include "psk/TransmitQueue.h"

bool TransmitQueue::Push(int character) {
    std::lock_guard lock(m_mutex);
    if (m_chars.size() >= kCapacity)
        return false;
    m_chars.push_back(static_cast<unsigned char>(character));
    return true;
}

bool TransmitQueue::Push(const QByteArray& text) {
    std::lock_guard lock(m_mutex);
    if (m_chars.size() + size_t(text.size()) > kCapacity)
        return false;
    m_chars.insert(m_chars.end(), text.begin(), text.end());
    return true;
}

int TransmitQueue::Pop() {
    std::lock_guard lock(m_mutex);
    if (m_chars.empty())
        return -1;
    const int c = m_chars.front();
    m_chars.pop_front();
    return c;
}

int TransmitQueue::Size() const {
    std::lock_guard lock(m_mutex);
    return int(m_chars.size());
}

void TransmitQueue::Clear() {
    std::lock_guard lock(m_mutex);
    m_chars.clear();
    m_end = m_cwId = false;
}

void TransmitQueue::RequestEnd() {
    std::lock_guard lock(m_mutex);
    m_end = true;
}

void TransmitQueue::RequestCwId() {
    std::lock_guard lock(m_mutex);
    m_cwId = true;
}

bool TransmitQueue::EndRequested() const {
    std::lock_guard lock(m_mutex);
    return m_end;
}

bool TransmitQueue::CwIdRequested() const {
    std::lock_guard lock(m_mutex);
    return m_cwId;
}

void TransmitQueue::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_end = m_cwId = false;
}
