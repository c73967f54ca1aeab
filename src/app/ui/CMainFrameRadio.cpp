// The main frame's transceiver: it owns the CAT control and its port, opens the port at start
// and when the setup changes it, and puts each reading into the entry forms.
#include "app/ui/CMainFrame.h"

#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"
#include "logging/ui/CDreloView.h"
#include "radio/CatControl.h"
#include "radio/TrxModels.h"
#include "radio/ui/RadioMessageBoxes.h"

#include <QMdiArea>

void CMainFrame::CreateTransceiver() {
    m_cat = std::make_unique<CatControl>();
    m_cat->Configure(m_settings.serial);
    connect(m_cat.get(), &CatControl::ReadingReady, this, &CMainFrame::ApplyTrxReading);
    connect(m_cat.get(), &CatControl::ReadTimedOut, this, [this](const QString& message) {
        UpdateCommandStates();
        m_feedback->ShowMessage(message);
    });
    connect(m_cat.get(), &CatControl::PollingChanged, this, [this] { UpdateCommandStates(); });
    connect(m_cat.get(), &CatControl::PortError, this, [](const QString& text) { ShowSerialErrorBox(text); });
    if (!m_cat->OpenTrxPort())
        ShowAttentionBox(this, CatControl::PortNotFoundMessage());
}

void CMainFrame::ApplyTransceiverSettings(bool portChanged) {
    const bool wasRigctld = m_cat->Model() == kTrxRigctld;
    m_cat->Configure(m_settings.serial);
    const bool isRigctld = m_cat->Model() == kTrxRigctld;
    // A new port, or a change between a serial radio and rigctld, opens the port again.
    if ((portChanged || wasRigctld != isRigctld) && !m_cat->OpenTrxPort())
        ShowAttentionBox(this, CatControl::PortNotFoundMessage());
    m_cat->RestartPolling();
}

void CMainFrame::ApplyTrxReading(const TrxReading& reading) {
    for (CChildFrame* frame : ChildFrames()) {
        if (auto* form = qobject_cast<CDreloView*>(frame->View()))
            form->SetRadioReading(reading.mode, reading.frequency);
    }
}
