#include "radio/CatControl.h"

#include "radio/Rigctld.h"
#include "radio/RigctldLink.h"
#include "radio/SerialCatLink.h"
#include "radio/TrxModels.h"

CatControl::CatControl(QObject* parent) : QObject(parent) {
    m_pollTimer.setObjectName(QStringLiteral("TrxPollTimer"));
    connect(&m_pollTimer, &QTimer::timeout, this, &CatControl::OnTick);
    connect(&m_port, &SerialPort::PortError, this,
            [this](const QString& text, int) { Q_EMIT PortError(text); });
    Configure(m_settings);
}

CatControl::~CatControl() {
    m_link.reset();
    m_port.Close();
}

void CatControl::Configure(const SetupSerial& settings) {
    m_settings = settings;
    m_protocol = MakeCatProtocol(settings.transceiver);
    if (!m_protocol && !m_rigctldCommands)
        m_rigctldCommands = std::make_unique<RigctldCommands>();
    MakeLink();
    if (m_pollingOn)
        m_pollTimer.setInterval(m_settings.PollingMs());
}

void CatControl::MakeLink() {
    if (m_link && m_link->Reading())
        m_link->disconnect(this); // the read in progress ends unheard
    m_link.reset();
    m_waiting.clear();
    if (m_protocol) {
        m_link = std::make_unique<SerialCatLink>(m_port, *m_protocol, m_settings.trx.baudRate.toInt());
    } else {
        const QString host = m_settings.rigctldHost.trimmed();
        m_link = std::make_unique<RigctldLink>(host.isEmpty() ? QStringLiteral("localhost") : host,
                                               quint16(m_settings.rigctldPort));
    }
    connect(m_link.get(), &CatLink::ReadFinished, this, &CatControl::OnReadFinished);
}

bool CatControl::OpenTrxPort() {
    m_port.StopReader();
    if (!m_protocol || m_settings.trx.commPort <= 0) {
        m_port.Close();
        return true;
    }
    if (!m_port.Open(m_settings.trx))
        return false;
    return m_port.StartReader();
}

void CatControl::CloseTrxPort() {
    m_port.Close();
}

bool CatControl::IsConfigured() const {
    return m_settings.transceiver == kTrxRigctld || m_settings.trx.commPort > 0;
}

bool CatControl::PollRunning() const {
    return m_link && m_link->Reading();
}

void CatControl::SetPolling(bool on) {
    if (on == m_pollingOn)
        return;
    m_pollingOn = on;
    if (on)
        m_pollTimer.start(m_settings.PollingMs());
    else
        m_pollTimer.stop();
    Q_EMIT PollingChanged(on);
}

void CatControl::RestartPolling() {
    if (!m_pollingOn)
        return;
    m_pollTimer.stop();
    QTimer::singleShot(100, this, [this] {
        if (m_pollingOn)
            m_pollTimer.start(m_settings.PollingMs());
    });
}

void CatControl::OnTick() {
    if (m_pollingOn && !PollRunning())
        ReadTrxFrequency(); // a tick that finds the last poll still running is skipped
}

void CatControl::ReadTrxFrequency() {
    if (!IsConfigured() || PollRunning())
        return;
    m_link->StartRead();
}

void CatControl::OnReadFinished(bool ok, const TrxReading& reading) {
    // Commands asked for during the read go out now.
    while (!m_waiting.empty() && !PollRunning()) {
        const CatCommand command = m_waiting.front();
        m_waiting.pop_front();
        SendNow(command);
    }
    if (ok) {
        Q_EMIT ReadingReady(reading);
        return;
    }
    SetPolling(false);
    Q_EMIT ReadTimedOut(TimedOutMessage());
}

void CatControl::TuneTrx(const QString& kilohertz, const QString& mode) {
    if (!IsConfigured())
        return;
    const std::vector<CatCommand> commands = Commands().TuneCommands(kilohertz, mode);
    int delay = 0;
    for (const CatCommand& command : commands) {
        delay += kTuneStepMs;
        ++m_tunesScheduled;
        QTimer::singleShot(delay, this, [this, command] {
            --m_tunesScheduled;
            Send(command);
        });
    }
}

void CatControl::Send(const CatCommand& command) {
    if (PollRunning())
        m_waiting.push_back(command);
    else
        SendNow(command);
}

void CatControl::SendNow(const CatCommand& command) {
    m_link->Send(command);
    if (!CommandsWaiting())
        Q_EMIT CommandsSent();
}

bool HasTransceiverWindow(const SetupSerial& settings) {
    if (settings.transceiver == kTrxRigctld)
        return true;
    return settings.trx.commPort >= 1 &&
           (settings.transceiver == kTrxFt1000mp || settings.transceiver == kTrxKenwood);
}
