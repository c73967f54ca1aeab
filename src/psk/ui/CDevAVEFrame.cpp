/*
 * Assembles the PSK31 window: a vertical splitter holds the receive pane, the transmit pane and
 * the control form, all sharing the document, and m_commands collects the window's menu actions.
 * Open loads the settings before anything reads them. The control form's Close, which stops the
 * modem and saves the settings, runs once, from closeEvent or otherwise from the destructor,
 * guarded by m_closed.
 */
#include "psk/ui/CDevAVEFrame.h"

#include "psk/ZUvoZAVEre.h"
#include "psk/ui/CDevAVEView.h"
#include "psk/ui/PskTextViews.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSplitter>
#include <QVBoxLayout>

CDevAVEFrame::CDevAVEFrame(ZUvoZAVEre* document, MainFrameHost* host, UserFeedback* feedback, QWidget* parent)
    : QWidget(parent), m_doc(document), m_feedback(feedback) {
    setObjectName(QStringLiteral("CDevAVEFrame"));
    setWindowTitle(QStringLiteral("Psk31 Mode"));
    resize(785, 522);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_rcv = new CRcvView(m_doc, m_splitter);
    m_xmit = new CXmitView(m_doc, m_splitter);
    m_control = new CDevAVEView(m_doc, m_rcv, m_xmit, host, feedback, this);
    m_splitter->addWidget(m_rcv);
    m_splitter->addWidget(m_xmit);
    m_splitter->addWidget(m_control);
    // These are the starting heights; stretch factor 1 on index 2 gives the control form any extra
    // height.
    m_splitter->setSizes({150, 88, 284});
    m_splitter->setStretchFactor(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    // Commands added with a null run are wired to the control form right after, through
    // m_commands.back(), which is the action just appended.
    AddCommand(QStringLiteral("Clear &Rcv"), "actionPskClearRcv", nullptr);
    connect(m_commands.back(), &QAction::triggered, m_control, &CDevAVEView::ClearReceive);
    AddCommand(QStringLiteral("Clear &Xmit"), "actionPskClearXmit", nullptr);
    connect(m_commands.back(), &QAction::triggered, m_control, &CDevAVEView::ClearTransmit);
    AddCommand(QStringLiteral("Se&nd File"), "actionPskSendFile", &CDevAVEFrame::OnSendFile);
    AddCommand(QStringLiteral("&TX Tune"), "actionPskTune", nullptr);
    connect(m_commands.back(), &QAction::triggered, m_control, &CDevAVEView::OnTune);
}

CDevAVEFrame::~CDevAVEFrame() {
    // This is skipped when closeEvent has already closed the control form.
    if (!m_closed)
        m_control->Close();
}

void CDevAVEFrame::AddCommand(const QString& text, const char* name, void (CDevAVEFrame::*run)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    if (run)
        connect(action, &QAction::triggered, this, run);
    addAction(action);
    m_commands << action;
}

void CDevAVEFrame::Open() {
    // Settings come first, because the panes' looks and the control form's Open read them.
    m_doc->LoadSettings();
    m_rcv->ApplyLook();
    m_xmit->ApplyLook();
    m_control->Open();
    m_control->setFocus();
}

void CDevAVEFrame::OnSendFile() {
    // The dialog starts at the last chosen file, which is kept in the settings.
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Send File"), m_doc->settings.filePath, QStringLiteral("Text Files (*.txt)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    m_doc->settings.filePath = path;
    // Sent as a macro holding the file's name, with its limits and messages.
    m_control->SendText(QLatin1Char('<') + QFileInfo(path).absoluteFilePath() + QLatin1Char('>'));
}

void CDevAVEFrame::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_control->Close();
        m_closed = true;
    }
    QWidget::closeEvent(event);
}
