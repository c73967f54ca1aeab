#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Edit, Cut, Copy and Paste of the main frame. They act on the text field the operator is
// typing in, and their states follow that field: Cut and Copy while it has a selection, Cut and
// Paste while it can be edited. A menu or the menu bar taking the keys for a moment (Alt+letter)
// leaves the field in charge, with its selection, as a menu opened with the mouse does.
class EditCommands : public QObject {
    Q_OBJECT
public:
    explicit EditCommands(QWidget* frame);

    QAction* Cut() const { return m_cut; }
    QAction* Copy() const { return m_copy; }
    QAction* Paste() const { return m_paste; }
    // The field the commands act on, or nullptr.
    QWidget* Field() const { return m_field; }
    // Sets the three states from the field (also when a menu is about to show).
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusChanged(QWidget* now);
    void Follow(QWidget* field);

    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QPointer<QWidget> m_field;
    QPointer<QWidget> m_focus; // the widget that has the field's focus (an editable list)
    QMetaObject::Connection m_selection;
};
