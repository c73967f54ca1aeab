#pragma once
#include "common/ui/MainFrameHost.h"
#include "common/ui/WindowKinds.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QAction;

// A command of the main frame's bars that the active view carries out: bound with a typed
// member pointer, so a renamed or missing handler fails to compile.
struct ViewCommand {
    std::function<void(QWidget* view, MainFrameHost& host)> run;
    // For two-state buttons: the view's state, shown when the view becomes active.
    std::function<bool(QWidget* view)> checked;

    explicit operator bool() const { return static_cast<bool>(run); }
};

// Binds a bar button to a member function of the view class (and, for a two-state button, to
// its state). Views of another class do nothing.
template <class View> ViewCommand BindView(void (View::*handler)(), bool (View::*state)() const = nullptr) {
    ViewCommand command;
    command.run = [handler](QWidget* view, MainFrameHost&) {
        if (auto* v = qobject_cast<View*>(view))
            (v->*handler)();
    };
    if (state) {
        command.checked = [state](QWidget* view) {
            auto* v = qobject_cast<View*>(view);
            return v && (v->*state)();
        };
    }
    return command;
}

// A top-level menu filled with the active view's own actions while a view of the kind is active
// (the entry form's "&Qso" menu); hidden while another view is.
struct ViewMenu {
    QString menu; // object name of a FrameMenu
    std::function<QList<QAction*>(QWidget* view)> actions;
};

// One window kind as the main frame makes it.
struct CDocTemplate {
    WindowKind info;
    // Makes the view for a document; the frame around it is the main frame's.
    std::function<QWidget*(QObject* document, MainFrameHost& host)> createView;
    // Opens the document at path (or a new one for an empty path); nullptr after the reason
    // was shown. Empty for the kinds that show an open logbook or need no document of their own.
    std::function<QObject*(const QString& path)> openDocument;
    // Runs once the frame around a new view is shown: the view's first update. Connect the
    // view's signals to the frame here.
    std::function<void(QWidget* view, MainFrameHost& host)> initialUpdate;
    // Runs for every open view of the kind after the setup sheet's settings were applied and
    // stored; empty for kinds that read nothing of them while open.
    std::function<void(QWidget* view, MainFrameHost& host)> settingsApplied;
    // The bar buttons (and File, Print) that views of the kind answer.
    std::array<ViewCommand, MainFrameHost::kViewButtonCount> buttons{};
    std::vector<ViewMenu> viewMenus;
    // Every Alt letter the kind's windows use, in any state (labels with a field, buttons, group
    // boxes, Alt+letter keys of their commands). The menu bar keeps clear of them; a test holds
    // this list to the windows themselves.
    QString altLetters;

    // A kind whose window is not built yet has no view maker: the frame offers nothing for it.
    bool IsAvailable() const { return static_cast<bool>(createView); }
};

// A menu of the main frame made for registered commands: a top-level menu between View and
// Utility (parent empty), or a sub-menu of another menu.
struct FrameMenu {
    QString objectName; // e.g. "menuLabels"
    QString title;      // e.g. "&Labels"
    QString parent;     // object name of the menu it is in; empty for the menu bar
    int order = 0;      // place among the parent's items (see FrameCommand::order)
    // Shown only while this holds; empty: shown while it has a visible item.
    std::function<bool(MainFrameHost&)> visible;
};

// A command of the main frame that belongs to no view: a document command, a tool window, a
// station command. Its QAction is made by the frame, named objectName.
struct FrameCommand {
    QString menu; // object name of the menu: "menuFile", "menuUtility" or a FrameMenu
    // Items of a menu are sorted by order and a separator stands between the hundreds. The
    // frame's own items: File New 100, Open 101, Setup 200, Print 300, Print Setup 301, Exit
    // 900; Utility tool windows 100-199, Backup, Manage Dxcc pfx and Grid Locator 300-302.
    int order = 0;
    QString text;
    QString objectName;
    QKeySequence key;
    std::function<void(MainFrameHost&)> run;
    std::function<bool(MainFrameHost&)> enabled; // empty: always
    std::function<bool(MainFrameHost&)> checked; // empty: not a two-state command
};

// Rules for FrameCommand::enabled and FrameMenu::visible.
bool LogbookActive(MainFrameHost& host);

// The window kinds of the program with the menus and commands they bring. Each subsystem's
// window folder fills it in its Register...Windows function; the main frame is built from it.
class WindowKindRegistry {
public:
    // The template of a kind, made on first use with the kind's frame data.
    CDocTemplate& operator[](int kind);
    // The template of a kind that has a view maker, else nullptr.
    const CDocTemplate* Find(int kind) const;
    // The frame data of a kind, registered or not.
    WindowKind Info(int kind) const;
    // Every kind with a view maker, in number order.
    QList<int> Kinds() const;
    // The Alt letters of every kind with a view maker and of the commands' Alt+letter keys, in
    // capitals: the letters the menu bar must not take.
    QString AltLettersInUse() const;

    void AddMenu(FrameMenu menu);
    void AddCommand(FrameCommand command);
    const std::vector<FrameMenu>& Menus() const { return m_menus; }
    const std::vector<FrameCommand>& Commands() const { return m_commands; }

private:
    std::map<int, CDocTemplate> m_kinds;
    std::vector<FrameMenu> m_menus;
    std::vector<FrameCommand> m_commands;
};
