#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A pseudo-terminal pair: the program opens DevicePath() as its serial device, the test (or a
// radio simulator) holds the far end.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    QString DevicePath() const { return m_path; }
    int FarEnd() const { return m_fd; }

    // Sends bytes to the program's side.
    bool Send(QByteArrayView bytes);
    // What the program wrote, read until `count` bytes came or `timeoutMs` passed.
    QByteArray Receive(qsizetype count, int timeoutMs);
    // Everything the program writes until it has been quiet for `quietMs`.
    QByteArray ReceiveUntilQuiet(int quietMs, int timeoutMs);
    // Closes the far end: the program's device vanishes as when a cable is pulled out.
    void HangUp();

private:
    int m_fd = -1;
    QString m_path;
};
