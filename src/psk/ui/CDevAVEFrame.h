#pragma once
#include "common/AlertSounds.h"

#include <QWidget>
#include <memory>

class CDevAVEView;
class CRcvView;
class CXmitView;
class MainFrameHost;
class QAction;
class QSplitter;
class UserFeedback;
class ZUvoZAVEre;

// The PSK31 window: the receive pane, the transmit pane and the control form, one above the
// other. While it is open the spot alert sounds are muted: the sound card is the modem's.
class CDevAVEFrame : public QWidget {
    Q_OBJECT
public:
    // Without a host the window logs into no logbook.
    CDevAVEFrame(ZUvoZAVEre* document, MainFrameHost* host, UserFeedback* feedback,
                 QWidget* parent = nullptr);
    ~CDevAVEFrame() override;

    // Loads the settings, sets the modem up and starts it unless a wave file is chosen.
    void Open();

    ZUvoZAVEre* Document() const { return m_doc; }
    CDevAVEView* Control() const { return m_control; }
    CRcvView* Receive() const { return m_rcv; }
    CXmitView* Transmit() const { return m_xmit; }
    // The window's commands (the document menu).
    QList<QAction*> Commands() const { return m_commands; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddCommand(const QString& text, const char* name, void (CDevAVEFrame::*run)());
    void OnSendFile();

    ZUvoZAVEre* m_doc;
    UserFeedback* m_feedback;
    CRcvView* m_rcv;
    CXmitView* m_xmit;
    CDevAVEView* m_control;
    QSplitter* m_splitter;
    QList<QAction*> m_commands;
    AlertSounds::MuteScope m_mute;
    bool m_closed = false;
};
