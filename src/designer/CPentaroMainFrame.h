#pragma once
#include "designer/PentaroRecentFiles.h"

#include <QActionGroup>
#include <QList>
#include <QMainWindow>
#include <QPrinter>
#include <memory>

class CPentaroChildFrame;
class CPentaroDoc;
class CPentaroView;
class CPentaroVoorBeeld;
class QMdiArea;
class QMenu;

// Pentaro's main window: several designs open at once, each with its edit window and, on
// request, its design window.
class CPentaroMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CPentaroMainFrame(QWidget* parent = nullptr);
    ~CPentaroMainFrame() override;

    // Opens the design named on the command line, or else a new untitled design.
    void Start(const QStringList& arguments);

    // The file commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileClose();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnPrintSetup();
    // The Pentaro menu.
    void OnDesignScreen();
    void OnEditScreen();
    void OnRemoveAllText();
    void OnZoom(int zoom);
    // The Help menu.
    void OnAbout();
    void OnExample();

    // Creates path as an empty design and opens it; false after the reason was shown.
    CPentaroDoc* CreateEmptyDesign(const QString& path);
    // Activates the design when it is open already; nullptr after the reason was shown.
    CPentaroDoc* OpenDesign(const QString& path);
    CPentaroDoc* NewUntitled();
    bool SaveDocument(CPentaroDoc* doc, bool askName);

    QList<CPentaroDoc*> Documents() const { return m_docs; }
    CPentaroDoc* ActiveDocument() const;
    CPentaroView* EditWindow(const CPentaroDoc* doc) const;
    CPentaroVoorBeeld* DesignWindow(const CPentaroDoc* doc) const;
    QMdiArea* MdiArea() const { return m_mdi; }
    const PentaroRecentFiles& RecentFiles() const { return m_recent; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    CPentaroDoc* AddDocument(CPentaroDoc* doc);
    CPentaroChildFrame* FrameOf(const CPentaroDoc* doc, int kind) const;
    CPentaroChildFrame* ShowWindow(CPentaroDoc* doc, int kind);
    void OnFrameCloseRequested(CPentaroChildFrame* frame, bool* allowed);
    void OnFrameDestroyed(CPentaroDoc* doc);
    // Offers to save a modified design; false when the operator cancels.
    bool SaveModified(CPentaroDoc* doc);
    void RememberRecent(const QString& path);
    void UpdateRecentMenu();
    void UpdateCommands();
    QString AskDesignFile(const QString& title, bool forSaving, const QString& start);

    QMdiArea* m_mdi;
    QList<CPentaroDoc*> m_docs;
    int m_untitledCount = 0;
    PentaroRecentFiles m_recent;
    QList<QAction*> m_recentActions;
    QAction* m_recentSeparator = nullptr;
    QActionGroup* m_zoomGroup = nullptr;
    QList<QAction*> m_documentActions;
    std::unique_ptr<QPrinter> m_printer;
    bool m_closingAll = false;
};
