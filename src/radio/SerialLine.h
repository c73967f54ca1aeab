#pragma once
#include <QSerialPort>
#include <QString>
#include <optional>

// The line settings of a serial port as the setup sheet keeps them: baud rate, parity letter
// (N, O, E, M, S), data bits and the stop-bits text ("1", "1.5", "2").
struct SerialLineSettings {
    qint32 baudRate = 4800;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::TwoStop;

    bool operator==(const SerialLineSettings&) const = default;
};

// The line definition text "baud=4800 parity=N data=8 stop=2" made from the setup's values.
QString SerialLineDefinition(int baudRate, QChar parity, int dataBits, const QString& stopBits);

// The line settings a definition text describes, or nothing when a value is missing or not one
// a serial line can take (the text comes from a profile the user may have edited).
std::optional<SerialLineSettings> ParseSerialLineDefinition(const QString& definition);

// The device of "com N": the configured path when one is set (any device: /dev/ttyUSB0,
// /dev/serial/by-id/..., a pseudo-terminal), else /dev/ttyS(N-1). Port 0 ("No Radio",
// "No Packet") names no device: the result is empty and opening it fails.
QString SerialDevicePath(int portNumber, const QString& configuredPath);
