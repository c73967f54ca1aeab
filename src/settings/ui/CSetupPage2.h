#pragma once
#include "settings/ui/CSetupPageBase.h"

class QComboBox;
class QLineEdit;
class RangeSpinBox;

// "Serial port": the packet terminal's port on the left, the transceiver's on the right.
class CSetupPage2 : public CSetupPageBase {
    Q_OBJECT
public:
    explicit CSetupPage2(QWidget* parent = nullptr);

private:
    struct PortControls {
        QComboBox* port;
        QComboBox* baudRate;
        QComboBox* parity;
        QComboBox* dataBits;
        QComboBox* stopBits;
        QLineEdit* device; // the device path of "com N"; empty = /dev/ttyS(N-1)
    };
    PortControls MakePort(const QString& n, const QString& noPort);

    PortControls m_packet;
    PortControls m_trx;
    QComboBox* m_transceiver;
    QComboBox* m_polling;
    QLineEdit* m_rigctldHost;
    RangeSpinBox* m_rigctldPort;
    QLineEdit* m_internet;
};
