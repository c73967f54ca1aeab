#include "support/RigctldServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

quint16 RigctldServer::FreePort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

RigctldServer::RigctldServer() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("rigctld"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("rigctld is not installed (Debian package libhamlib-utils)");
        return;
    }
    // A port taken between the probe and the start makes the daemon exit: try another.
    for (int attempt = 0; attempt < 5 && !m_running; ++attempt) {
        m_port = FreePort();
        m_process.start(program,
                        {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("-t"), QString::number(m_port)});
        if (!m_process.waitForStarted(5000)) {
            m_error = m_process.errorString();
            return;
        }
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200)) {
                m_running = true;
                break;
            }
            QThread::msleep(20);
        }
        if (!m_running) {
            m_process.kill();
            m_process.waitForFinished(2000);
            m_error = QStringLiteral("rigctld did not take connections: ") +
                      QString::fromLocal8Bit(m_process.readAllStandardError());
        }
    }
}

RigctldServer::~RigctldServer() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QStringList RigctldServer::Ask(const QByteArray& line, int answerLines) const {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(2000))
        return {};
    socket.write(line.endsWith('\n') ? line : line + '\n');
    QStringList lines;
    const QDeadlineTimer deadline(3000);
    while (lines.size() < answerLines && !deadline.hasExpired()) {
        if (!socket.canReadLine() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        while (socket.canReadLine() && lines.size() < answerLines)
            lines << QString::fromLatin1(socket.readLine()).trimmed();
    }
    return lines;
}
