#include "radio/SerialCatLink.h"

#include "radio/CatProtocol.h"
#include "radio/SerialPort.h"

namespace {
// Three characters of up to 12 bits each (start, 8 data, parity, 2 stop) at the baud rate.
int QuietTime(int baudRate) {
    const int characters = baudRate > 0 ? (3 * 12 * 1000 + baudRate - 1) / baudRate : 0;
    return qMax(SerialCatLink::kMinQuietMs, characters);
}
} // namespace

SerialCatLink::SerialCatLink(SerialPort& port, const CatProtocol& protocol, int baudRate, QObject* parent)
    : CatLink(parent), m_port(port), m_protocol(protocol), m_quietMs(QuietTime(baudRate)) {
    m_reply.reserve(kReplyBufferSize);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kReadTimeoutMs);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(m_quietMs);
    m_quiet.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { Finish(false); });
    connect(&m_quiet, &QTimer::timeout, this, &SerialCatLink::Judge);
    connect(&m_port, &SerialPort::ByteReceived, this, &SerialCatLink::OnByte);
    // Bytes before the purge that precedes a write answered no command of ours.
    connect(&m_port, &SerialPort::InputPurged, this, [this](int) { m_reply.clear(); });
    // A vanished device answers nothing more.
    connect(&m_port, &SerialPort::DeviceLost, this, [this](int) { Finish(false); });
}

void SerialCatLink::OnByte(quint8 byte, int portNumber) {
    if (portNumber != m_port.PortNumber())
        return;
    if (m_reply.size() < kReplyBufferSize)
        m_reply.append(char(byte));
    if (m_reading && m_reply.size() >= m_protocol.ReplyLength())
        m_quiet.start(); // judge once the burst is over
}

bool SerialCatLink::Write(const CatCommand& command) {
    m_reply.clear();
    return command.kind == CatCommand::kText ? m_port.WriteText(command.bytes)
                                             : m_port.WriteBlock(command.bytes);
}

void SerialCatLink::StartRead() {
    m_reading = true;
    m_quiet.stop();
    if (!Write(m_protocol.ReadQuery())) {
        // No reader runs or the device is gone: nothing will answer.
        QMetaObject::invokeMethod(
            this, [this] { Finish(false); }, Qt::QueuedConnection);
        return;
    }
    m_deadline.start();
}

bool SerialCatLink::Send(const CatCommand& command) {
    return Write(command);
}

void SerialCatLink::Judge() {
    if (!m_reading)
        return;
    if (m_reply.size() != m_protocol.ReplyLength()) {
        Finish(false);
        return;
    }
    const std::optional<TrxReading> reading = m_protocol.DecodeReply(m_reply);
    Finish(reading.has_value(), reading.value_or(TrxReading{}));
}

void SerialCatLink::Finish(bool ok, const TrxReading& reading) {
    if (!m_reading)
        return;
    m_reading = false;
    m_deadline.stop();
    m_quiet.stop();
    Q_EMIT ReadFinished(ok, reading);
}
