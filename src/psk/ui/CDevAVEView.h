#pragma once
#include "psk/SentTextTrack.h"

#include <QWidget>
#include <array>

class CRcvView;
class CXmitView;
class PskDisplay;
class SquelchMeter;
class MainFrameHost;
class UserFeedback;
class ZUvoZAVEre;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTimer;

// The PSK31 window's control form: frequencies and mode, the display with its tabs, the squelch
// meter, the QSO capture fields and the macro keys. It binds the modem to the two text panes and
// runs the transmit state machine.
class CDevAVEView : public QWidget {
    Q_OBJECT
public:
    enum TransmitState { kReceive, kTransmitting, kStopping, kTuning };

    // Without a host there is no logbook to log into.
    CDevAVEView(ZUvoZAVEre* document, CRcvView* receive, CXmitView* transmit, MainFrameHost* host,
                UserFeedback* feedback, QWidget* parent = nullptr);
    ~CDevAVEView() override;

    // Sends every setting to the modem and, unless a wave file or wave logging is chosen, starts
    // it: what opening the window does.
    void Open();
    // "RUN": starts the modem with the present settings; false after the error was shown.
    bool Run();
    // Stops the modem, releases the PTT and saves the settings: what closing the window does.
    void Close();

    void OnTransmitReceive();
    void OnTune();
    void RunMacro(int key); // 0..9 of the current set
    void SelectMacroSet(int set);
    // Queues a text as a macro does (files, keywords, controls).
    void SendText(const QString& text);
    void ClearReceive();
    void ClearTransmit();
    void ClearQsoInfo();
    // A word clicked in the receive pane, for the capture fields.
    void CaptureWord(const QString& word);
    // "Log Qso": the captured QSO into the entry form of an open logbook, or with "Just log"
    // straight into that logbook.
    void LogQso();

    int State() const { return m_state; }
    PskDisplay* Display() const { return m_display; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void ShowSettings();
    void SendModeFlags();
    void SendAfc();
    void ApplyNet();
    void SetReceiveFrequency(int hz, int capture);
    void StartTransmit(int flags);
    void ShowSent();
    void UpdateLabels();
    void UpdateMacroKeys();
    void OnReceiveFrequency(int hz, int squelch);
    void OnCharacter(int code, int colour);
    void OnStatus(int code, int value);
    void OnTimer();
    void ShowStopped();
    int AfcCapture() const;

    ZUvoZAVEre* m_doc;
    CRcvView* m_rcv;
    CXmitView* m_xmit;
    MainFrameHost* m_host;
    UserFeedback* m_feedback;
    PskDisplay* m_display = nullptr;
    SquelchMeter* m_squelch = nullptr;
    QTimer* m_timer = nullptr;
    SentTextTrack m_sent;
    int m_state = kReceive;
    bool m_running = false;
    int m_blink = 0;

    QPushButton* m_tr = nullptr;
    QPushButton* m_run = nullptr;
    QSpinBox* m_rx = nullptr;
    QSpinBox* m_tx = nullptr;
    QPushButton* m_txCaption = nullptr;
    QCheckBox* m_afc = nullptr;
    QCheckBox* m_net = nullptr;
    QRadioButton* m_bpsk = nullptr;
    QRadioButton* m_qpsk = nullptr;
    QCheckBox* m_psk63 = nullptr;
    QTabBar* m_tabs = nullptr;
    QCheckBox* m_slow = nullptr;
    QSpinBox* m_zoom = nullptr;
    QLabel* m_left = nullptr;
    QLabel* m_right = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_measurement = nullptr;
    QLineEdit* m_call = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_qth = nullptr;
    QLineEdit* m_sentReport = nullptr;
    QLineEdit* m_rcvdReport = nullptr;
    QLineEdit* m_remarks = nullptr;
    QCheckBox* m_autoText = nullptr;
    QCheckBox* m_justLog = nullptr;
    QLabel* m_setLabel = nullptr;
    std::array<QPushButton*, 10> m_macroKeys{};
};
