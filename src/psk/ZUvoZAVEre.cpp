/*
 * Reads and saves the PSK settings through QSettings and derives the mode flags and transmit
 * frequency that the control form sends to the modem.
 */
#include "psk/ZUvoZAVEre.h"

#include "psk/PaletteFile.h"

#include <QSettings>

ZUvoZAVEre::ZUvoZAVEre(QObject* parent) : QObject(parent) {
    // The modem's processingBehind only raises cpuTooSlow here; this handler shows nothing.
    connect(&modem, &PskModem::processingBehind, this, [this] { cpuTooSlow = true; });
}

void ZUvoZAVEre::LoadSettings() {
    QSettings profile;
    settings.Load(profile);
    PaletteFile::Apply(&settings);
    displayChanged = true;
}

bool ZUvoZAVEre::SaveSettings() const {
    QSettings profile;
    return settings.Save(profile);
}

int ZUvoZAVEre::ModeFlags() const {
    // Example: QPSK on the lower sideband at PSK63 gives 2 | 8 = 10; BPSK ignores lowerSideband
    // and gives 0, or 8 at PSK63.
    int flags = settings.mode == 0 ? 0 : (settings.lowerSideband ? 2 : 1);
    return flags | (settings.psk63 ? 8 : 0);
}

int ZUvoZAVEre::TransmitFrequency() const {
    return settings.txOffsetMode ? settings.txFrequency + settings.txOffset : settings.txFrequency;
}

void ZUvoZAVEre::ClearCapture() {
    theirCall.clear();
    theirName.clear();
    textGrab.clear();
}
