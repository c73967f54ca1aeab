#pragma once
#include <QProcess>
#include <QString>

// Hamlib's rigctld with its dummy radio (-m 1), started on a free loopback port for one test
// and stopped with it.
class RigctldServer {
public:
    RigctldServer();
    ~RigctldServer();
    RigctldServer(const RigctldServer&) = delete;
    RigctldServer& operator=(const RigctldServer&) = delete;

    // Whether the daemon runs and takes connections; Error() says why not.
    bool IsRunning() const { return m_running; }
    QString Error() const { return m_error; }
    quint16 Port() const { return m_port; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Sends one command line on a connection of its own and returns the answer's lines.
    QStringList Ask(const QByteArray& line, int answerLines) const;

    // A loopback port nobody listens on.
    static quint16 FreePort();

private:
    QProcess m_process;
    quint16 m_port = 0;
    bool m_running = false;
    QString m_error;
};
