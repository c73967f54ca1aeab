/*
 * Drives the PSK31 modem from the control form. Widgets write straight into the document's
 * settings and forward changes to the modem, while the modem's receiveFrequency, character and
 * status signals come back to update the panes, the display and m_state. Open pushes every setting
 * and calls Run unless a wave flag is set; Run restarts the modem with the whole setup. Macros and
 * sent files go through SendText, which expands, queues and records text in m_sent. A 500 ms timer
 * acts on macro start requests, blinks the T/R key and times out the IMD label.
 */
#include "psk/ui/CDevAVEView.h"

#include "common/AppDirectory.h"
#include "common/UserFeedback.h"
#include "common/ui/MainFrameHost.h"
#include "logging/ui/CDreloView.h"
#include "psk/PskMacroText.h"
#include "psk/PskStatus.h"
#include "psk/ZUvoZAVEre.h"
#include "psk/ui/PskDisplay.h"
#include "psk/ui/PskTextViews.h"
#include "psk/ui/SquelchMeter.h"
#include "stats/CDreloDoc.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Passed as the capture argument of SetReceiveFrequency while AFC is on (see AfcCapture); 0 is
// passed otherwise.
constexpr int kAfcCapture = 45;
constexpr int kPsk31ModeIndex = 8; // of the entry form's mode list

// A word with a letter and a digit looks like a callsign.
bool LooksLikeCall(const QString& word) {
    // Example: "W1AW" has a letter, a digit and four characters, so it counts; "K1" is too short
    // and "HELLO" has no digit.
    bool letter = false, digit = false;
    for (QChar c : word) {
        letter |= c.isLetter();
        digit |= c.isDigit();
    }
    return letter && digit && word.size() >= 3;
}

// Sets the object name and hands the widget back, so creating and naming fit in one expression.
template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Builds the form, then wires the modem's signals back to it. The timer is created here but only
// started by Open.
CDevAVEView::CDevAVEView(ZUvoZAVEre* document, CRcvView* receive, CXmitView* transmit, MainFrameHost* host,
                         UserFeedback* feedback, QWidget* parent)
    : QWidget(parent), m_doc(document), m_rcv(receive), m_xmit(transmit), m_host(host), m_feedback(feedback) {
    setObjectName(QStringLiteral("pskControl"));
    setFocusPolicy(Qt::StrongFocus);
    BuildForm();
    PskModem* modem = &m_doc->modem;
    connect(modem, &PskModem::receiveFrequency, this, &CDevAVEView::OnReceiveFrequency);
    connect(modem, &PskModem::character, this, &CDevAVEView::OnCharacter);
    connect(modem, &PskModem::status, this, &CDevAVEView::OnStatus);
    // An IMD reading is shown for five timer ticks; OnTimer counts measurementTicks down and
    // clears the label.
    connect(modem, &PskModem::measurement, this, [this](int v) {
        m_doc->measurement = v;
        m_doc->measurementTicks = 5;
        m_measurement->setText(QStringLiteral("IMD %1 dB").arg(v));
    });
    connect(modem, &PskModem::value, this, [this](int v) { m_doc->lastValue = v; });
    connect(m_rcv, &CRcvView::wordClicked, this, &CDevAVEView::CaptureWord);
    // Typed characters go to the modem one at a time and are recorded in m_sent, so the transmit
    // pane can mark how far sending has got.
    connect(m_xmit, &CXmitView::typed, this, [this](int c) {
        m_doc->modem.QueueCharacter(c);
        m_sent.Queued(char(c));
        ShowSent();
    });
    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &CDevAVEView::OnTimer);
}

CDevAVEView::~CDevAVEView() = default;

void CDevAVEView::BuildForm() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);

    // Row of the transmitter and receiver controls.
    auto* top = new QHBoxLayout;
    m_tr = Named(new QPushButton(QStringLiteral("T/R  F5")), "transmitReceive");
    m_run = Named(new QPushButton(QStringLiteral("RUN")), "run");
    m_rx = Named(new QSpinBox, "rxFrequency");
    // This is the same range the Tx spin has outside offset mode (see ShowSettings).
    m_rx->setRange(200, 3500);
    m_afc = Named(new QCheckBox(QStringLiteral("AFC")), "afc");
    m_txCaption = Named(new QPushButton(QStringLiteral("Tx Freq")), "txCaption");
    m_tx = Named(new QSpinBox, "txFrequency");
    m_net = Named(new QCheckBox(QStringLiteral("Net")), "net");
    m_bpsk = Named(new QRadioButton(QStringLiteral("BPSK")), "bpsk");
    m_qpsk = Named(new QRadioButton(QStringLiteral("QPSK(usb)")), "qpsk");
    m_psk63 = Named(new QCheckBox(QStringLiteral("Psk 63")), "psk63");
    top->addWidget(m_tr);
    top->addWidget(new QLabel(QStringLiteral("RX Freq")));
    top->addWidget(m_rx);
    top->addWidget(m_afc);
    top->addWidget(m_txCaption);
    top->addWidget(m_tx);
    top->addWidget(m_net);
    top->addWidget(m_bpsk);
    top->addWidget(m_qpsk);
    top->addWidget(m_psk63);
    top->addStretch();
    top->addWidget(m_run);
    grid->addLayout(top, 0, 0, 1, 3);

    // The display with its tabs and labels, the squelch meter beside it.
    m_display = new PskDisplay(m_doc, this);
    m_squelch = new SquelchMeter(this);
    m_tabs = Named(new QTabBar, "displayTabs");
    for (const char* t : {"Spectrum", "Waterfall", "Input", "Data Sync"})
        m_tabs->addTab(QLatin1String(t));
    auto* displayBox = new QVBoxLayout;
    displayBox->addWidget(m_tabs);
    displayBox->addWidget(m_display, 1);
    auto* labels = new QHBoxLayout;
    m_left = Named(new QLabel, "leftLabel");
    m_right = Named(new QLabel, "rightLabel");
    m_zoomLabel = Named(new QLabel, "zoomLabel");
    m_zoom = Named(new QSpinBox, "zoomSpin");
    // The spin is a narrow up/down control. Its handler turns each step into a zoom change and
    // sets the value back to 0, so the range only bounds a single step.
    m_zoom->setRange(-1000, 1000);
    m_zoom->setFixedWidth(20);
    m_slow = Named(new QCheckBox(QStringLiteral("Slow")), "slow");
    m_measurement = Named(new QLabel, "measurement");
    labels->addWidget(m_left);
    labels->addStretch();
    labels->addWidget(m_measurement);
    labels->addWidget(m_zoomLabel);
    labels->addWidget(m_zoom);
    labels->addWidget(m_slow);
    labels->addStretch();
    labels->addWidget(m_right);
    displayBox->addLayout(labels);
    auto* sq = new QVBoxLayout;
    sq->addWidget(new QLabel(QStringLiteral("SQ")));
    sq->addWidget(m_squelch, 1);
    grid->addLayout(sq, 1, 0);
    grid->addLayout(displayBox, 1, 1);

    // QSO capture.
    auto* capture = new QGridLayout;
    m_call = Named(new QLineEdit, "call");
    m_name = Named(new QLineEdit, "name");
    m_qth = Named(new QLineEdit, "qth");
    m_sentReport = Named(new QLineEdit(QStringLiteral("599")), "sent");
    m_rcvdReport = Named(new QLineEdit(QStringLiteral("599")), "rcvd");
    m_remarks = Named(new QLineEdit, "remarks");
    const std::pair<const char*, QLineEdit*> fields[] = {{"Call", m_call},       {"Name", m_name},
                                                         {"Qth", m_qth},         {"Sent", m_sentReport},
                                                         {"Rcvd", m_rcvdReport}, {"Remarks", m_remarks}};
    int row = 0;
    for (const auto& [label, edit] : fields) {
        capture->addWidget(new QLabel(QLatin1String(label)), row, 0);
        capture->addWidget(edit, row++, 1);
    }
    auto* clear = Named(new QPushButton(QStringLiteral("Clear QSO Info")), "clearQsoInfo");
    m_autoText = Named(new QCheckBox(QStringLiteral("Auto Text Select")), "autoTextSelect");
    capture->addWidget(clear, row++, 0, 1, 2);
    capture->addWidget(m_autoText, row++, 0, 1, 2);
    auto* log = Named(new QPushButton(QStringLiteral("Log Qso")), "logQso");
    m_justLog = Named(new QCheckBox(QStringLiteral("Just log")), "justLog");
    capture->addWidget(log, row, 0);
    capture->addWidget(m_justLog, row++, 1);
    grid->addLayout(capture, 1, 2);

    // Macro keys.
    auto* macros = new QGridLayout;
    // Ten macro keys in two rows of five; key k runs macro k of the current set.
    for (int k = 0; k < 10; ++k) {
        m_macroKeys[size_t(k)] = new QPushButton;
        m_macroKeys[size_t(k)]->setObjectName(QStringLiteral("macro%1").arg(k + 1));
        macros->addWidget(m_macroKeys[size_t(k)], k / 5, k % 5);
        connect(m_macroKeys[size_t(k)], &QPushButton::clicked, this, [this, k] { RunMacro(k); });
    }
    auto* previous = Named(new QPushButton(QStringLiteral("<<<")), "previousSet");
    auto* home = Named(new QPushButton(QStringLiteral("Home")), "homeSet");
    auto* next = Named(new QPushButton(QStringLiteral("F11 >>> ")), "nextSet");
    m_setLabel = Named(new QLabel, "macroSetLabel");
    macros->addWidget(previous, 2, 0);
    macros->addWidget(home, 2, 1);
    macros->addWidget(next, 2, 2);
    macros->addWidget(m_setLabel, 2, 3);
    macros->addWidget(new QLabel(QStringLiteral("(Rt-Click on Macros to Edit)")), 2, 4);
    grid->addLayout(macros, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    PskSettings& s = m_doc->settings;
    connect(m_tr, &QPushButton::clicked, this, &CDevAVEView::OnTransmitReceive);
    connect(m_run, &QPushButton::clicked, this, &CDevAVEView::Run);
    // Only a value different from the stored frequency retunes, with the AFC capture when AFC is
    // on.
    connect(m_rx, &QSpinBox::valueChanged, this, [this](int hz) {
        if (hz != m_doc->settings.rxFrequency)
            SetReceiveFrequency(hz, AfcCapture());
    });
    connect(m_tx, &QSpinBox::valueChanged, this, [this, &s](int v) {
        // Only stored: the transmitter gets it at the next transmit or tune start.
        (s.txOffsetMode ? s.txOffset : s.txFrequency) = v;
    });
    // Switches what the Tx spin edits between the base frequency and the offset. ShowSettings
    // relabels the button and sets the spin's range and value.
    connect(m_txCaption, &QPushButton::clicked, this, [this, &s] {
        s.txOffsetMode = !s.txOffsetMode;
        ShowSettings();
    });
    connect(m_afc, &QCheckBox::toggled, this, [this, &s](bool on) {
        s.afc = on;
        SendAfc();
    });
    // Switching Net on copies the receive frequency to the transmitter at once. Switching it off
    // leaves the transmit frequency as it is.
    connect(m_net, &QCheckBox::toggled, this, [this, &s](bool on) {
        s.net = on;
        if (on) {
            ApplyNet();
            m_doc->modem.SetTransmitFrequency(m_doc->TransmitFrequency());
        }
    });
    // Only the BPSK button is connected. Choosing QPSK unchecks BPSK, and its toggled(false)
    // stores mode 1.
    connect(m_bpsk, &QRadioButton::toggled, this, [this, &s](bool on) {
        s.mode = on ? 0 : 1;
        SendModeFlags();
    });
    connect(m_psk63, &QCheckBox::toggled, this, [this, &s](bool on) {
        s.psk63 = on;
        SendModeFlags();
    });
    // The threshold the user picks on the meter is stored and sent together with the stored
    // squelch speed.
    connect(m_squelch, &SquelchMeter::thresholdChosen, this, [this, &s](int percent) {
        s.squelchThreshold = percent;
        m_doc->modem.SetSquelch(percent, s.squelchSpeed);
    });
    // currentChanged gives -1 when no tab is current, and that value is not passed on.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab >= 0)
            m_display->SetTab(tab);
    });
    connect(m_zoom, &QSpinBox::valueChanged, this, [this](int v) {
        if (v == 0)
            return;
        // The spin moves the zoom the other way round.
        m_display->SetZoom(m_display->Zoom() - v);
        // The signal is blocked while the value goes back to 0, so the reset is not read as a step
        // and each click moves the zoom by one. Example: zoom 3 and the up arrow give v = 1 and a
        // zoom of 2.
        QSignalBlocker block(m_zoom);
        m_zoom->setValue(0);
    });
    // Stores the flag and marks the display's format to be sent again.
    connect(m_slow, &QCheckBox::toggled, this, [this, &s](bool on) {
        s.slowDisplay = on;
        m_doc->displayChanged = true;
    });
    connect(m_display, &PskDisplay::labelsChanged, this, &CDevAVEView::UpdateLabels);
    connect(m_display, &PskDisplay::frequencyChosen, this, [this](int hz) {
        // Focus returns to the control form, so after a click on the display the arrow keys reach
        // its keyPressEvent.
        setFocus();
        SetReceiveFrequency(hz, AfcCapture());
    });
    connect(m_autoText, &QCheckBox::toggled, this, [&s](bool on) { s.autoTextSelect = on; });
    connect(clear, &QPushButton::clicked, this, &CDevAVEView::ClearQsoInfo);
    connect(log, &QPushButton::clicked, this, &CDevAVEView::LogQso);
    connect(m_justLog, &QCheckBox::toggled, this, [&s](bool on) { s.justLog = on; });
    // (set + 4) % 5 steps back with wraparound, so set 0 goes to 4; the next button takes 4 to 0.
    connect(previous, &QPushButton::clicked, this,
            [this] { SelectMacroSet((m_doc->settings.macroSet + 4) % 5); });
    connect(home, &QPushButton::clicked, this, [this] { SelectMacroSet(0); });
    connect(next, &QPushButton::clicked, this,
            [this] { SelectMacroSet((m_doc->settings.macroSet + 1) % 5); });
    // Each capture field is copied into its document string on every edit, so macros and the
    // logbook always read the current text.
    auto keep = [this](QLineEdit* edit, QString* text) {
        connect(edit, &QLineEdit::textChanged, this, [text](const QString& t) { *text = t; });
    };
    keep(m_call, &m_doc->theirCall);
    keep(m_name, &m_doc->theirName);
    keep(m_qth, &m_doc->textGrab);
    keep(m_sentReport, &m_doc->rstSent);
    keep(m_rcvdReport, &m_doc->rstRcvd);
    keep(m_remarks, &m_doc->remarks);

    // The function keys work wherever the focus is in the window.
    for (int k = 0; k < 10; ++k) {
        // The shortcuts are placed on the parent widget when there is one (the window, when the
        // frame built this form). WidgetWithChildrenShortcut makes them fire with the focus in any
        // of its panes. F1 to F10 are consecutive key codes.
        auto* key = new QShortcut(QKeySequence(Qt::Key_F1 + k), parentWidget() ? parentWidget() : this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, k] { RunMacro(k); });
    }
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), parentWidget() ? parentWidget() : this);
    f11->setContext(Qt::WidgetWithChildrenShortcut);
    // F11 clicks the next-set button, so it behaves exactly like that click, wraparound included.
    connect(f11, &QShortcut::activated, next, &QPushButton::click);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), parentWidget() ? parentWidget() : this);
    f12->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f12, &QShortcut::activated, this, &CDevAVEView::OnTransmitReceive);
}

int CDevAVEView::AfcCapture() const {
    return m_doc->settings.afc ? kAfcCapture : 0;
}

void CDevAVEView::ShowSettings() {
    const PskSettings& s = m_doc->settings;
    // Signals are blocked while the widgets take the stored values, so showing a setting neither
    // writes it back nor sends it to the modem. The QPSK button is set unblocked, but only BPSK's
    // toggled is connected, and that one is blocked.
    const QSignalBlocker b1(m_rx), b2(m_tx), b3(m_afc), b4(m_net), b5(m_bpsk), b6(m_psk63), b7(m_tabs),
        b8(m_slow), b9(m_autoText), b10(m_justLog);
    m_rx->setValue(s.rxFrequency);
    m_afc->setChecked(s.afc);
    m_txCaption->setText(s.txOffsetMode ? QStringLiteral("TxOffset") : QStringLiteral("Tx Freq"));
    // The range is set before the value. Otherwise an offset of 50 would be raised to 200 by the
    // base-frequency range.
    if (s.txOffsetMode)
        m_tx->setRange(-100, 100);
    else
        m_tx->setRange(200, 3500);
    m_tx->setValue(s.txOffsetMode ? s.txOffset : s.txFrequency);
    m_net->setChecked(s.net);
    (s.mode == 0 ? m_bpsk : m_qpsk)->setChecked(true);
    m_qpsk->setText(s.lowerSideband ? QStringLiteral("QPSK (lsb)") : QStringLiteral("QPSK (usb)"));
    m_psk63->setChecked(s.psk63);
    m_tabs->setCurrentIndex(s.displayTab);
    m_slow->setChecked(s.slowDisplay);
    m_autoText->setChecked(s.autoTextSelect);
    m_justLog->setChecked(s.justLog);
    m_squelch->SetThreshold(s.squelchThreshold);
}

void CDevAVEView::SendModeFlags() {
    m_doc->modem.SetReceiveMode(m_doc->ModeFlags());
}

void CDevAVEView::SendAfc() {
    const PskSettings& s = m_doc->settings;
    // An AFC limit of 0 is sent when AFC is off.
    m_doc->modem.SetAfcLimit(s.afc ? s.afcLimit : 0);
}

// Pushes every stored setting to the widgets and the modem. The receive frequency is set with a
// capture of 0, even when AFC is on.
void CDevAVEView::Open() {
    PskSettings& s = m_doc->settings;
    m_doc->modem.SetSquelch(s.squelchThreshold, s.squelchSpeed);
    ShowSettings();
    SelectMacroSet(s.macroSet);
    m_display->SetTab(s.displayTab);
    m_timer->start();
    SendModeFlags();
    SendAfc();
    m_doc->modem.SetClockAdjustment(s.clockAdjust);
    m_doc->modem.SetCwIdText(m_doc->CwIdText());
    m_doc->modem.SetTransmitFrequency(m_doc->TransmitFrequency());
    SetReceiveFrequency(s.rxFrequency, 0);
    ShowStopped();
    UpdateLabels();
    // When any wave input or wave logging is chosen, the modem waits for the RUN button instead of
    // starting by itself.
    if ((s.waveFlags &
         (PskSettings::kWaveInput | PskSettings::kWaveLogInput | PskSettings::kWaveLogTransmit)) == 0)
        Run();
}

// Restarts the modem. A running modem is stopped first and then gets the whole setup again, any
// transmission is aborted, and the record of sent text is emptied.
bool CDevAVEView::Run() {
    PskSettings& s = m_doc->settings;
    PskModem& modem = m_doc->modem;
    if (modem.IsRunning())
        modem.Stop();
    modem.SetReceiveMode(m_doc->ModeFlags());
    SendAfc();
    modem.SetSquelch(s.squelchThreshold, s.squelchSpeed);
    modem.SetClockAdjustment(s.clockAdjust);
    modem.SetCwIdText(m_doc->CwIdText());
    modem.SetReceiveFrequency(s.rxFrequency, AfcCapture());
    modem.SetTransmitFrequency(m_doc->TransmitFrequency());
    modem.AbortTransmit();
    m_sent.Clear();
    int code = 0;
    // The steps run in order: wave input, then wave output, then the start. Each step runs only
    // while the code is still 0.
    if (s.waveFlags & PskSettings::kWaveInput)
        code = modem.SetWaveInput(s.inFilePath, s.waveStartOffset);
    if (code == 0 && (s.waveFlags & (PskSettings::kWaveLogInput | PskSettings::kWaveLogTransmit)))
        code = modem.SetWaveOutput(s.outFilePath, s.waveTimeLimit * 60, s.append);
    if (code == 0) {
        code = modem.Start(s.soundCard, s.waveFlags);
        // If the chosen sound card is missing, it is replaced by -1 and the start is retried once.
        // The -1 stays in the settings and is saved by Close.
        if (code == PskStatus::SoundCardMissing && s.soundCard != -1) {
            s.soundCard = -1;
            code = modem.Start(-1, s.waveFlags);
        }
    }
    // Any nonzero code is reported with the modem's text and leaves the form stopped, with T/R
    // disabled.
    if (code != 0) {
        m_feedback->ShowMessage(PskModem::ErrorText(code));
        ShowStopped();
        return false;
    }
    m_running = true;
    m_doc->displayChanged = true;
    m_run->setText(QStringLiteral("RUN"));
    m_run->setStyleSheet(QStringLiteral("color: green"));
    m_tr->setEnabled(true);
    return true;
}

// T/R stays disabled until a later Run succeeds.
void CDevAVEView::ShowStopped() {
    m_running = false;
    m_run->setStyleSheet(QStringLiteral("color: red"));
    m_tr->setEnabled(false);
}

void CDevAVEView::Close() {
    m_timer->stop();
    // SetPtt gets an empty name and 0 before the modem stops. Then the settings are saved,
    // including the frequencies and the macro set as they are now.
    m_doc->modem.SetPtt(QString(), 0);
    m_doc->modem.Stop();
    m_doc->SaveSettings();
}

// The stored value, the modem, the spin and the display all follow the new frequency. The spin's
// signal is blocked so its handler does not tune a second time.
void CDevAVEView::SetReceiveFrequency(int hz, int capture) {
    m_doc->settings.rxFrequency = hz;
    m_doc->modem.SetReceiveFrequency(hz, capture);
    {
        const QSignalBlocker block(m_rx);
        m_rx->setValue(hz);
    }
    m_display->FollowFrequency(hz);
}

void CDevAVEView::ApplyNet() {
    PskSettings& s = m_doc->settings;
    if (!s.net)
        return;
    s.txFrequency = s.rxFrequency;
    // In offset mode the spin shows the offset, so it is left alone.
    if (!s.txOffsetMode) {
        const QSignalBlocker block(m_tx);
        m_tx->setValue(s.txFrequency);
    }
}

// Every transmit or tune start first applies Net and sends the current transmit frequency; this is
// when Tx spin edits reach the modem. 0x80 is added to the flags when the settings say duplex.
void CDevAVEView::StartTransmit(int flags) {
    ApplyNet();
    m_doc->modem.SetTransmitFrequency(m_doc->TransmitFrequency());
    m_doc->modem.StartTransmit(flags | (m_doc->settings.Duplex() ? 0x80 : 0));
}

void CDevAVEView::OnTransmitReceive() {
    // The state is not changed here; the modem's status reports move it. In receive, a start
    // marker with the UTC time goes into the receive pane before transmitting. While transmitting
    // or tuning, the queue is finished before stopping. Any other state aborts and empties the
    // transmit pane and m_sent.
    switch (m_state) {
    case kReceive: {
        const PskSettings& s = m_doc->settings;
        m_rcv->Append(PskMacroText::StartMarker(QDateTime::currentDateTimeUtc(), s.localTime, s.slashZero));
        StartTransmit(m_doc->ModeFlags());
        break;
    }
    case kTransmitting:
    case kTuning:
        m_doc->modem.StopTransmitAfterQueue();
        break;
    default:
        m_doc->modem.AbortTransmit();
        m_xmit->clear();
        m_sent.Clear();
        break;
    }
}

void CDevAVEView::OnTune() {
    switch (m_state) {
    case kReceive:
        StartTransmit(4);
        // The state is set to tuning at once, so the Transmitting status that follows does not
        // turn it into transmitting.
        m_state = kTuning;
        break;
    case kTuning:
        m_doc->modem.StopTransmitAfterQueue();
        m_state = kStopping;
        break;
    case kStopping:
        // A further press while stopping aborts at once.
        m_doc->modem.AbortTransmit();
        break;
    default:
        break;
    }
}

void CDevAVEView::SelectMacroSet(int set) {
    // Out-of-range values are clamped to 0 .. kMacroSets - 1 before the keys are relabelled.
    m_doc->settings.macroSet = std::clamp(set, 0, PskSettings::kMacroSets - 1);
    UpdateMacroKeys();
}

void CDevAVEView::UpdateMacroKeys() {
    const int set = m_doc->settings.macroSet;
    // The set number is shown counting from 1. Each key shows its function key and the title of
    // macro k of the current set.
    m_setLabel->setText(QStringLiteral("Macro Set = %1").arg(set + 1));
    for (int k = 0; k < 10; ++k)
        m_macroKeys[size_t(k)]->setText(QStringLiteral("F%1=").arg(k + 1) +
                                        m_doc->settings.macros[size_t(set)][size_t(k)].title);
}

void CDevAVEView::RunMacro(int key) {
    // The key is clamped to 0..9, the ten keys of a set.
    SendText(m_doc->settings.macros[size_t(m_doc->settings.macroSet)][size_t(std::clamp(key, 0, 9))].text);
}

// Expands the text against the current capture fields, own callsign and time setting, then carries
// out its stop and CW id requests. A start request is only flagged here and acted on by OnTimer.
// The text is queued last.
void CDevAVEView::SendText(const QString& text) {
    const PskSettings& s = m_doc->settings;
    PskMacroFields fields;
    fields.myCall = s.callsign;
    fields.theirCall = m_doc->theirCall;
    fields.theirName = m_doc->theirName;
    fields.textGrab = m_doc->textGrab;
    fields.rstSent = m_doc->rstSent;
    fields.rstRcvd = m_doc->rstRcvd;
    fields.remarks = m_doc->remarks;
    fields.localTime = s.localTime;
    const PskExpandedMacro e = PskMacroText::Expand(text, fields, AppDirectory());
    for (const QString& message : e.messages)
        m_feedback->ShowMessage(message);
    if (e.stop)
        m_doc->modem.StopTransmitAfterQueue();
    if (e.cwId)
        m_doc->modem.RequestCwId();
    if (e.start)
        m_doc->transmitRequested = true;
    // There are two forms of the expanded text: ForSending goes to the modem and m_sent as
    // Latin-1, and ForPane goes to the transmit pane.
    const QString sending = PskMacroText::ForSending(e.text);
    m_xmit->AppendQueued(PskMacroText::ForPane(e.text));
    m_doc->modem.QueueText(sending);
    m_sent.Queued(sending.toLatin1());
    ShowSent();
}

void CDevAVEView::ShowSent() {
    // CharactersToSend is what the modem still has queued. m_sent turns it into the length of pane
    // text already sent.
    m_xmit->ShowSent(m_sent.SentPaneLength(m_doc->modem.CharactersToSend()));
}

void CDevAVEView::ClearReceive() {
    m_rcv->clear();
}

void CDevAVEView::ClearTransmit() {
    // Unlike ClearReceive, this also aborts any transmission and forgets the sent text.
    m_doc->modem.AbortTransmit();
    m_xmit->clear();
    m_sent.Clear();
}

// Only call, name and Qth are cleared; the reports and remarks stay.
void CDevAVEView::ClearQsoInfo() {
    m_call->clear();
    m_name->clear();
    m_qth->clear();
}

// When auto text select is on, a clicked word fills the QSO fields. A callsign-like word replaces
// the call in upper case. Otherwise the word fills the name if it is empty, or else replaces the
// Qth. Example: "dl1abc" gives DL1ABC, then "Tom" fills the name, then "town" the Qth.
void CDevAVEView::CaptureWord(const QString& word) {
    if (!m_doc->settings.autoTextSelect || word.isEmpty())
        return;
    if (LooksLikeCall(word))
        m_call->setText(word.toUpper());
    else if (m_name->text().isEmpty())
        m_name->setText(word);
    else
        m_qth->setText(word);
}

void CDevAVEView::LogQso() {
    // Without a host there are no logbooks, which ends in the same message as none being open.
    const QList<CDreloDoc*> logbooks = m_host ? m_host->OpenLogbooks() : QList<CDreloDoc*>();
    if (logbooks.isEmpty()) {
        m_feedback->ShowMessage(QStringLiteral("Open first a database... "));
        return;
    }
    CDreloDoc* logbook = logbooks.front();
    // With several logbooks open, the user picks one by path. Cancelling or selecting nothing adds
    // no record.
    if (logbooks.size() > 1) {
        QDialog dialog(this);
        dialog.setObjectName(QStringLiteral("Databases"));
        dialog.setWindowTitle(QStringLiteral("Databases"));
        auto* list = Named(new QListWidget, "databaseList");
        for (CDreloDoc* doc : logbooks)
            list->addItem(doc->PathName());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (list->selectedItems().isEmpty()) {
            m_feedback->ShowMessage(QStringLiteral("You did not select a database\nNo record added... "));
            return;
        }
        // value() falls back to the first logbook when the row is out of range, such as -1.
        logbook = logbooks.value(list->currentRow(), logbook);
    }
    const bool justLog = m_doc->settings.justLog;
    // The entry form must be a CDreloView with a child named CallEdit; otherwise nothing is
    // logged.
    auto* form = qobject_cast<CDreloView*>(m_host->EntryFormOf(logbook, !justLog));
    auto* callField = form ? form->findChild<QLineEdit*>(QStringLiteral("CallEdit")) : nullptr;
    if (!callField) {
        m_feedback->ShowMessage(QStringLiteral("There is no log screen open... "));
        return;
    }
    // A two-character report gets its tone.
    auto report = [](QString text) { return text.size() == 2 ? text + QLatin1Char('9') : text; };
    EntryFields& fields = form->Model().Fields();
    fields.name = m_name->text();
    fields.qth = m_qth->text();
    fields.remarks = m_remarks->text();
    // Example: "57" becomes "579", while "599" and an empty report stay as they are.
    fields.rcvd = report(m_rcvdReport->text());
    fields.sent = report(m_sentReport->text());
    form->Model().ModeSelected(kPsk31ModeIndex);
    callField->setText(m_call->text());
    form->TakeExternalQso(justLog);
    if (!justLog)
        callField->setFocus();
    // After the hand-over, call, name and Qth are emptied and both reports go back to 599; remarks
    // are kept.
    ClearQsoInfo();
    m_sentReport->setText(QStringLiteral("599"));
    m_rcvdReport->setText(QStringLiteral("599"));
}

void CDevAVEView::UpdateLabels() {
    const PskDisplayLabels l = m_display->Labels();
    m_left->setText(l.left);
    m_right->setText(l.right);
    m_zoomLabel->setText(l.zoom);
    // Zoom and Slow are both enabled or disabled from the display's zoomEnabled.
    m_zoom->setEnabled(l.zoomEnabled);
    m_slow->setEnabled(l.zoomEnabled);
}

void CDevAVEView::OnReceiveFrequency(int hz, int squelch) {
    // A frequency reported by the modem updates the stored value, the spin and the display, unless
    // one of the frequency spins has the focus, so a value being typed is not overwritten. The
    // squelch meter shows at least 10, and every report draws a display frame.
    if (hz != m_doc->settings.rxFrequency && !m_rx->hasFocus() && !m_tx->hasFocus()) {
        m_doc->settings.rxFrequency = hz;
        const QSignalBlocker block(m_rx);
        m_rx->setValue(hz);
        m_display->FollowFrequency(hz);
    }
    m_squelch->SetLevel(std::max(10, squelch));
    m_display->DrawFrame();
}

void CDevAVEView::OnCharacter(int code, int colour) {
    const bool duplex = m_doc->settings.Duplex();
    // A carriage return becomes an empty string. Other codes keep their low byte as one Latin-1
    // character.
    QString text = code == '\r' ? QString() : QString(QChar(code & 0xFF));
    // A colour of 0 or more marks a received character. It is appended with the flag set when
    // duplex is on and the form is not receiving.
    if (colour >= 0) {
        m_rcv->Append(text, duplex && m_state != kReceive);
        return;
    }
    // A negative colour is the echo of a sent character. It is ignored without echoTx, appended to
    // the receive pane only when not duplex, and otherwise just moves the sent mark on.
    if (!m_doc->settings.echoTx)
        return;
    if (!duplex)
        m_rcv->Append(text, true);
    ShowSent();
}

void CDevAVEView::OnStatus(int code, int value) {
    const PskSettings& s = m_doc->settings;
    // Status codes move m_state. Receiving after a transmission adds an end marker and resets the
    // sent mark; Transmitting leaves tuning alone; Tail sets stopping.
    switch (code) {
    case PskStatus::Receiving:
        if (m_state != kReceive) {
            m_rcv->Append(
                PskMacroText::EndMarker(QDateTime::currentDateTimeUtc(), s.localTime, s.echoTx, s.slashZero));
            m_xmit->ShowSent(0);
        }
        m_state = kReceive;
        m_tr->setText(QStringLiteral("T/R  F5"));
        break;
    case PskStatus::Transmitting:
        if (m_state != kTuning)
            m_state = kTransmitting;
        break;
    case PskStatus::TransmitEnded:
        m_doc->transmitEnded = true;
        break;
    case PskStatus::Tail:
        m_state = kStopping;
        break;
    case PskStatus::Stopped:
    case PskStatus::InputEnded:
        m_doc->modem.Stop();
        ShowStopped();
        break;
    case PskStatus::InputPeak:
    case PskStatus::OutputPeak:
        // Each peak keeps the highest value seen; nothing in this form resets peakLevel.
        m_doc->peakLevel = std::max(m_doc->peakLevel, value);
        break;
    default:
        // Codes from 8 up are errors. A missing sound card also sets the stored card to -1, so the
        // next Run starts with -1.
        if (code >= 8) {
            m_feedback->ShowMessage(PskModem::ErrorText(code));
            if (code == PskStatus::SoundCardMissing)
                m_doc->settings.soundCard = -1;
            ShowStopped();
        }
        break;
    }
}

void CDevAVEView::OnTimer() {
    // A macro's start request waits until the form is receiving and the modem is running, then
    // acts like the T/R key.
    if (m_state == kReceive && m_doc->transmitRequested && m_running) {
        m_doc->transmitRequested = false;
        OnTransmitReceive();
    }
    // The T/R key blinks while transmitting, tuning or stopping.
    ++m_blink;
    // The label for each non-receive state is taken from kStates by the state's value. With the
    // 500 ms timer, the key alternates between that label and the idle text on every tick.
    static const char* const kStates[] = {"T/R  F5", "TX", "Stopping", "Tune"};
    m_tr->setText(m_state == kReceive || m_blink % 2 ? QStringLiteral("T/R  F5")
                                                     : QLatin1String(kStates[m_state]));
    // measurementTicks starts at 5 and the label is cleared on the tick it reaches 0, about 2.5
    // seconds after the reading.
    if (m_doc->measurementTicks > 0 && --m_doc->measurementTicks == 0)
        m_measurement->clear();
}

void CDevAVEView::keyPressEvent(QKeyEvent* event) {
    // Tabs 0 and 1 are Spectrum and Waterfall, in the order BuildForm adds them; the zoom, AFC and
    // tuning keys act only there.
    const int tab = m_display->Tab();
    PskSettings& s = m_doc->settings;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (tab <= 1)
            m_display->SetZoom(m_display->Zoom() + (event->key() == Qt::Key_PageUp ? 1 : -1));
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up checks AFC and Down clears it; the checkbox's toggled handler stores the change and
        // sends it.
        if (tab <= 1)
            m_afc->setChecked(event->key() == Qt::Key_Up);
        return;
    case Qt::Key_Right:
    case Qt::Key_Left: {
        if (tab > 1)
            return;
        const bool up = event->key() == Qt::Key_Right;
        // The edges of the window; a receive bin on an edge would scroll the window, so the steps
        // stop one hertz inside.
        const PskDisplayAxis& axis = m_display->Axis();
        // low and high start at the frequencies of the window's first and end bins, then move
        // inward until their bins lie strictly inside.
        int low = PskDisplayAxis::FrequencyOf(axis.First());
        int high = PskDisplayAxis::FrequencyOf(axis.End());
        while (low < high && PskDisplayAxis::BinOf(low) <= axis.First())
            ++low;
        while (high > low && PskDisplayAxis::BinOf(high) >= axis.End())
            --high;
        // With AFC on and the RX spin not focused, the key jumps to the next signal toward that
        // edge. Otherwise it steps 1 Hz without AFC capture, clamped to low..high: Right takes
        // 1000 to 1001.
        if (s.afc && !m_rx->hasFocus()) {
            SetReceiveFrequency(m_doc->modem.NextSignalFrequency(s.rxFrequency, up ? high : low),
                                AfcCapture());
        } else {
            SetReceiveFrequency(std::clamp(s.rxFrequency + (up ? 1 : -1), low, high), 0);
        }
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}
