#include "psk/PttKeyer.h"

#include <QSerialPort>

PttKeyer::PttKeyer(QObject* parent) : QObject(parent) {}

PttKeyer::~PttKeyer() {
    Close();
}

bool PttKeyer::Usable(const QString& device) {
    if (device.isEmpty())
        return false;
    QSerialPort port(device);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    port.close();
    return true;
}

bool PttKeyer::Open(const QString& device, int lines, QString* error) {
    Close();
    auto port = std::make_unique<QSerialPort>(device);
    if (!port->open(QIODevice::ReadWrite)) {
        *error = QStringLiteral("cannot open %1: %2").arg(device, port->errorString());
        return false;
    }
    m_port = std::move(port);
    m_lines = lines & (kRts | kDtr);
    if (!SetLines(false)) {
        *error = QStringLiteral("%1 cannot switch its RTS/DTR lines: %2").arg(device, m_port->errorString());
        m_port.reset();
        return false;
    }
    connect(m_port.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && m_port) {
            const QString message = m_port->errorString();
            m_port.release()->deleteLater();
            Q_EMIT lost(message);
        }
    });
    return true;
}

void PttKeyer::Close() {
    if (!m_port)
        return;
    SetLines(false);
    m_port->disconnect(this);
    m_port->close();
    m_port.reset();
}

bool PttKeyer::IsOpen() const {
    return m_port != nullptr;
}

bool PttKeyer::Key(bool down) {
    if (!m_port)
        return false;
    if (SetLines(down))
        return true;
    m_port->disconnect(this);
    m_port.reset();
    return false;
}

bool PttKeyer::SetLines(bool on) {
    bool ok = true;
    if (m_lines & kRts)
        ok = m_port->setRequestToSend(on) && ok;
    if (m_lines & kDtr)
        ok = m_port->setDataTerminalReady(on) && ok;
    return ok;
}
