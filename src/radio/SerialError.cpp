/*
 * Turns a QSerialPort's last error into a message. The device's own errorString is used when it
 * says something specific; otherwise a fixed sentence is chosen for each QSerialPort error kind.
 */
#include "radio/SerialError.h"

#include <QSerialPort>

QString SerialErrorText(const QSerialPort& device) {
    const QString text = device.errorString();
    // "Unknown error" and "No error" are treated as saying nothing, so they fall through to the
    // error kind.
    if (!text.isEmpty() && text != QLatin1String("Unknown error") && text != QLatin1String("No error"))
        return text;
    switch (device.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("The device does not exist.");
    case QSerialPort::PermissionError:
        return QStringLiteral("Access to the device is denied, or another program has it open.");
    case QSerialPort::OpenError:
        return QStringLiteral("The device is open already.");
    case QSerialPort::WriteError:
        return QStringLiteral("The device could not be written.");
    case QSerialPort::ReadError:
        return QStringLiteral("The device could not be read.");
    case QSerialPort::ResourceError:
        return QStringLiteral("The device is no longer available (unplugged or closed).");
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("The device does not support this setting.");
    case QSerialPort::TimeoutError:
        return QStringLiteral("The operation timed out.");
    case QSerialPort::NotOpenError:
        return QStringLiteral("The device is not open.");
    // This covers NoError, UnknownError and any kind not listed above.
    default:
        return QStringLiteral("The device reported an unknown error.");
    }
}
