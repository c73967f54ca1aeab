// The main frame's commands: its actions, bars and menus (its own commands and the registered
// ones, in order), and their states as the active window changes.
#include "app/ui/CMainFrame.h"

#include "app/ui/EditCommands.h"
#include "callsign/ui/CGridDialog.h"
#include "common/AppDirectory.h"
#include "common/ui/AltLetters.h"
#include "common/ui/CChildFrame.h"
#include "radio/CatControl.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

namespace {

// The text serves as the action's label, tool tip and status tip; the icon name picks the SVG from
// the resources and also forms the action's object name, so "lookup" gives "actionlookup".
struct LogbookButtonInfo {
    const char* text;
    const char* icon;
};

// Indexed by the LogbookButton values: CreateActions takes entry i for button i, and
// CreateToolBars inserts separators by those values, so the entries must keep the enum's order.
const std::array<LogbookButtonInfo, MainFrameHost::kLogbookButtonCount> kLogbookButtons{{
    {"Lookup Qso's", "lookup"},
    {"Change Qso", "change"},
    {"Delete Qso", "delete"},
    {"Set Qsl Rcvd", "qslrcvd"},
    {"Clear form", "clearform"},
    {"Set Rst", "setrst"},
    {"Add Qso", "addqso"},
    {"Actual Time", "actualtime"},
    {"One page forward", "pageforward"},
    {"One page back", "pageback"},
    {"Packet Tnc", "packet"},
}};

// The frame's commands that open the tool windows, in the Utility menu; each is offered once
// its kind is built.
struct ToolWindowInfo {
    // Looked up in the registry: a kind the registry does not know gets no Utility command at all.
    int kind;
    const char* text;
    QKeyCombination key;
    const char* path; // under AppDirectory, or nullptr for a new document
    // Null means always enabled; otherwise it is asked again each time UpdateCommandStates runs,
    // with the frame as host.
    bool (*enabled)(MainFrameHost& host);
};

// The table's order becomes the Utility menu's order (100, 101, ...), so all of these stand in one
// group above Backup. Packet Tnc is offered only with a packet port other than 0, and Dx Cluster
// only while sockets are available.
const ToolWindowInfo kToolWindows[] = {
    {kKindQslMgr, "&Qslmanager db", Qt::SHIFT | Qt::Key_F7, "QslMgr.mdb", nullptr},
    {kKindPacket, "&Packet Tnc", Qt::SHIFT | Qt::Key_F8, nullptr,
     [](MainFrameHost& host) { return host.Settings().serial.packet.commPort != 0; }},
    {kKindDxCluster, "&Dx Cluster", Qt::SHIFT | Qt::Key_F9, nullptr,
     [](MainFrameHost& host) { return host.SocketsAvailable(); }},
    {kKindTransceiver, "&Transceiver", Qt::CTRL | Qt::ALT | Qt::Key_T, nullptr,
     [](MainFrameHost& host) { return HasTransceiverWindow(host.Settings().serial); }},
    {kKindPsk, "Psk31 &Mode", Qt::CTRL | Qt::Key_3, nullptr, nullptr},
    {kKindInternet, "&Internet", Qt::CTRL | Qt::Key_I, nullptr, nullptr},
};

// Maps an icon name to a resource file, e.g. "new" to ":/icons/new.svg".
QIcon Icon(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace

// Must run before CreateMenus and CreateToolBars, which place m_printAction, m_printPreviewAction
// and the edit commands made here.
void CMainFrame::CreateActions() {
    for (int i = 0; i < kLogbookButtonCount; ++i) {
        const LogbookButtonInfo& info = kLogbookButtons[size_t(i)];
        auto* action = new QAction(Icon(info.icon), QLatin1String(info.text), this);
        action->setObjectName(QStringLiteral("action") + QLatin1String(info.icon));
        action->setToolTip(QLatin1String(info.text));
        action->setStatusTip(QLatin1String(info.text));
        // Packet Tnc is the one button that is not a view command; it opens the packet tool window
        // instead (wired just below). Every other button calls RunViewCommand with its own index,
        // captured by value.
        if (i != kPacketTnc)
            connect(action, &QAction::triggered, this, [this, i] { RunViewCommand(i); });
        m_logbookActions[size_t(i)] = action;
    }
    // Checkable so that it can mirror the entry form's state; UpdateViewMenus and
    // SetActualTimeButton set it.
    m_logbookActions[kActualTime]->setCheckable(true);
    connect(m_logbookActions[kPacketTnc], &QAction::triggered, this, [this] { ShowToolWindow(kKindPacket); });

    // Made here so that the Edit menu and the main bar can share its Cut, Copy and Paste actions.
    m_edit = new EditCommands(this);
    m_printAction = new QAction(Icon("print"), QStringLiteral("&Print..."), this);
    m_printAction->setShortcut(QKeySequence::Print);
    // Print and Print Preview go through the active template's buttons like the logbook buttons,
    // at the indices kFilePrint and kFilePrintPreview.
    connect(m_printAction, &QAction::triggered, this, [this] { RunViewCommand(kFilePrint); });
    m_printAction->setObjectName(QStringLiteral("actionPrint"));
    m_printAction->setToolTip(QStringLiteral("Print"));
    m_printPreviewAction = new QAction(QStringLiteral("Print Pre&view"), this);
    m_printPreviewAction->setObjectName(QStringLiteral("actionPrintPreview"));
    connect(m_printPreviewAction, &QAction::triggered, this, [this] { RunViewCommand(kFilePrintPreview); });
}

// Returns the first table entry of that kind that has a path, so kKindQslMgr gives AppDirectory()
// followed by "QslMgr.mdb"; every other kind gives an empty text.
QString CMainFrame::ToolWindowPath(int kind) {
    for (const ToolWindowInfo& tool : kToolWindows) {
        if (tool.kind == kind && tool.path)
            return AppDirectory() + QLatin1String(tool.path);
    }
    return QString();
}

// The path is stored relative and gets AppDirectory() put in front only when the command runs; an
// empty path passes a null text, which opens a new document.
void CMainFrame::AddToolWindowCommand(int order, int kind, const QString& text, const QKeySequence& key,
                                      const QString& path) {
    if (!m_registry.Find(kind))
        return; // the window is not built yet: no command for it
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this,
            [this, kind, path] { ShowToolWindow(kind, path.isEmpty() ? QString() : AppDirectory() + path); });
    action->setObjectName(QStringLiteral("actionToolWindow%1").arg(kind));
    Place(QStringLiteral("menuUtility"), order, action);
    // Kept so that UpdateCommandStates can apply the table's enabled test to this action.
    m_toolWindowActions.push_back({action, kind});
}

// Adds the menu at the end of the bar and records it by object name, so that BuildMenus can find
// the commands placed under that name.
QMenu* CMainFrame::TopMenu(const QString& objectName, const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(objectName);
    m_menus[objectName] = menu;
    return menu;
}

// Only records the place; nothing enters a menu until BuildMenus. Equal orders are allowed and
// keep the order in which they were placed.
void CMainFrame::Place(const QString& menu, int order, QAction* action) {
    m_placed[menu].emplace_back(order, action);
}

void CMainFrame::CreateMenus() {
    // The frame's own commands, with their places (see FrameCommand::order).
    const QString file = QStringLiteral("menuFile");
    m_fileMenu = TopMenu(file, QStringLiteral("&File"));
    auto* a = new QAction(Icon("new"), QStringLiteral("&New"), this);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(a, &QAction::triggered, this, &CMainFrame::OnFileNew);
    a->setObjectName(QStringLiteral("actionNew"));
    a->setToolTip(QStringLiteral("New logbook"));
    Place(file, 100, a);
    a = new QAction(Icon("open"), QStringLiteral("&Open..."), this);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(a, &QAction::triggered, this, &CMainFrame::OnFileOpen);
    a->setObjectName(QStringLiteral("actionOpen"));
    a->setToolTip(QStringLiteral("Open logbook"));
    Place(file, 101, a);
    a = new QAction(QStringLiteral("&Setup"), this);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(a, &QAction::triggered, this, &CMainFrame::OnFileSetup);
    a->setObjectName(QStringLiteral("actionSetup"));
    Place(file, 200, a);
    // Print and Print Preview share order 300, so they stay in this order, with a separator above
    // them because the group changes from 2 to 3.
    Place(file, 300, m_printAction);
    Place(file, 300, m_printPreviewAction);
    a = new QAction(QStringLiteral("Print Set&up..."), this);
    connect(a, &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);
    a->setObjectName(QStringLiteral("actionPrintSetup"));
    Place(file, 301, a);
    // The recent files stand above this separator.
    m_recentSeparator = new QAction(this);
    m_recentSeparator->setSeparator(true);
    Place(file, 800, m_recentSeparator);
    a = new QAction(QStringLiteral("E&xit"), this);
    // Goes through QWidget::close, so it raises a close event just as closing the window does.
    connect(a, &QAction::triggered, this, &QWidget::close);
    a->setObjectName(QStringLiteral("actionExit"));
    Place(file, 900, a);

    const QString edit = QStringLiteral("menuEdit");
    QMenu* editMenu = TopMenu(edit, QStringLiteral("&Edit"));
    Place(edit, 100, m_edit->Cut());
    Place(edit, 101, m_edit->Copy());
    Place(edit, 102, m_edit->Paste());
    // The edit commands' states are refreshed each time the menu opens.
    connect(editMenu, &QMenu::aboutToShow, m_edit, &EditCommands::Update);

    // The View menu is filled once the bars exist.
    TopMenu(QStringLiteral("menuView"), QStringLiteral("&View"));

    const QString utility = QStringLiteral("menuUtility");
    QMenu* utilityMenu = TopMenu(utility, QStringLiteral("&Utility"));
    // The number still advances for kinds that are skipped; the gaps this leaves do not matter,
    // because only the relative order counts.
    int order = 100;
    for (const ToolWindowInfo& tool : kToolWindows) {
        AddToolWindowCommand(order++, tool.kind, QLatin1String(tool.text), QKeySequence(tool.key),
                             tool.path ? QLatin1String(tool.path) : QString());
    }
    a = new QAction(QStringLiteral("&Backup"), this);
    connect(a, &QAction::triggered, this, [this] { BackupDatabases(false); });
    a->setObjectName(QStringLiteral("actionBackup"));
    Place(utility, 300, a);
    a = new QAction(QStringLiteral("&Manage Dxcc pfx"), this);
    connect(a, &QAction::triggered, this, &CMainFrame::OnManagePrefix);
    a->setObjectName(QStringLiteral("actionManagePrefix"));
    Place(utility, 301, a);
    a = new QAction(QStringLiteral("&Grid Locator"), this);
    // A modal dialog started from the settings' latitude and longitude; nothing is written back
    // from it here.
    connect(a, &QAction::triggered, this, [this] {
        CGridDialog dialog(this);
        dialog.ShowPosition(m_settings.main.latitudeValue, m_settings.main.longitudeValue);
        dialog.exec();
    });
    a->setObjectName(QStringLiteral("actionGridLocator"));
    Place(utility, 302, a);
    // Refreshes the enabled tests (packet port, sockets, transceiver) each time the menu opens, so
    // they follow the current settings.
    connect(utilityMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

    // Added directly rather than through TopMenu, so it is not recorded in m_menus;
    // UpdateWindowMenu fills it each time it opens and once now.
    m_windowMenu = menuBar()->addMenu(QStringLiteral("&Window"));
    m_windowMenu->setObjectName(QStringLiteral("menuWindow"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowMenu);
    UpdateWindowMenu();

    const QString help = QStringLiteral("menuHelp");
    TopMenu(help, QStringLiteral("&Help"));
    a = new QAction(Icon("about"), QStringLiteral("&About Drelo..."), this);
    connect(a, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    a->setObjectName(QStringLiteral("actionAbout"));
    a->setToolTip(QStringLiteral("About Drelo"));
    Place(help, 100, a);
}

// Needs CreateMenus first, because the registered top-level menus are inserted before the Utility
// menu it made.
void CMainFrame::CreateRegisteredCommands() {
    // Menus first: the registered top-level menus stand between View and Utility.
    std::vector<const FrameMenu*> topLevel;
    for (const FrameMenu& spec : m_registry.Menus()) {
        auto* menu = new QMenu(spec.title, this);
        menu->setObjectName(spec.objectName);
        m_menus[spec.objectName] = menu;
        bool fromViews = false;
        // A menu is filled from views when any registered window kind lists a view menu under its
        // object name; UpdateViewMenus clears and refills those menus.
        for (int kind : m_registry.Kinds()) {
            for (const ViewMenu& viewMenu : m_registry.Find(kind)->viewMenus)
                fromViews = fromViews || viewMenu.menu == spec.objectName;
        }
        m_registeredMenus.push_back({menu, spec, fromViews});
        // A menu without a parent goes on the bar; otherwise its menu action is placed in the
        // parent menu at its order, like a command.
        if (spec.parent.isEmpty())
            topLevel.push_back(&spec);
        else
            Place(spec.parent, spec.order, menu->menuAction());
    }
    // A stable sort keeps the registry order for equal orders. Inserting each menu before Utility
    // in sorted order keeps that order on the bar: orders 20 and 10 give 10, 20, Utility.
    std::stable_sort(topLevel.begin(), topLevel.end(),
                     [](const FrameMenu* a, const FrameMenu* b) { return a->order < b->order; });
    QAction* utility = m_menus[QStringLiteral("menuUtility")]->menuAction();
    for (const FrameMenu* spec : topLevel)
        menuBar()->insertMenu(utility, m_menus[spec->objectName]);

    for (const FrameCommand& command : m_registry.Commands()) {
        auto* action = new QAction(command.text, this);
        action->setObjectName(command.objectName);
        action->setShortcut(command.key);
        // Only commands with a checked test are checkable; UpdateCommandStates sets their check
        // from that test.
        action->setCheckable(static_cast<bool>(command.checked));
        // The run function is copied into the slot; a command with none does nothing when
        // triggered.
        connect(action, &QAction::triggered, this, [this, run = command.run] {
            if (run)
                run(*this);
        });
        Place(command.menu, command.order, action);
        m_commands.push_back({action, command});
    }
}

// Must run after every Place call, including the View entries from CreateToolBars. Placements
// under an unknown menu name are warned about and skipped.
void CMainFrame::BuildMenus() {
    for (auto& [name, items] : m_placed) {
        const auto found = m_menus.find(name);
        if (found == m_menus.end()) {
            qWarning("A command is registered for the menu \"%s\", which does not exist", qPrintable(name));
            continue;
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A separator between the hundreds.
        int group = items.empty() ? 0 : items.front().first / 100;
        for (const auto& [order, action] : items) {
            if (order / 100 != group)
                found->second->addSeparator();
            group = order / 100;
            found->second->addAction(action);
        }
    }
}

// Starts from the letters the windows reserve, then adds the Alt+letter of every shortcut on the
// frame's actions, so a menu never takes a letter a command already uses.
void CMainFrame::AssignMenuLetters() {
    // The windows' letters are fixed; each menu takes a letter of its name that none of them and
    // no earlier menu uses. The frame's own menus choose first, so their letters stay put when a
    // subsystem adds a menu.
    QString taken = m_registry.AltLettersInUse();
    for (const QAction* action : findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QChar letter = AltKeyLetter(key);
            if (!letter.isNull() && !taken.contains(letter))
                taken.append(letter);
        }
    }
    const QStringList own{"menuFile", "menuEdit", "menuView", "menuUtility", "menuWindow", "menuHelp"};
    QList<QMenu*> menus;
    for (QAction* action : menuBar()->actions()) {
        if (QMenu* menu = action->menu())
            menus.append(menu);
    }
    // A stable partition moves the frame's own menus to the front and keeps the bar order within
    // each group, so they pick their letters before any registered menu.
    std::stable_partition(menus.begin(), menus.end(),
                          [&own](const QMenu* menu) { return own.contains(menu->objectName()); });
    for (QMenu* menu : menus) {
        // The letter a menu ends up with is added to the taken ones, so later menus avoid it.
        menu->setTitle(WithFreeLetter(menu->title(), taken));
        const QChar letter = MnemonicLetter(menu->title());
        if (!letter.isNull())
            taken.append(letter);
    }
}

// Finds New, Open and About by object name, so CreateMenus must have made them first.
void CMainFrame::CreateToolBars() {
    m_mainBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_mainBar->setObjectName(QStringLiteral("MainToolBar"));
    m_mainBar->setIconSize(QSize(24, 24));
    m_mainBar->addAction(findChild<QAction*>(QStringLiteral("actionNew")));
    m_mainBar->addAction(findChild<QAction*>(QStringLiteral("actionOpen")));
    m_mainBar->addSeparator();
    m_mainBar->addAction(m_edit->Cut());
    m_mainBar->addAction(m_edit->Copy());
    m_mainBar->addAction(m_edit->Paste());
    m_mainBar->addSeparator();
    m_mainBar->addAction(m_printAction);
    m_mainBar->addSeparator();
    m_mainBar->addAction(findChild<QAction*>(QStringLiteral("actionAbout")));
    addToolBar(Qt::TopToolBarArea, m_mainBar);

    m_logbookBar = new QToolBar(QStringLiteral("Logbook"), this);
    m_logbookBar->setObjectName(QStringLiteral("LogbookBar"));
    m_logbookBar->setIconSize(QSize(24, 24));
    for (int i = 0; i < kLogbookButtonCount; ++i) {
        // The separators split the bar into three groups: the lookup and change buttons, then
        // Clear form to Actual Time, then the paging buttons and Packet Tnc.
        if (i == kClearForm || i == kPageForward)
            m_logbookBar->addSeparator();
        m_logbookBar->addAction(m_logbookActions[i]);
    }
    addToolBar(Qt::RightToolBarArea, m_logbookBar);

    const QString view = QStringLiteral("menuView");
    // The bar's own toggle action, whose check follows whether the bar is shown.
    QAction* toolbar = m_mainBar->toggleViewAction();
    toolbar->setText(QStringLiteral("&Toolbar"));
    Place(view, 100, toolbar);
    m_viewLogbookAction = m_logbookBar->toggleViewAction();
    m_viewLogbookAction->setText(QStringLiteral("&Logbook"));
    m_viewLogbookAction->setObjectName(QStringLiteral("actionViewLogbook"));
    Place(view, 101, m_viewLogbookAction);
    auto* status = new QAction(QStringLiteral("&Status Bar"), this);
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    Place(view, 102, status);
}

// Null when no child frame is active, or when the active frame's kind is not in the registry.
const CDocTemplate* CMainFrame::ActiveTemplate() const {
    CChildFrame* frame = ActiveFrame();
    return frame ? m_registry.Find(frame->Kind()) : nullptr;
}

// A logbook button is enabled only while the active window's template defines that command; with
// no active window, all of them are disabled except Packet Tnc.
void CMainFrame::UpdateCommandStates() {
    const CDocTemplate* active = ActiveTemplate();
    for (int i = 0; i < kLogbookButtonCount; ++i) {
        if (i != kPacketTnc)
            m_logbookActions[size_t(i)]->setEnabled(active && active->buttons[size_t(i)]);
    }
    // Packet Tnc does not depend on the active window: it needs the packet kind to be registered
    // and a packet port other than 0.
    m_logbookActions[kPacketTnc]->setEnabled(m_registry.Find(kKindPacket) &&
                                             m_settings.serial.packet.commPort != 0);
    m_printAction->setEnabled(active && active->buttons[kFilePrint]);
    m_printPreviewAction->setEnabled(active && active->buttons[kFilePrintPreview]);
    m_edit->Update();
    // Each tool command takes the enabled test of its kind's table entry; a null test leaves it
    // enabled.
    for (const ToolWindowCommand& tool : m_toolWindowActions) {
        for (const ToolWindowInfo& info : kToolWindows) {
            if (info.kind == tool.kind)
                tool.action->setEnabled(!info.enabled || info.enabled(*this));
        }
    }
    // The active window's own Alt letters come first: a command's Alt+letter key gives way while
    // that window uses the letter for a field (Alt+Z reaches the entry form's CQ zone there, and
    // opens the zone overview from every other window).
    const QString windowLetters = active ? active->altLetters.toUpper() : QString();
    // The shortcut is recomputed from the command's key every time, so a key cleared for one
    // window comes back when another window becomes active.
    for (const RegisteredCommand& c : m_commands) {
        c.action->setEnabled(!c.command.enabled || c.command.enabled(*this));
        const QChar letter = AltKeyLetter(c.command.key);
        c.action->setShortcut(!letter.isNull() && windowLetters.contains(letter) ? QKeySequence()
                                                                                 : c.command.key);
        if (c.command.checked)
            c.action->setChecked(c.command.checked(*this));
    }
    // The menu's own visible test decides when it has one; otherwise the menu shows while it holds
    // a visible action that is not a separator, which for view-filled menus depends on what
    // UpdateViewMenus last put in.
    for (const RegisteredMenu& m : m_registeredMenus) {
        bool visible = false;
        if (m.spec.visible) {
            visible = m.spec.visible(*this);
        } else {
            for (QAction* a : m.menu->actions())
                visible = visible || (!a->isSeparator() && a->isVisible());
        }
        m.menu->menuAction()->setVisible(visible);
    }
}

// Each view-filled menu is cleared and then refilled from the active template's view menus for the
// active view; with no active window, those menus stay empty.
void CMainFrame::UpdateViewMenus() {
    CChildFrame* frame = ActiveFrame();
    const CDocTemplate* active = ActiveTemplate();
    for (const RegisteredMenu& m : m_registeredMenus) {
        if (!m.fromViews)
            continue;
        m.menu->clear();
        if (!active)
            continue;
        for (const ViewMenu& viewMenu : active->viewMenus) {
            if (viewMenu.menu == m.spec.objectName)
                m.menu->addActions(viewMenu.actions(frame->View()));
        }
    }
    // The two-state buttons show the state of the view that became active.
    if (!active)
        return;
    // Only commands with a checked test set their button, so the buttons without one keep their
    // state.
    for (int i = 0; i < kLogbookButtonCount; ++i) {
        const ViewCommand& command = active->buttons[size_t(i)];
        if (command.checked)
            m_logbookActions[size_t(i)]->setChecked(command.checked(frame->View()));
    }
}

// Does nothing without an active window or when its template lacks the command. ActiveFrame is not
// null here, because a template was found through it.
void CMainFrame::RunViewCommand(int button) {
    const CDocTemplate* active = ActiveTemplate();
    if (active && active->buttons[size_t(button)])
        active->buttons[size_t(button)].run(ActiveFrame()->View(), *this);
}
