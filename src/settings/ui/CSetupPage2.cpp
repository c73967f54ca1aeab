#include "settings/ui/CSetupPage2.h"

#include "settings/ui/RangeSpinBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

CSetupPage2::PortControls CSetupPage2::MakePort(const QString& n, const QString& noPort) {
    QStringList ports{noPort};
    for (int i = 1; i <= 8; ++i)
        ports.append(QStringLiteral("com %1").arg(i));
    const FieldTable<SetupSerial>& fields = SetupSerial::Fields();
    return {Combo(QStringLiteral("CommPort") + n, ports),  Combo(fields, QStringLiteral("BaudRate") + n),
            Combo(fields, QStringLiteral("Parity") + n),   Combo(fields, QStringLiteral("DataBits") + n),
            Combo(fields, QStringLiteral("StopBits") + n), Text(fields, QStringLiteral("CommDevice") + n)};
}

CSetupPage2::CSetupPage2(QWidget* parent) : CSetupPageBase(parent) {
    setObjectName(QStringLiteral("CSetupPage2"));
    Bind(SetupSerial::Fields(), &DreloSettings::serial);
    m_packet = MakePort(QStringLiteral("1"), QStringLiteral("No Packet"));
    m_trx = MakePort(QStringLiteral("2"), QStringLiteral("No Radio"));
    m_transceiver = Combo(QStringLiteral("Transceiver"), SetupSerial::Transceivers());
    QStringList seconds;
    for (int i = 1; i <= SetupSerial::kPollingChoices; ++i)
        seconds.append(QString::number(i));
    m_polling = Combo(QStringLiteral("PollingSec"), seconds);
    m_internet = Text(SetupSerial::Fields(), QStringLiteral("Internet"));
    m_rigctldHost = Text(SetupSerial::Fields(), QStringLiteral("RigctldHost"));
    m_rigctldPort = Number(SetupSerial::Fields(), QStringLiteral("RigctldPort"));

    auto portBox = [this](const QString& title, const PortControls& c) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        form->addRow(QStringLiteral("Port"), c.port);
        form->addRow(QStringLiteral("Baud rate"), c.baudRate);
        form->addRow(QStringLiteral("Parity"), c.parity);
        form->addRow(QStringLiteral("Data bits"), c.dataBits);
        form->addRow(QStringLiteral("Stop bits"), c.stopBits);
        c.device->setPlaceholderText(QStringLiteral("/dev/ttyS0 ... /dev/ttyS7"));
        c.device->setToolTip(QStringLiteral("The device of the chosen com port, e.g. /dev/ttyUSB0; "
                                            "empty: com N is /dev/ttyS(N-1)"));
        form->addRow(QStringLiteral("Device"), c.device);
        return std::pair{box, form};
    };
    auto [packetBox, packetForm] = portBox(QStringLiteral("Packet TNC"), m_packet);
    auto [trxBox, trxForm] = portBox(QStringLiteral("Transceiver"), m_trx);
    Q_UNUSED(packetForm);
    trxForm->addRow(QStringLiteral("Type"), m_transceiver);
    trxForm->addRow(QStringLiteral("Polling every (sec)"), m_polling);
    trxForm->addRow(QStringLiteral("rigctld host"), m_rigctldHost);
    trxForm->addRow(QStringLiteral("rigctld port"), m_rigctldPort);

    auto* internet = new QGroupBox(QStringLiteral("Internet"), this);
    auto* internetForm = new QFormLayout(internet);
    internetForm->addRow(QStringLiteral("Startpage Internet"), m_internet);

    auto* ports = new QHBoxLayout;
    ports->addWidget(packetBox, 1, Qt::AlignTop);
    ports->addWidget(trxBox, 1, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ports);
    layout->addWidget(internet);
    layout->addStretch();
}
