#pragma once
#include "settings/FieldTable.h"

#include <QString>
#include <QStringList>

// The settings of one serial port: the packet terminal's (suffix 1) or the transceiver's (2).
struct SerialPortSettings {
    int commPort = 0; // 0 = none, 1..8 = "com 1".."com 8"
    QString baudRate;
    QString parity;
    QString dataBits;
    QString stopBits;
    QString device; // "CommDevice1"/"CommDevice2": the device of the port, empty = /dev/ttyS(N-1)
};

// Page 2 of the setup sheet, "Serial port": section "Settings".
struct SetupSerial {
    static constexpr int kCommPortChoices = 9;
    static constexpr int kTransceiverChoices = 7;
    static constexpr int kRigctldChoice = 6; // the radio is reached through Hamlib's rigctld
    static constexpr int kDevicePathLength = 1024;
    static constexpr int kHostLength = 255;
    static constexpr int kPollingChoices = 20; // index i polls every i + 1 seconds
    static constexpr int kInternetLength = 1024;
    static const QStringList& BaudRates();
    static const QStringList& Parities();
    static const QStringList& DataBitsChoices();
    static const QStringList& StopBitsChoices();
    static const QStringList& Transceivers();
    static QString DefaultInternet();

    SerialPortSettings packet; // suffix 1
    SerialPortSettings trx;    // suffix 2
    int transceiver{};         // 0 FT-1000mp, 1 Kenwood, 2 FT-990, 3 FT-897, 4 FT-817, 5 FT-890, 6 rigctld
    QString rigctldHost;
    int rigctldPort{};
    int pollingSec{}; // index i polls every i + 1 seconds
    QString internet;

    // The transceiver is polled every PollingMs() milliseconds.
    int PollingMs() const { return (pollingSec + 1) * 1000; }

    // Every setting of the page with its key, default and limits.
    static const FieldTable<SetupSerial>& Fields();
    SetupSerial(); // the defaults

    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
    // The CommPort2 currently stored, to tell whether applying changes the transceiver port.
    static int StoredTrxCommPort(QSettings& settings);
};
