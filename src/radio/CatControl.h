#pragma once
#include "radio/CatCommand.h"
#include "radio/CatProtocol.h"
#include "radio/SerialPort.h"
#include "settings/SetupSerial.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>

class CatLink;

// The transceiver as the main frame runs it: its serial port TrxPort (or the connection to
// Hamlib's rigctld), polling on a timer with never more than one read at a time, tuning to
// spots, and the commands of the transceiver window. Lives on the user-interface thread; owned
// by the main frame for the whole run.
//
// Other windows reach it through MainFrameHost::Transceiver(): the spot list calls TuneTrx, the
// transceiver window Send with the commands of Commands().
class CatControl : public QObject {
    Q_OBJECT
public:
    // Shown when a read gets no answer, a short, long or garbled one (polling has stopped).
    static QString TimedOutMessage() {
        return QStringLiteral("Check configuration or\nserial cable to trx...");
    }
    // Shown (caption "Attention", exclamation icon) when TrxPort cannot be opened.
    static QString PortNotFoundMessage() {
        return QStringLiteral("Communication port for Tx/Rx not found !\nCheck your setup...");
    }
    // The pauses of TuneTrx: before the mode command and between it and the frequency command.
    static constexpr int kTuneStepMs = 100;

    explicit CatControl(QObject* parent = nullptr);
    ~CatControl() override;

    // Takes the serial page's settings: the model, the transceiver port's settings, the rigctld
    // server and the polling period. TrxPort itself is opened and closed only by OpenTrxPort and
    // CloseTrxPort: a changed baud rate takes effect when the port is opened again.
    void Configure(const SetupSerial& settings);
    const SetupSerial& Settings() const { return m_settings; }

    // Opens TrxPort with the port-2 settings and starts its reader, for a serial model with
    // CommPort2 above 0; false when the port cannot be opened (show PortNotFoundMessage). True and
    // nothing opened for "No Radio" and for rigctld, which is connected when first used.
    bool OpenTrxPort();
    void CloseTrxPort();
    SerialPort& TrxPort() { return m_port; }

    // A radio is configured: CommPort2 above 0, or rigctld chosen. Without one, reads and tunes
    // do nothing and the commands are disabled.
    bool IsConfigured() const;
    int Model() const { return m_settings.transceiver; }
    // The commands of the configured model (tuning and the transceiver window).
    const TrxCommands& Commands() const {
        return m_protocol ? static_cast<const TrxCommands&>(*m_protocol) : *m_rigctldCommands;
    }

    // "Get trx freq": polling every (PollingSec + 1) seconds while on.
    bool PollingOn() const { return m_pollingOn; }
    void SetPolling(bool on);
    void TogglePolling() { SetPolling(!m_pollingOn); }
    // After the setup sheet was applied: a running poll timer starts again, 100 ms later, with
    // the configured period.
    void RestartPolling();
    bool PollRunning() const;

    // One read now, as each poll does: ReadingReady with the reading, or, when it fails, polling
    // off and ReadTimedOut. Nothing when no radio is configured or a read is running.
    void ReadTrxFrequency();

    // Tunes the radio to a spot: after 100 ms the mode command (CW, SSB or RTTY, compared
    // without regard to case; none for another mode), after another 100 ms the frequency
    // command. Kilohertz as the spot list shows them ("7025.5"). Nothing without a radio or for
    // a text that is no frequency.
    void TuneTrx(const QString& kilohertz, const QString& mode);

    // Sends a command (a running read is finished first).
    void Send(const CatCommand& command);
    // Commands are waiting for a read to finish or for TuneTrx's pauses.
    bool CommandsWaiting() const { return !m_waiting.empty() || m_tunesScheduled > 0; }
    // The link to the radio, for callers that wait for what it answers (the command-line tool).
    CatLink* Link() const { return m_link.get(); }

Q_SIGNALS:
    void ReadingReady(const TrxReading& reading);
    void ReadTimedOut(const QString& message);
    void PollingChanged(bool on);
    // TrxPort's error box text.
    void PortError(const QString& text);
    // Every command asked for has been handed to the link.
    void CommandsSent();

private:
    void OnTick();
    void OnReadFinished(bool ok, const TrxReading& reading);
    void MakeLink();
    void SendNow(const CatCommand& command);

    SetupSerial m_settings;
    SerialPort m_port;                       // TrxPort
    std::unique_ptr<CatProtocol> m_protocol; // the serial model's, or nullptr for rigctld
    std::unique_ptr<TrxCommands> m_rigctldCommands;
    std::unique_ptr<CatLink> m_link;
    QTimer m_pollTimer;
    bool m_pollingOn = false;
    std::deque<CatCommand> m_waiting;
    int m_tunesScheduled = 0;
};

// Whether the transceiver window can drive the configured radio: an FT-1000MP or Kenwood on a
// port, or a radio behind rigctld.
bool HasTransceiverWindow(const SetupSerial& settings);
