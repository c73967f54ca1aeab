#include "radio/SerialReader.h"

#include "radio/SerialError.h"
#include "radio/SerialPort.h"

#include <QMutexLocker>
#include <QSerialPort>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// The system's text for a device that fails its reads: what one more read says (Qt does not
// always keep it). A line whose far end hung up reads as the end of a file.
QString FailedReadText(QSerialPort& device, const QString& fallback) {
    char byte;
    errno = 0;
    const ssize_t n = ::read(device.handle(), &byte, 1);
    if (n < 0 && errno != EAGAIN && errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (n == 0)
        return QStringLiteral("End of file: the device has hung up.");
    return fallback;
}
} // namespace

void SerialReader::Attach() {
    QSerialPort* device = m_port.m_device.get();
    // Queued: the device emits both from inside its own calls, which run under the device lock.
    connect(device, &QSerialPort::readyRead, this, &SerialReader::ReadAvailable, Qt::QueuedConnection);
    connect(
        device, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError e) { OnDeviceError(e); }, Qt::QueuedConnection);
    QMutexLocker lock(&m_port.m_deviceLock);
    if (device->isOpen())
        device->clear();
}

void SerialReader::Detach(QThread* home) {
    QSerialPort* device = m_port.m_device.get();
    disconnect(device, nullptr, this, nullptr);
    device->moveToThread(home);
}

void SerialReader::ReadAvailable() {
    if (m_lost)
        return;
    QByteArray bytes;
    {
        QMutexLocker lock(&m_port.m_deviceLock);
        QSerialPort* device = m_port.m_device.get();
        if (!device->isOpen())
            return;
        qsizetype room = SerialPort::kMaxBytesInFlight - m_port.m_inFlight.load();
        if (room <= 0) {
            // The owner has not handled what it got; the device buffers the rest until it has
            // and then asks for more. Look again after saying so, in case it just did.
            m_port.m_readerWaiting = true;
            room = SerialPort::kMaxBytesInFlight - m_port.m_inFlight.load();
            if (room <= 0)
                return;
            m_port.m_readerWaiting = false;
        }
        bytes = device->read(room);
    }
    if (bytes.isEmpty())
        return;
    m_port.m_inFlight += bytes.size();
    Q_EMIT Received(bytes, m_session);
}

void SerialReader::ServiceWrites() {
    for (;;) {
        QByteArray bytes;
        {
            QMutexLocker lock(&m_port.m_writeLock);
            if (m_port.m_writes.empty())
                return;
            bytes = std::move(m_port.m_writes.front());
            m_port.m_writes.pop_front();
        }
        if (!m_lost)
            Write(bytes);
    }
}

void SerialReader::Write(const QByteArray& bytes) {
    QString failedCall;
    QString failure;
    {
        QMutexLocker lock(&m_port.m_deviceLock);
        QSerialPort* device = m_port.m_device.get();
        if (!device->isOpen())
            return;
        // Unread input goes; output does not: on this system a finished write may still be on
        // its way down the line, and purging output would cut the previous command short.
        device->clear(QSerialPort::Input);
        device->clearError();
        if (device->write(bytes) != bytes.size()) {
            failedCall = QStringLiteral("write()");
            failure = SerialErrorText(*device);
        } else if (!device->waitForBytesWritten(SerialPort::kWriteTimeoutMs)) {
            failedCall = QStringLiteral("waitForBytesWritten()");
            failure = SerialErrorText(*device);
        }
    }
    Q_EMIT Purged(m_session);
    if (!failedCall.isEmpty())
        Q_EMIT Failed(failedCall, failure, m_session);
}

void SerialReader::OnDeviceError(int error) {
    // Write failures are reported by Write itself.
    if (error == QSerialPort::NoError || error == QSerialPort::WriteError ||
        error == QSerialPort::TimeoutError || error == QSerialPort::NotOpenError || m_lost)
        return;
    QSerialPort* device = m_port.m_device.get();
    QString text;
    {
        QMutexLocker lock(&m_port.m_deviceLock);
        text = SerialErrorText(*device);
        if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
            // A serial line in raw mode fails a read only when the device has gone (unplugged,
            // the far end hung up); it would fail every read from now on. Closed, it is quiet.
            m_lost = true;
            text = FailedReadText(*device, text);
            device->close();
        } else {
            device->clearError();
        }
    }
    if (m_lost)
        Q_EMIT Lost(text, m_session);
    else
        Q_EMIT Failed(QStringLiteral("read()"), text, m_session);
}
