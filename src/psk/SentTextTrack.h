#pragma once
#include <QByteArray>
#include <vector>

// Follows the characters handed to the modem to the transmit pane's text, so that the pane can
// show how far the modem has sent: each queued character moves the pane's length on by one, a
// CR by none (its LF makes the line end), a backspace back by one.
class SentTextTrack {
public:
    void Clear() { m_paneLength.clear(); }
    void Queued(const QByteArray& bytes);
    void Queued(char c) { Queued(QByteArray(1, c)); }
    int QueuedCount() const { return int(m_paneLength.size()); }
    // The length of the pane text the modem has sent while stillToSend characters wait.
    int SentPaneLength(int stillToSend) const;
    // The pane length all queued characters make.
    int PaneLength() const { return m_paneLength.empty() ? 0 : m_paneLength.back(); }

private:
    std::vector<int> m_paneLength; // after each queued character
};
