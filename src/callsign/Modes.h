#pragma once
#include <QString>
#include <QStringList>

// The operating modes. A QSO stores its mode as the position in this list, so the order is a
// storage format and must never change.
enum ModeIndex {
    kModeCw = 0,
    kModeSsb = 1,
    kModeRtty = 2,
    kModeFm = 3,
    kModeAm = 4,
    kModeAmtor = 5,
    kModeSstv = 6,
    kModePactor = 7,
    kModePsk31 = 8,
};
constexpr int kModeCount = 9;

// "CW", "SSB", "RTTY", "FM", "AM", "AMTOR", "SSTV", "PACTOR", "PSK31", in index order; the same
// list fills every mode selection list.
const QStringList& ModeNames();

// The name of a mode index, empty outside 0..kModeCount-1.
QString ModeName(int mode);

// The index of a mode name (exact, case-sensitive), -1 when it is not in the list.
int ModeIndexOf(const QString& name);

// SSB, FM and AM: the modes whose signal reports have two digits.
bool IsPhoneMode(int mode);
