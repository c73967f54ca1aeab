#pragma once
#include <QByteArrayView>
#include <QString>
#include <optional>

// The text conversions of the CAT protocols, all pure.

// A frequency in 100 Hz steps as the log writes it: 141985 gives "14.198.5", 70500 "7.050.0".
QString HundredHertzText(qint64 hundredsOfHertz);

// Eight BCD digits in 10 Hz steps (FT-897, FT-817 replies: 01 41 95 00) as the log's text
// ("14.195.0"; 144.3 MHz gives "144.300"); nothing when a byte is no pair of decimal digits.
std::optional<QString> BcdFrequencyText(QByteArrayView fourBytes);

// The Kenwood reply's frequency ("IF" + eleven digits in hertz) as the log's text; nothing when
// the digits are not there.
std::optional<QString> KenwoodFrequencyText(QByteArrayView reply);

// A spot frequency in kilohertz ("7025.5", "14195", " 3505.25 ") with exactly one decimal
// ("7025.5", "14195.0", "3505.2"); nothing for anything that is no frequency or above
// 9,999,999.9 kHz.
std::optional<QString> NormalizeKilohertz(const QString& text);

// The digits of a kilohertz text with one decimal with `zeros` zeros appended, left-padded with
// '0' to `width` digits: ("7025.5", 1, 8) gives "00702550" (10 Hz steps), ("7025.5", 2, 11)
// "00007025500" (hertz).
QString PaddedDigits(const QString& kilohertz, int zeros, int width);

// The byte of two decimal digit characters (BCD(a,b) = a * 16 + b).
quint8 Bcd(QChar tens, QChar units);

// Whether a tune to this frequency in SSB is in the lower sideband (below 10,000 kHz).
bool IsLowerSideband(const QString& kilohertz);
