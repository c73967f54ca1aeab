#pragma once
#include "support/PseudoTerminal.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// A small radio on the far end of a pseudo-terminal, one per model of the setup list (0..5):
// it answers the model's read query with its status reply built from its own frequency and
// mode, takes the frequency and mode commands of the model, and records every byte it gets.
// It can also misbehave as broken radios and cables do.
class RadioSimulator {
public:
    enum class Answer {
        kNormal,
        kSilent,  // no answer at all
        kShort,   // the reply without its last byte
        kLong,    // the reply and one byte more, in one burst
        kGarbage, // bytes of the right length that say nothing
        kFlood,   // 2,001 bytes
        kHangUp,  // the device vanishes when asked (a cable pulled out mid-poll)
        kSplit,   // the reply in two bursts a few milliseconds apart
    };

    explicit RadioSimulator(int model);
    ~RadioSimulator();

    bool IsValid() const { return m_pty.IsValid(); }
    QString DevicePath() const { return m_pty.DevicePath(); }
    int Model() const { return m_model; }
    // The simulator's end, for looking at the line settings the program gave the device.
    int FarEnd() const { return m_pty.FarEnd(); }

    void SetAnswer(Answer answer) { m_answer = answer; }
    // The radio's own state: frequency in hertz and its mode code (the Yaesu mode byte, or the
    // Kenwood mode character).
    void SetState(qint64 hertz, int modeCode);
    qint64 Hertz() const { return m_hertz; }
    int ModeCode() const { return m_modeCode; }

    QByteArray Received() const;
    void ClearReceived();
    int Queries() const { return m_queries; }
    // Waits (without an event loop) until at least count bytes were received.
    bool WaitForReceived(qsizetype count, int timeoutMs) const;
    // When the last reply's last byte was written.
    std::chrono::steady_clock::time_point LastReplyAt() const;

    // The model's status reply for a state, built the way the radio builds it.
    static QByteArray StatusReply(int model, qint64 hertz, int modeCode);
    // The model's read query.
    static QByteArray ReadQuery(int model);

private:
    void Run();
    void Take(char byte);
    void TakeYaesuBlock(const QByteArray& block);
    void TakeKenwoodCommand(const QByteArray& command);
    void AnswerQuery();
    void Reply(const QByteArray& bytes);

    PseudoTerminal m_pty;
    const int m_model;
    std::atomic<Answer> m_answer{Answer::kNormal};
    std::atomic<qint64> m_hertz{14195000};
    std::atomic<int> m_modeCode{1};
    std::atomic<int> m_queries{0};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    QByteArray m_received;
    QByteArray m_command; // the command being received
    std::chrono::steady_clock::time_point m_lastReply;
    std::thread m_thread;
};
