#pragma once
#include <QMdiSubWindow>
#include <QPointer>

class CPentaroDoc;

// The frame around one of a design's two windows. Closing it asks the main frame first, which
// offers to save a modified design when this is its last window.
class CPentaroChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    enum Kind { Edit, Design };
    CPentaroChildFrame(Kind kind, CPentaroDoc* document, QWidget* view);

    Kind ViewKind() const { return m_kind; }
    CPentaroDoc* Document() const { return m_doc; }
    void UpdateTitle();

Q_SIGNALS:
    // Asks whether the frame may close; the handler clears *allowed to keep it open.
    void closeRequested(CPentaroChildFrame* frame, bool* allowed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Kind m_kind;
    QPointer<CPentaroDoc> m_doc;
};
