#pragma once
#include "psk/PskModem.h"
#include "settings/PskSettings.h"

#include <QObject>
#include <QString>

// The PSK31 window's document: its settings, the modem it drives, the texts captured from the
// receive pane for the QSO, and the flags the control form and the display share.
class ZUvoZAVEre : public QObject {
    Q_OBJECT
public:
    explicit ZUvoZAVEre(QObject* parent = nullptr);

    // Reads the settings from the program's profile (the defaults when any key is incomplete) and
    // the waterfall palette its path names.
    void LoadSettings();
    bool SaveSettings() const;

    // "de " and the own callsign: the CW identification.
    QString CwIdText() const { return QStringLiteral("de ") + settings.callsign; }
    // The receive mode flags: 0 BPSK, 1 QPSK, 2 QPSK lower sideband, plus 8 for PSK63.
    int ModeFlags() const;
    // The transmitter's frequency: in offset mode the base frequency plus the offset.
    int TransmitFrequency() const;
    void ClearCapture();

    PskSettings settings;
    PskModem modem;

    QString theirCall;
    QString theirName;
    QString textGrab; // the third capture field (shown as Qth)
    QString rstSent = QStringLiteral("599");
    QString rstRcvd = QStringLiteral("599");
    QString remarks;

    bool transmitRequested = false; // a macro's 'start'
    bool cpuTooSlow = false;        // shown once by the display
    bool displayChanged = true;     // the display's format must be sent again
    bool transmitEnded = false;
    int measurement = 0;      // the last IMD, dB
    int measurementTicks = 0; // status ticks it is still shown
    int lastValue = 0;        // the signal-to-noise ratio
    int peakLevel = 0;
};
