#include "app/ui/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QIcon Icon(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

// The text field a widget is, or holds as its editor (an editable list).
QWidget* TextFieldOf(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget))
        return widget;
    return nullptr;
}

struct FieldState {
    bool selection = false;
    bool editable = false;
};

FieldState StateOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return {line->hasSelectedText() && line->echoMode() == QLineEdit::Normal, !line->isReadOnly()};
    if (auto* text = qobject_cast<QTextEdit*>(field))
        return {text->textCursor().hasSelection(), !text->isReadOnly()};
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return {plain->textCursor().hasSelection(), !plain->isReadOnly()};
    return {};
}

template <class Edit> void OnField(QWidget* field, Edit edit) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        edit(line);
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        edit(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        edit(plain);
}

} // namespace

EditCommands::EditCommands(QWidget* frame) : QObject(frame) {
    m_cut = new QAction(Icon("cut"), QStringLiteral("Cu&t"), frame);
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy = new QAction(Icon("copy"), QStringLiteral("&Copy"), frame);
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste = new QAction(Icon("paste"), QStringLiteral("&Paste"), frame);
    m_paste->setShortcut(QKeySequence::Paste);
    for (QAction* a : {m_cut, m_copy, m_paste}) {
        const QString name = a->text().remove(QLatin1Char('&'));
        a->setObjectName(QStringLiteral("action") + name);
        a->setToolTip(name);
    }
    connect(m_cut, &QAction::triggered, this, [this] { OnField(m_field, [](auto* f) { f->cut(); }); });
    connect(m_copy, &QAction::triggered, this, [this] { OnField(m_field, [](auto* f) { f->copy(); }); });
    connect(m_paste, &QAction::triggered, this, [this] { OnField(m_field, [](auto* f) { f->paste(); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    FocusChanged(QApplication::focusWidget());
}

void EditCommands::FocusChanged(QWidget* now) {
    // The menu bar and its menus hold the keys only until they close; the field stays the one
    // the commands act on. So does a moment without any focus (another program active).
    if (!now || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now)) {
        Update();
        return;
    }
    if (m_focus)
        m_focus->removeEventFilter(this);
    m_focus = TextFieldOf(now) ? now : nullptr;
    if (m_focus)
        m_focus->installEventFilter(this);
    Follow(TextFieldOf(now));
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_focus && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
        // Alt+letter gives the menu bar the keys for a moment. The field takes that as a menu
        // opened with the mouse: it keeps its selection for Cut and Copy, and is not left.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &popup);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void EditCommands::Follow(QWidget* field) {
    if (field != m_field) {
        disconnect(m_selection);
        m_field = field;
        if (auto* line = qobject_cast<QLineEdit*>(field))
            m_selection = connect(line, &QLineEdit::selectionChanged, this, &EditCommands::Update);
        else if (auto* text = qobject_cast<QTextEdit*>(field))
            m_selection = connect(text, &QTextEdit::selectionChanged, this, &EditCommands::Update);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            m_selection = connect(plain, &QPlainTextEdit::selectionChanged, this, &EditCommands::Update);
    }
    Update();
}

void EditCommands::Update() {
    const FieldState state = StateOf(m_field);
    m_cut->setEnabled(state.selection && state.editable);
    m_copy->setEnabled(state.selection);
    m_paste->setEnabled(state.editable);
}
