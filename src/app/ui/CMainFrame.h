#pragma once
#include <QMainWindow>

class QMdiArea;

// The logbook program's main window: an MDI area with the menus, bars and status bar.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    QMdiArea* MdiArea() const { return m_mdi; }

private:
    QMdiArea* m_mdi;
};
