#pragma once
#include <QString>

class QSerialPort;

// The system's text for the last error of a serial device; a description of its kind when the
// system gave none.
QString SerialErrorText(const QSerialPort& device);
