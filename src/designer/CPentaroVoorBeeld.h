#pragma once
#include <QPointer>
#include <QScrollArea>

class CPentaroDoc;

// The design window: the card drawn at its real size times the zoom (1 to 4), with its
// dimension lines, redrawn whenever the design or the card size changes.
class CPentaroVoorBeeld : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 4;

    explicit CPentaroVoorBeeld(CPentaroDoc* document, QWidget* parent = nullptr);
    CPentaroDoc* Document() const { return m_doc; }
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);
    // The drawing widget inside the scroll area.
    QWidget* Canvas() const { return widget(); }

Q_SIGNALS:
    void zoomChanged(int zoom);

private:
    void Redraw();
    QPointer<CPentaroDoc> m_doc;
    int m_zoom = 1;
};
