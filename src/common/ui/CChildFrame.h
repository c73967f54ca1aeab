#pragma once
#include "common/ui/WindowPlacement.h"

#include <QMdiSubWindow>
#include <QPointer>

// The frame of one child window: a view of one document, of one window kind. It remembers its
// normal rectangle so that its placement can be stored while it is minimised or maximised.
// The view sits in a scroll area: a frame made smaller than its view (tiled among many) scrolls
// the view instead of reaching out of the work area.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(int kind, QObject* document, QWidget* view);

    int Kind() const { return m_kind; }
    QObject* Document() const { return m_document; }
    QWidget* View() const { return m_view; }
    // The room the frame needs around its view: title bar and borders.
    QSize Decoration() const;

    WindowPlacement Placement() const;
    void ApplyPlacement(const WindowPlacement& placement);
    // Restores a minimised frame, activates it and repaints its view.
    void RestoreAndActivate();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RememberNormalGeometry();
    int m_kind;
    QPointer<QObject> m_document;
    QPointer<QWidget> m_view;
    QRect m_normal;
};
