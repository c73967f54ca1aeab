/*
 * Writes and parses serial line definitions such as "baud=9600 parity=N data=8 stop=1", and picks
 * a device path for a port number.
 */
#include "radio/SerialLine.h"

#include <QRegularExpression>

QString SerialLineDefinition(int baudRate, QChar parity, int dataBits, const QString& stopBits) {
    // Stop bits are passed as text so that "1.5" can be written.
    return QStringLiteral("baud=%1 parity=%2 data=%3 stop=%4")
        .arg(baudRate)
        .arg(parity)
        .arg(dataBits)
        .arg(stopBits);
}

std::optional<SerialLineSettings> ParseSerialLineDefinition(const QString& definition) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*baud=(\\d{1,7})\\s+parity=(\\S)\\s+data=(\\d)\\s+stop=(1|1\\.5|2)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(definition);
    if (!m.hasMatch())
        return std::nullopt;
    SerialLineSettings line;
    line.baudRate = m.captured(1).toInt();
    // "baud=0" matches the pattern but is refused here.
    if (line.baudRate <= 0)
        return std::nullopt;
    // Upper-casing lets "n" and "N" both mean no parity.
    switch (m.captured(2).at(0).toUpper().unicode()) {
    case 'N':
        line.parity = QSerialPort::NoParity;
        break;
    case 'O':
        line.parity = QSerialPort::OddParity;
        break;
    case 'E':
        line.parity = QSerialPort::EvenParity;
        break;
    case 'M':
        line.parity = QSerialPort::MarkParity;
        break;
    case 'S':
        line.parity = QSerialPort::SpaceParity;
        break;
    default:
        return std::nullopt;
    }
    const int data = m.captured(3).toInt();
    // The pattern allows any single digit, but only 5 to 8 are data bit counts.
    if (data < 5 || data > 8)
        return std::nullopt;
    line.dataBits = QSerialPort::DataBits(data);
    const QString stop = m.captured(4);
    line.stopBits = stop == QLatin1String("1")   ? QSerialPort::OneStop
                    : stop == QLatin1String("2") ? QSerialPort::TwoStop
                                                 : QSerialPort::OneAndHalfStop;
    return line;
}

QString SerialDevicePath(int portNumber, const QString& configuredPath) {
    // Port numbers start at 1; zero or a negative number gives no device.
    if (portNumber <= 0)
        return QString();
    const QString configured = configuredPath.trimmed();
    if (!configured.isEmpty())
        return configured;
    // A configured path wins; otherwise port 1 gives /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}
