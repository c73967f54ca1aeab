#include "psk/SentTextTrack.h"

#include <algorithm>

void SentTextTrack::Queued(const QByteArray& bytes) {
    int length = PaneLength();
    for (char c : bytes) {
        if (c == '\b')
            length = std::max(0, length - 1);
        else if (c != '\r')
            ++length;
        m_paneLength.push_back(length);
    }
}

int SentTextTrack::SentPaneLength(int stillToSend) const {
    const int sent = std::clamp(QueuedCount() - stillToSend, 0, QueuedCount());
    return sent == 0 ? 0 : m_paneLength[size_t(sent - 1)];
}
