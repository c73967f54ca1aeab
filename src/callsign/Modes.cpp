/*
 * Maps mode indices to names and back through one static list built on first use, and marks SSB,
 * FM and AM as the phone modes.
 */
#include "callsign/Modes.h"

const QStringList& ModeNames() {
    static const QStringList names{"CW", "SSB", "RTTY", "FM", "AM", "AMTOR", "SSTV", "PACTOR", "PSK31"};
    return names;
}

QString ModeName(int mode) {
    return mode >= 0 && mode < kModeCount ? ModeNames().at(mode) : QString();
}

int ModeIndexOf(const QString& name) {
    return int(ModeNames().indexOf(name));
}

bool IsPhoneMode(int mode) {
    return mode == kModeSsb || mode == kModeFm || mode == kModeAm;
}
