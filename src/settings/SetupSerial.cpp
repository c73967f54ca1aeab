#include "settings/SetupSerial.h"

const QStringList& SetupSerial::BaudRates() {
    static const QStringList list{"19200", "9600", "4800", "2400", "1200", "300"};
    return list;
}
const QStringList& SetupSerial::Parities() {
    static const QStringList list{"None", "Odd", "Even", "Mark", "Space"};
    return list;
}
const QStringList& SetupSerial::DataBitsChoices() {
    static const QStringList list{"8", "7", "6", "5"};
    return list;
}
const QStringList& SetupSerial::StopBitsChoices() {
    static const QStringList list{"1", "1.5", "2"};
    return list;
}
const QStringList& SetupSerial::Transceivers() {
    static const QStringList list{
        "FT-1000mp", "Kenwood", "FT-990", "FT-897", "FT-817", "FT-890", "Hamlib rigctld (network)"};
    return list;
}
QString SetupSerial::DefaultInternet() {
    return QStringLiteral("https://www.dxsummit.fi/");
}

namespace {
// The five keys of one port: "CommPort1", "BaudRate1", ... for the packet port.
void AddPort(FieldTable<SetupSerial>& table, const QString& n, SerialPortSettings SetupSerial::*port,
             const QString& baudRate, const QString& stopBits) {
    table
        .Index("CommPort" + n, MemberOf(port, &SerialPortSettings::commPort), 0,
               SetupSerial::kCommPortChoices)
        .Choice("BaudRate" + n, MemberOf(port, &SerialPortSettings::baudRate), baudRate,
                SetupSerial::BaudRates())
        .Choice("Parity" + n, MemberOf(port, &SerialPortSettings::parity), "None", SetupSerial::Parities())
        .Choice("DataBits" + n, MemberOf(port, &SerialPortSettings::dataBits), "8",
                SetupSerial::DataBitsChoices())
        .Choice("StopBits" + n, MemberOf(port, &SerialPortSettings::stopBits), stopBits,
                SetupSerial::StopBitsChoices())
        .Text("CommDevice" + n, MemberOf(port, &SerialPortSettings::device), QString(),
              SetupSerial::kDevicePathLength, nullptr, true);
}

FieldTable<SetupSerial> MakeFields() {
    FieldTable<SetupSerial> table("Settings");
    AddPort(table, "1", &SetupSerial::packet, "9600", "1");
    AddPort(table, "2", &SetupSerial::trx, "4800", "2");
    table.Index("Transceiver", &SetupSerial::transceiver, 0, SetupSerial::kTransceiverChoices)
        .Index("PollingSec", &SetupSerial::pollingSec, 5, SetupSerial::kPollingChoices)
        .Text("RigctldHost", &SetupSerial::rigctldHost, QStringLiteral("localhost"), SetupSerial::kHostLength,
              nullptr, true)
        .Number("RigctldPort", &SetupSerial::rigctldPort, 4532, IntLimits{1, 65535})
        .Text("Internet", &SetupSerial::internet, SetupSerial::DefaultInternet(),
              SetupSerial::kInternetLength, nullptr, true);
    return table;
}
} // namespace

const FieldTable<SetupSerial>& SetupSerial::Fields() {
    static const FieldTable<SetupSerial> table = MakeFields();
    return table;
}

SetupSerial::SetupSerial() {
    Fields().SetDefaults(*this);
}

void SetupSerial::Load(QSettings& settings) {
    Fields().Load(settings, *this);
}

void SetupSerial::Save(QSettings& settings) const {
    Fields().Save(settings, *this);
}

int SetupSerial::StoredTrxCommPort(QSettings& settings) {
    SetupSerial stored;
    stored.Load(settings);
    return stored.trx.commPort;
}
