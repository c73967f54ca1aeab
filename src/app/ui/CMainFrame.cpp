#include "app/ui/CMainFrame.h"

#include "app/LogbookBackup.h"
#include "app/ui/CAboutDlg.h"
#include "app/ui/CLogbookDocument.h"
#include "app/ui/LogbookFileDialog.h"
#include "common/AppDirectory.h"
#include "common/ui/CChildFrame.h"
#include "common/ui/MessageBoxFeedback.h"
#include "logdb/LogbookFile.h"
#include "logdb/LogbookSchema.h"
#include "radio/CatControl.h"
#include "settings/PrefixOverrideFile.h"
#include "settings/ui/CSetupPage.h"
#include "settings/ui/ManagePrefixDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

// The icons live in this static library; their resource must be registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(drelo);
}

namespace {

QIcon Icon(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

bool IsLogbookPath(const QString& path) {
    return path.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}

} // namespace

const QRect CMainFrame::kStandardProgressRect(110, 4, 250, 12);

CMainFrame::CMainFrame(WindowKindRegistry registry, QWidget* parent)
    : QMainWindow(parent), m_registry(std::move(registry)),
      m_feedback(std::make_unique<MessageBoxFeedback>(this)), m_mdi(new QMdiArea(this)) {
    InitResources();
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Drelo"));
    setWindowIcon(Icon("drelo"));
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    resize(1280, 800);

    LoadSettings();
    CreateActions();
    CreateMenus();
    CreateRegisteredCommands();
    CreateToolBars();
    BuildMenus();
    AssignMenuLetters();
    UpdateRecentFileMenu();
    CreateStatusBar();

    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] {
        UpdateViewMenus();
        UpdateCommandStates();
        UpdateTitle();
    });
    connect(qApp, &QApplication::focusChanged, this, &CMainFrame::UpdateCommandStates);
    UpdateViewMenus();
    UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
    // Frames go before the documents they show.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    for (CChildFrame* frame : ChildFrames()) {
        disconnect(frame, nullptr, this, nullptr);
        delete frame;
    }
}

void CMainFrame::SetFeedback(std::unique_ptr<UserFeedback> feedback) {
    m_feedback = std::move(feedback);
}

QPrinter* CMainFrame::Printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return m_printer.get();
}

void CMainFrame::LoadSettings() {
    QSettings settings;
    m_settings.Load(settings);
    m_recent.Load(settings);
    CreateTransceiver();
    PrefixOverrideFile::ApplyToLiveLists(PrefixOverrideFile::DefaultPath());
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    m_statusText = new QLabel(QStringLiteral("Ready"), bar);
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    m_statusText->setMinimumWidth(120);
    bar->addWidget(m_statusText, 1);
    // The keyboard lock indicators: Qt does not report the lock states, so they stay blank.
    for (const char* name : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QStringLiteral("StatusIndicator") + QLatin1String(name));
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QLatin1String(name)) + 12);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addPermanentWidget(pane);
    }
}

// --- Status bar ---

void CMainFrame::CreateStatusProgress(const QRect& rect, int top) {
    DestroyStatusProgress();
    m_progress = new QProgressBar(statusBar());
    m_progress->setObjectName(QStringLiteral("StatusProgress"));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, top);
    m_progress->setValue(0);
    m_progress->setGeometry(rect);
    m_progress->show();
    m_progress->raise();
}

void CMainFrame::CreateStatusProgress(int top) {
    CreateStatusProgress(kStandardProgressRect, top);
}

void CMainFrame::SetProgress(int position) {
    if (m_progress)
        m_progress->setValue(position);
}

void CMainFrame::DestroyStatusProgress() {
    delete m_progress;
}

QString CMainFrame::SetStatusText(const QString& text) {
    const QString old = m_statusText->text();
    m_statusText->setText(text);
    return old;
}

void CMainFrame::SetActualTimeButton(bool on) {
    SetLogbookButtonChecked(kActualTime, on);
}

void CMainFrame::SetLogbookButtonChecked(LogbookButton button, bool on) {
    m_logbookActions[size_t(button)]->setChecked(on);
}

void CMainFrame::UpdateTitle() {
    // "Drelo - big.dat"; while the window is maximised the MDI area itself adds its title to the
    // frame's ("Drelo - [big.dat]"), so the program's name stands once either way.
    CChildFrame* frame = ActiveFrame();
    setWindowTitle(frame && !frame->isMaximized() && !frame->windowTitle().isEmpty()
                       ? QStringLiteral("Drelo - ") + frame->windowTitle()
                       : QStringLiteral("Drelo"));
}

// --- Logbooks ---

bool CMainFrame::CreateLogbookFile(const QString& path) {
    return BuildLogbookFile(path, m_feedback.get());
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    QSettings settings;
    if (!OpenLogbook(path)) {
        // A recent file that no longer opens leaves the list.
        m_recent.Remove(path);
        m_recent.Save(settings);
        UpdateRecentFileMenu();
        return false;
    }
    m_recent.Add(path);
    m_recent.Save(settings);
    UpdateRecentFileMenu();
    return true;
}

void CMainFrame::OnFileNew() {
    const QString path = LogbookFileDialog(this, QStringLiteral("NewLogbookDialog"),
                                           QStringLiteral("New Logbook"), QDir::currentPath());
    if (path.isEmpty())
        return;
    bool made = false;
    if (!CreateLogbookFiles(path, m_feedback.get(), &made,
                            [this](const QString& file) { return CreateLogbookFile(file); }))
        return;
    // A new logbook that cannot be opened goes again, so that nothing half made stays behind.
    if (!OpenDocumentFile(path) && made)
        RemoveLogbookFiles(path, true);
}

void CMainFrame::OnFileOpen() {
    // With a logbook active the logbook's own dialog opens in the program's folder.
    const bool logbookActive = ActiveFrame() && m_registry.Info(ActiveFrame()->Kind()).logbook;
    const QString path = logbookActive ? LogbookFileDialog(this, QStringLiteral("OpenLogbookDialog"),
                                                           QStringLiteral("Open Logbook"), AppDirectory())
                                       : LogbookFileDialog(this, QStringLiteral("OpenDialog"),
                                                           QStringLiteral("Open"), QDir::currentPath());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CMainFrame::UpdateRecentFileMenu() {
    if (!m_fileMenu)
        return;
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    const QStringList& files = m_recent.Files();
    QAction* before = m_recentSeparator;
    for (int i = files.size() - 1; i >= 0; --i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        if (shown.size() > 60)
            shown = shown.left(20) + QStringLiteral("...") + shown.right(37);
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace('&', "&&")), this);
        action->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path = files[i]] { OpenDocumentFile(path); });
        m_fileMenu->insertAction(before, action);
        before = action;
        m_recentActions.prepend(action);
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

// --- Other commands ---

void CMainFrame::OnFileSetup() {
    CSetupPage sheet(m_settings, this);
    connect(&sheet, &CSetupPage::SettingsApplied, this, &CMainFrame::OnSettingsApplied);
    sheet.exec();
}

void CMainFrame::OnSettingsApplied() {
    m_settings.main.ConvertCoordinates();
    QSettings settings;
    const int storedTrxPort = SetupSerial::StoredTrxCommPort(settings);
    m_settings.SaveSetupPages(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        m_feedback->ShowMessage(
            QStringLiteral("The settings could not be stored in %1.").arg(settings.fileName()));
    const bool trxPortChanged = storedTrxPort != m_settings.serial.trx.commPort;
    if (trxPortChanged)
        Q_EMIT TransceiverPortChanged(m_settings.serial.trx.commPort);
    ApplyTransceiverSettings(trxPortChanged);
    // Open windows take the new values at once (the entry form its own position).
    for (CChildFrame* frame : ChildFrames()) {
        const CDocTemplate* kind = m_registry.Find(frame->Kind());
        if (kind && kind->settingsApplied && frame->View())
            kind->settingsApplied(frame->View(), *this);
    }
    UpdateCommandStates();
    Q_EMIT SettingsApplied();
}

void CMainFrame::OnFilePrintSetup() {
    QPageSetupDialog dialog(Printer(), this);
    dialog.setObjectName(QStringLiteral("PrintSetupDialog"));
    dialog.exec();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::OnViewLogbook() {
    m_logbookBar->setVisible(!m_logbookBar->isVisible());
}

void CMainFrame::OnManagePrefix() {
    ManagePrefixDialog dialog(PrefixOverrideFile::DefaultPath(), this);
    dialog.exec();
    if (dialog.ResetChosen())
        CloseWithoutQuestion();
}

void CMainFrame::BackupDatabases(bool closing) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The copies must hold every QSO of the open logbooks, also those still in their logs.
    for (CChildFrame* frame : ChildFrames()) {
        if (auto* logbook = qobject_cast<CLogbookDocument*>(frame->Document()))
            logbook->doc.Database().Checkpoint();
    }
    const LogbookBackup::Result result = LogbookBackup::Run(AppDirectory(), *m_feedback);
    QApplication::restoreOverrideCursor();
    if (!result.ran)
        return;
    if (closing)
        CloseWithoutQuestion();
    m_feedback->ShowMessage(result.FinalMessage());
}

void CMainFrame::CloseWithoutQuestion() {
    m_closeWithoutQuestion = true;
    if (!close())
        m_closeWithoutQuestion = false;
}

bool CMainFrame::ConfirmExit() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drelo logbook"),
                    QStringLiteral("Are you sure you want to exit?"), QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setObjectName(QStringLiteral("ExitQuestion"));
    return box.exec() == QMessageBox::Yes;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_closeWithoutQuestion && !ConfirmExit()) {
        event->ignore();
        return;
    }
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore(); // a child window kept itself open
        return;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && IsLogbookPath(url.toLocalFile())) {
            event->acceptProposedAction();
            return;
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && IsLogbookPath(url.toLocalFile()))
            OpenDocumentFile(url.toLocalFile());
    }
    event->acceptProposedAction();
}
