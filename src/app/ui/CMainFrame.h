#pragma once
#include "app/RecentFileList.h"
#include "app/ui/DreloTemplates.h"
#include "common/ProgressReporter.h"
#include "common/ui/MainFrameHost.h"
#include "common/ui/WindowKindRegistry.h"
#include "settings/DreloSettings.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <array>
#include <map>
#include <memory>
#include <vector>

class CChildFrame;
class CDreloDoc;
class CatControl;
struct TrxReading;
class EditCommands;
class QLabel;
class QMenu;
class QPrinter;
class QToolBar;
class UserFeedback;

// The logbook program's main window: menus, the main and "Logbook" tool bars, the status bar
// with its progress bar, the MDI area with the child windows, and the settings of the setup
// sheet, loaded when it is made. The window kinds, their commands and menus come from the
// registry it is made with; the frame keeps its own commands only.
class CMainFrame : public QMainWindow, public ProgressReporter, public MainFrameHost {
    Q_OBJECT
public:
    // The rectangle of the status-bar progress bar for long operations.
    static const QRect kStandardProgressRect;

    // Without a registry, the program's own window kinds.
    explicit CMainFrame(WindowKindRegistry registry = DreloTemplates(), QWidget* parent = nullptr);
    ~CMainFrame() override;

    // MainFrameHost
    QWidget* Window() override { return this; }
    ProgressReporter& Progress() override { return *this; }
    DreloSettings& Settings() override { return m_settings; }
    CDreloDoc* ActiveLogbook() const override;
    CDreloDoc* LogbookOf(QObject* document) const override;
    QList<CDreloDoc*> OpenLogbooks() const override;
    QWidget* EntryFormOf(CDreloDoc* logbook, bool activate) override;
    void SetLogbookButtonChecked(LogbookButton button, bool on) override;
    CatControl* Transceiver() override { return m_cat.get(); }

    const RecentFileList& RecentFiles() const { return m_recent; }
    QMdiArea* MdiArea() const { return m_mdi; }
    QPrinter* Printer() override;
    void SetEnvelopeAddress(const QStringList& lines) override { m_envelopeAddress = lines; }
    QStringList EnvelopeAddress() const override { return m_envelopeAddress; }
    void SetSocketsAvailable(bool available) { m_socketsAvailable = available; }
    bool SocketsAvailable() const override { return m_socketsAvailable; }

    // --- Status bar ---
    QProgressBar* StatusProgress() const { return m_progress; }
    void CreateStatusProgress(const QRect& rect, int top);
    void CreateStatusProgress(int top) override;
    void SetProgress(int position) override;
    void DestroyStatusProgress() override;
    // Sets the message pane and returns the text that stood there.
    QString SetStatusText(const QString& text) override;

    // --- Window rules ---
    // Activates the view of this kind of the active child's document, or makes one.
    CChildFrame* OpenOrActivateView(int kind) override;
    // Makes another view of this kind of the active child's document.
    CChildFrame* OpenNewView(int kind) override;
    // The single window of a tool kind: opened (with path, or a new document) on first use,
    // restored and activated afterwards.
    CChildFrame* ShowToolWindow(int kind, const QString& path = QString()) override;
    // The file a tool window of the Utility menu opens (QslMgr.mdb in the program's folder), or
    // an empty text for a new document.
    static QString ToolWindowPath(int kind);
    QObject* ToolDocument(int kind) const override;
    // Makes a frame of the kind around a new view of the document. The main frame owns the
    // document from then on and deletes it when its last frame closes.
    CChildFrame* CreateChildFrame(int kind, QObject* document);
    QObject* ActiveDocument() const override;
    CChildFrame* ActiveFrame() const;
    QList<CChildFrame*> ChildFrames() const;
    QList<CChildFrame*> FramesOf(const QObject* document) const;
    // The part of the MDI area a child window may take: what is visible of it, up to the bars.
    QRect WorkArea() const;
    // Window, Cascade and Window, Tile: the open windows over the work area, never beyond it.
    void Cascade();
    void Tile();

    // --- Logbooks ---
    // Opens a logbook as a document and keeps it in the recent files; false when it failed.
    bool OpenDocumentFile(const QString& path);
    // File, New and File, Open. Both run their dialog, then open the logbook.
    void OnFileNew();
    void OnFileOpen();

    // --- Commands ---
    void OnFileSetup();
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnViewLogbook();
    void OnManagePrefix();
    // Copies the logbooks into the Backup folder; with closing, the main frame closes first.
    void BackupDatabases(bool closing);
    void SaveWindowPositions();
    void LoadWindowPositions();
    // Closes the main frame without the exit question (unattended backup, prefix reset).
    void CloseWithoutQuestion();
    // The entry form's "Actual Time" state on the logbook bar.
    void SetActualTimeButton(bool on);
    QAction* LogbookBarAction(LogbookButton button) const { return m_logbookActions[button]; }
    // Shows messages and questions; tests may record them instead.
    UserFeedback& Feedback() override { return *m_feedback; }
    void SetFeedback(std::unique_ptr<UserFeedback> feedback);
    // Writes the settings back after the setup sheet was applied.
    void OnSettingsApplied();
    // A transceiver reading goes into every open entry form: the mode (unless the form shows
    // PSK31), the frequency and its band.
    void ApplyTrxReading(const TrxReading& reading);

Q_SIGNALS:
    // The setup sheet was applied and its settings are stored (the transceiver polling
    // restarts on it).
    void SettingsApplied();
    // The transceiver's port number changed on the setup sheet: close the port and, for a
    // port above 0, open it again.
    void TransceiverPortChanged(int commPort);

protected:
    // Hooks for the logbook document. They are virtual so that tests can watch the commands
    // that lead to them.
    // Opens the logbook as a document and shows its entry form, or activates the form of a
    // logbook that is open already; false when it did not open (a message has said why).
    virtual bool OpenLogbook(const QString& path);
    // Builds a new logbook database file at path; false after the builder showed its message.
    virtual bool CreateLogbookFile(const QString& path);
    // "Are you sure you want to exit?"
    virtual bool ConfirmExit();

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateRegisteredCommands();
    void CreateToolBars();
    void CreateStatusBar();
    void BuildMenus();
    void AssignMenuLetters();
    void LoadSettings();
    // The transceiver: made with the settings, its port opened (Attention box when it cannot be).
    void CreateTransceiver();
    // After the setup sheet: the new settings, and the port opened again when it changed.
    void ApplyTransceiverSettings(bool portChanged);
    void UpdateCommandStates();
    void UpdateViewMenus();
    void UpdateRecentFileMenu();
    void UpdateWindowMenu();
    void UpdateTitle();
    void RunViewCommand(int button);
    void ArrangeIcons();
    // The size a frame of its kind opens with (its kind's size, else what its view asks for).
    QSize DefaultSize(CChildFrame* frame) const;
    // Moves a frame into the work area, made smaller where it is larger than the area.
    void FitInWorkArea(CChildFrame* frame);
    // The frames Cascade and Tile place, in the order given; maximised ones restored.
    QList<CChildFrame*> ArrangedFrames(QMdiArea::WindowOrder order) const;
    void AddToolWindowCommand(int order, int kind, const QString& text, const QKeySequence& key,
                              const QString& path = QString());
    // Places a command of the frame's menus; BuildMenus puts them in order.
    void Place(const QString& menu, int order, QAction* action);
    QMenu* TopMenu(const QString& objectName, const QString& title);
    const CDocTemplate* ActiveTemplate() const;

    struct RegisteredCommand {
        QAction* action;
        FrameCommand command;
    };
    struct RegisteredMenu {
        QMenu* menu;
        FrameMenu spec;
        bool fromViews; // filled with the active view's actions
    };
    struct ToolWindowCommand {
        QAction* action;
        int kind;
    };

    WindowKindRegistry m_registry;
    DreloSettings m_settings;
    RecentFileList m_recent;
    std::unique_ptr<UserFeedback> m_feedback;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<CatControl> m_cat; // the transceiver, with its port TrxPort
    QStringList m_envelopeAddress;     // for the next envelope window
    QMdiArea* m_mdi;
    QLabel* m_statusText = nullptr;
    QPointer<QProgressBar> m_progress;
    QToolBar* m_mainBar = nullptr;
    QToolBar* m_logbookBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    std::map<QString, QMenu*> m_menus;                                 // by object name
    std::map<QString, std::vector<std::pair<int, QAction*>>> m_placed; // menu -> (order, action)
    std::vector<RegisteredCommand> m_commands;
    std::vector<RegisteredMenu> m_registeredMenus;
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentActions;
    EditCommands* m_edit = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_printPreviewAction = nullptr;
    QAction* m_viewLogbookAction = nullptr;
    std::array<QAction*, kLogbookButtonCount> m_logbookActions{};
    std::vector<ToolWindowCommand> m_toolWindowActions;
    bool m_socketsAvailable = true;
    bool m_closeWithoutQuestion = false;
};
