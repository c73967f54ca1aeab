#pragma once
#include <QByteArray>
#include <deque>
#include <mutex>

// The characters waiting to be sent, and the two requests that act at the end of the queue: end
// the transmission, send the CW identification. Filled from the window's thread, emptied by the
// transmitter on the modem's thread.
class TransmitQueue {
public:
    // Queues are bounded: text beyond this many waiting characters is refused (false).
    static constexpr size_t kCapacity = 1 << 16;

    bool Push(int character);
    bool Push(const QByteArray& text);
    int Pop(); // the next character, or -1 when empty
    int Size() const;
    void Clear(); // drops the characters and both requests

    void RequestEnd();
    void RequestCwId();
    bool EndRequested() const;
    bool CwIdRequested() const;
    void ClearRequests();

private:
    mutable std::mutex m_mutex;
    std::deque<unsigned char> m_chars;
    bool m_end = false;
    bool m_cwId = false;
};
