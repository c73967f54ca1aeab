#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class QThread;
class SerialPort;

// The worker of a SerialPort's reader thread: reads what the device receives, sends what the
// owner queued, and reports to the owner through queued signals. Internal to SerialPort.
class SerialReader : public QObject {
    Q_OBJECT
public:
    SerialReader(SerialPort& port, quint64 session) : m_port(port), m_session(session) {}

    // In the reader thread: watch the device (which was moved here) and purge it.
    void Attach();
    // In the reader thread: stop watching and hand the device back to the owner's thread.
    void Detach(QThread* home);
    // Sends the queued writes, each after a purge.
    void ServiceWrites();
    // Reads what the device holds, as far as the owner keeps up.
    void ReadAvailable();

Q_SIGNALS:
    void Received(const QByteArray& bytes, quint64 session);
    void Purged(quint64 session);
    void Failed(const QString& call, const QString& systemText, quint64 session);
    void Lost(const QString& systemText, quint64 session);

private:
    void OnDeviceError(int error);
    void Write(const QByteArray& bytes);

    SerialPort& m_port;
    const quint64 m_session;
    bool m_lost = false;
};
