/*
 * Opens a serial device on the caller's thread, sets its line from a definition text, and then
 * hands the device to a SerialReader on a thread of its own for all later reads and writes. Writes
 * go into a bounded queue under m_writeLock and the reader sends them. Received chunks come back
 * as queued signals and are split into one ByteReceived per byte. A session number, raised by each
 * StartReader, lets the handlers drop signals from a reader that has since stopped. m_inFlight and
 * m_readerWaiting let the reader pause at kMaxBytesInFlight and be woken by the owner.
 */
#include "radio/SerialPort.h"

#include "radio/SerialError.h"
#include "radio/SerialLine.h"
#include "radio/SerialReader.h"
#include "settings/SetupSerial.h"

#include <QMutexLocker>
#include <QPointer>
#include <QSerialPort>
#include <QThread>

SerialPort::SerialPort(QObject* parent) : QObject(parent) {}

SerialPort::~SerialPort() {
    Close();
}

// For call "setBaudRate()" on port 2 this gives "WARNING:  setBaudRate() Failed with the following
// error: \n<system text>\nPort: 2\n".
QString SerialPort::ErrorBoxText(const QString& call, const QString& systemText, int portNumber) {
    return QStringLiteral("WARNING:  %1 Failed with the following error: \n%2\nPort: %3\n")
        .arg(call, systemText)
        .arg(portNumber);
}

bool SerialPort::Open(const SerialPortSettings& settings, int writeBufferSize) {
    // An empty parity text counts as N, and only the first letter is used.
    const QChar parity = settings.parity.isEmpty() ? QChar('N') : settings.parity.at(0);
    return Open(settings.commPort, SerialDevicePath(settings.commPort, settings.device),
                settings.baudRate.toInt(), parity, settings.dataBits.toInt(), settings.stopBits,
                writeBufferSize);
}

bool SerialPort::Open(int portNumber, const QString& devicePath, int baudRate, QChar parity, int dataBits,
                      const QString& stopBits, int writeBufferSize) {
    // The reader must end first: the device lives in its thread and m_device is about to be
    // replaced.
    StopReader();
    m_portNumber = portNumber;
    m_devicePath = devicePath;
    // A size of 0 or less becomes 1, so WriteText then accepts only empty text (1 - 1 = 0) and
    // WriteBlock accepts a single byte.
    m_writeBufferSize = qMax(1, writeBufferSize);
    m_openError.clear();
    {
        QMutexLocker lock(&m_writeLock);
        // Writes queued for the previous device are dropped.
        m_writes.clear();
    }
    QMutexLocker lock(&m_deviceLock);
    // The earlier device is destroyed before the new one is opened, so a failing open leaves no
    // device and IsOpen() is false.
    m_device.reset();
    // Port 0 gets an empty path from SerialDevicePath, so it ends here.
    if (devicePath.isEmpty()) {
        m_openError = QStringLiteral("No device is configured for this port.");
        return false;
    }
    auto device = std::make_unique<QSerialPort>(devicePath);
    if (!device->open(QIODevice::ReadWrite)) {
        m_openError = SerialErrorText(*device);
        return false;
    }
    // What the reader has not taken stays in the device, not in an ever-growing buffer.
    device->setReadBufferSize(kMaxBytesInFlight);
    m_device = std::move(device);
    // Configure takes m_deviceLock itself, and QMutex is not recursive, so holding it here would
    // deadlock.
    lock.unlock();
    // Configuration failures are reported by signal only; the device counts as open.
    Configure(SerialLineDefinition(baudRate, parity, dataBits, stopBits));
    return true;
}

void SerialPort::Configure(const QString& lineDefinition) {
    QMutexLocker lock(&m_deviceLock);
    QSerialPort& device = *m_device;
    QString failedCall;
    QString failure;
    // Only the first failure is kept; after it step returns false, and the && chain below skips
    // the remaining setters.
    const auto step = [&](bool ok, const char* call) {
        if (!ok && failedCall.isEmpty()) {
            failedCall = QLatin1String(call);
            failure = SerialErrorText(device);
        }
        return failedCall.isEmpty();
    };
    const std::optional<SerialLineSettings> line = ParseSerialLineDefinition(lineDefinition);
    // With no valid settings, no setter runs, but the device is still purged below.
    if (!line) {
        failedCall = QStringLiteral("BuildLineSettings()");
        failure = QStringLiteral("The line definition \"%1\" is not valid.").arg(lineDefinition);
    }
    if (line && step(device.setBaudRate(line->baudRate), "setBaudRate()") &&
        step(device.setDataBits(line->dataBits), "setDataBits()") &&
        step(device.setParity(line->parity), "setParity()") &&
        step(device.setStopBits(line->stopBits), "setStopBits()") &&
        step(device.setFlowControl(QSerialPort::NoFlowControl), "setFlowControl()")) {
        // RTS on. A device without modem lines (a pseudo-terminal) cannot, and needs none.
        device.setRequestToSend(true);
        // Clears any error that setRequestToSend left on a device without modem lines.
        device.clearError();
    }
    // Input and output are purged whether or not configuration succeeded.
    device.clear();
    device.clearError();
    // Unlocked before emitting, so a slot that calls back into this port (IsOpen, Close) does not
    // block on the lock.
    lock.unlock();
    if (!failedCall.isEmpty())
        ReportError(failedCall, failure);
}

void SerialPort::ReportError(const QString& call, const QString& systemText) {
    Q_EMIT PortError(ErrorBoxText(call, systemText, m_portNumber), m_portNumber);
}

bool SerialPort::IsOpen() const {
    QMutexLocker lock(&m_deviceLock);
    return m_device && m_device->isOpen();
}

bool SerialPort::StartReader() {
    // A running reader is kept as it is; its session does not change.
    if (m_reader)
        return true;
    {
        QMutexLocker lock(&m_deviceLock);
        if (!m_device || !m_device->isOpen())
            return false;
    }
    // Signals still queued from the previous reader carry the old number and are ignored from now
    // on.
    ++m_session;
    // Bytes the old reader delivered are dropped by the session check, so the count starts again
    // from zero.
    m_inFlight = 0;
    m_readerWaiting = false;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("SerialReader%1").arg(m_portNumber));
    m_reader = new SerialReader(*this, m_session);
    m_reader->moveToThread(m_thread.get());
    m_device->moveToThread(m_thread.get());
    connect(m_reader, &SerialReader::Received, this, &SerialPort::OnReceived);
    connect(m_reader, &SerialReader::Purged, this, &SerialPort::OnPurged);
    connect(m_reader, &SerialReader::Failed, this, &SerialPort::OnFailed);
    connect(m_reader, &SerialReader::Lost, this, &SerialPort::OnLost);
    m_thread->start();
    // Blocks until Attach has connected to the device in the reader thread, so the reader is
    // watching before StartReader returns.
    QMetaObject::invokeMethod(m_reader, &SerialReader::Attach, Qt::BlockingQueuedConnection);
    return true;
}

void SerialPort::StopReader() {
    if (!m_reader)
        return;
    // Detach must run in the reader thread, where the device now lives, to move it back; blocking
    // means the device is in the owner's thread before the thread is stopped.
    QMetaObject::invokeMethod(
        m_reader, [reader = m_reader, home = thread()] { reader->Detach(home); },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // Deleting only after wait() means no reader code still runs.
    delete m_reader;
    // With m_reader null, the On* handlers drop any late signal even if its session number
    // matches.
    m_reader = nullptr;
    m_thread.reset();
    QMutexLocker lock(&m_writeLock);
    // Writes queued but not yet sent are dropped.
    m_writes.clear();
}

void SerialPort::Close() {
    StopReader();
    QMutexLocker lock(&m_deviceLock);
    m_device.reset();
}

bool SerialPort::WriteText(QByteArrayView text) {
    // For "FA;\0xyz" only "FA;" (3 bytes) is sent; with the default buffer of 512, text may be up
    // to 511 bytes.
    const qsizetype nul = text.indexOf('\0');
    const QByteArrayView sent = nul < 0 ? text : text.first(nul);
    if (sent.size() > m_writeBufferSize - 1)
        return false;
    return Queue(sent.toByteArray());
}

bool SerialPort::WriteBlock(QByteArrayView bytes) {
    if (bytes.size() > m_writeBufferSize)
        return false;
    return Queue(bytes.toByteArray());
}

bool SerialPort::Queue(QByteArray bytes) {
    // Refused without a reader, or once the reader closed a lost device.
    if (!m_reader || !IsOpen())
        return false;
    {
        QMutexLocker lock(&m_writeLock);
        // With kMaxWritesWaiting (64) writes waiting, a new write is refused.
        if (m_writes.size() >= size_t(kMaxWritesWaiting))
            return false;
        m_writes.push_back(std::move(bytes));
    }
    // ServiceWrites empties the whole queue, so one call may send several writes, and later calls
    // find it empty.
    QMetaObject::invokeMethod(m_reader, &SerialReader::ServiceWrites, Qt::QueuedConnection);
    return true;
}

void SerialPort::OnReceived(const QByteArray& bytes, quint64 session) {
    if (session != m_session || !m_reader)
        return; // from a reader that has ended
    // A slot of ByteReceived may close or delete the port; alive and the session are checked after
    // every byte.
    QPointer<SerialPort> alive(this);
    const int port = m_portNumber;
    for (const char c : bytes) {
        Q_EMIT ByteReceived(quint8(c), port);
        if (!alive || session != m_session || !m_reader)
            return; // the owner closed the port while handling a byte
    }
    // Only after the whole chunk has been handled is it counted as done; an early return leaves
    // the count for StartReader to reset.
    m_inFlight -= bytes.size();
    // exchange clears the flag, so a paused reader gets exactly one wake-up; ReadAvailable checks
    // the room again itself.
    if (m_readerWaiting.exchange(false))
        QMetaObject::invokeMethod(m_reader, &SerialReader::ReadAvailable, Qt::QueuedConnection);
}

void SerialPort::OnPurged(quint64 session) {
    if (session == m_session && m_reader)
        Q_EMIT InputPurged(m_portNumber);
}

void SerialPort::OnFailed(const QString& call, const QString& systemText, quint64 session) {
    if (session == m_session && m_reader)
        ReportError(call, systemText);
}

void SerialPort::OnLost(const QString& systemText, quint64 session) {
    if (session != m_session || !m_reader)
        return;
    QPointer<SerialPort> alive(this);
    // A PortError slot may delete the port, hence the check before DeviceLost.
    ReportError(QStringLiteral("read()"), systemText);
    if (alive)
        Q_EMIT DeviceLost(m_portNumber);
}
