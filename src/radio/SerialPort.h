#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <deque>
#include <memory>

class QSerialPort;
class QThread;
class SerialReader;
struct SerialPortSettings;

// A serial line with a reader thread of its own (the transceiver's port and the packet TNC's).
//
// Life: Open() opens and configures the device on the caller's thread; StartReader() starts the
// reader thread, which from then on does all input and output; StopReader() ends it and leaves
// the device open; Open() may be called again; destruction ends the reader and closes the
// device. Every call on the device, on whichever thread, is made under one lock.
//
// Received bytes reach the owner in the order they arrived, as ByteReceived signals on the
// thread that owns this object (the user-interface thread), one per byte. The reader does not
// run ahead of the owner without bound: with kMaxBytesInFlight bytes delivered but not yet
// handled it stops reading until the owner has caught up (the device then holds the rest).
//
// Writes are handed to the reader and sent in the order they were asked for. Before each write
// the reader purges the device, so input that was not read yet is dropped; InputPurged tells
// the owner where that happened in the stream of received bytes (bytes after it came after the
// purge). Without a running reader writes are refused.
//
// A failing configuration step, read or write emits PortError with the text of the error box
// ("WARNING:  <call> Failed with the following error: ..."). A device that goes away (a USB
// adapter pulled out, the far end of a pseudo-terminal closed) is closed: PortError once, then
// DeviceLost; writes are refused from then on.
class SerialPort : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultWriteBufferSize = 512;
    static constexpr qsizetype kMaxBytesInFlight = 4096;
    static constexpr int kMaxWritesWaiting = 64;
    // How long a write may take before the reader reports it.
    static constexpr int kWriteTimeoutMs = 1000;

    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // Opens the device for "com portNumber" with the line definition made of the other values
    // ("baud=4800 parity=N data=8 stop=2"): RTS on, input and output purged. A reader still
    // running is stopped first, a device still open closed. False only when the device cannot be
    // opened (OpenErrorText() says why); a failing configuration step emits PortError, skips the
    // remaining steps and still returns true. The write buffer size bounds every write.
    bool Open(int portNumber, const QString& devicePath, int baudRate, QChar parity, int dataBits,
              const QString& stopBits, int writeBufferSize = kDefaultWriteBufferSize);
    // The same with the settings of one port of the setup sheet (its "com N", the device path
    // configured for it, baud rate, parity, data and stop bits).
    bool Open(const SerialPortSettings& settings, int writeBufferSize = kDefaultWriteBufferSize);

    // Starts the reader thread; false when no device is open.
    bool StartReader();
    // Ends the reader thread; the device stays open. Bytes it read but the owner has not yet
    // handled are dropped.
    void StopReader();
    // Ends the reader and closes the device.
    void Close();

    // Sends the text up to its first NUL. False (nothing sent) when no reader runs, the text is
    // longer than the write buffer less its NUL, or kMaxWritesWaiting writes wait already.
    bool WriteText(QByteArrayView text);
    // Sends exactly these bytes, NUL bytes included. False as for WriteText, or when the block is
    // longer than the write buffer.
    bool WriteBlock(QByteArrayView bytes);

    bool IsOpen() const;
    bool IsReaderRunning() const { return m_reader != nullptr; }
    int PortNumber() const { return m_portNumber; }
    QString DevicePath() const { return m_devicePath; }
    // The system's reason why the last Open failed.
    QString OpenErrorText() const { return m_openError; }

    // The error box text of a failed call on the port.
    static QString ErrorBoxText(const QString& call, const QString& systemText, int portNumber);

Q_SIGNALS:
    void ByteReceived(quint8 byte, int portNumber);
    void InputPurged(int portNumber);
    void PortError(const QString& text, int portNumber);
    void DeviceLost(int portNumber);

private:
    void OnReceived(const QByteArray& bytes, quint64 session);
    void OnPurged(quint64 session);
    void OnFailed(const QString& call, const QString& systemText, quint64 session);
    void OnLost(const QString& systemText, quint64 session);
    bool Queue(QByteArray bytes);
    void Configure(const QString& lineDefinition);
    void ReportError(const QString& call, const QString& systemText);

    friend class SerialReader;
    // Shared with the reader thread.
    mutable QMutex m_deviceLock; // around every call on m_device
    std::unique_ptr<QSerialPort> m_device;
    QMutex m_writeLock;
    std::deque<QByteArray> m_writes;
    std::atomic<qsizetype> m_inFlight{0};
    std::atomic<bool> m_readerWaiting{false}; // the reader stopped reading for the owner

    std::unique_ptr<QThread> m_thread;
    SerialReader* m_reader = nullptr; // lives in m_thread
    quint64 m_session = 0;            // numbers the reader runs; late signals of an old one are dropped
    int m_portNumber = 0;
    QString m_devicePath;
    QString m_openError;
    int m_writeBufferSize = kDefaultWriteBufferSize;
};
