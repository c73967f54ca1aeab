/*
 * Shows a document's card inside a scroll area through a private canvas widget that paints with
 * CardDrawing and sizes itself to the drawing's extent at the current zoom. Document signals and
 * zoom changes all go through Redraw. Redraw resizes the canvas before it schedules a repaint, so
 * the scroll bars follow the drawing's size.
 */
#include "designer/CPentaroVoorBeeld.h"
#include "designer/CPentaroDoc.h"
#include "designer/CardDrawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

class CardCanvas : public QWidget {
public:
    CardCanvas(CPentaroVoorBeeld* view, QWidget* parent) : QWidget(parent), m_view(view) {
        setObjectName(QStringLiteral("cardCanvas"));
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

    // When there is no document, this gives a zero-sized card with no objects, so the canvas still
    // sizes and paints.
    CardDrawing::Card Card() const {
        const CPentaroDoc* doc = m_view->Document();
        if (!doc)
            return {};
        return {doc->CardWidth(), doc->CardHeight(), &doc->Objects()};
    }

    void Resize() { resize(CardDrawing::Extent(Card(), *this, m_view->Zoom())); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        CardDrawing::Paint(painter, *this, Card(), m_view->Zoom());
    }

private:
    CPentaroVoorBeeld* m_view;
};

} // namespace

CPentaroVoorBeeld::CPentaroVoorBeeld(CPentaroDoc* document, QWidget* parent)
    : QScrollArea(parent), m_doc(document) {
    setObjectName(QStringLiteral("pentaroVoorBeeld"));
    setBackgroundRole(QPalette::Base);
    setWidget(new CardCanvas(this, this));
    // The canvas keeps the size Redraw gives it. A resizable widget would be stretched to the
    // viewport instead.
    setWidgetResizable(false);
    connect(m_doc, &CPentaroDoc::objectsChanged, this, &CPentaroVoorBeeld::Redraw);
    connect(m_doc, &CPentaroDoc::cardSizeChanged, this, &CPentaroVoorBeeld::Redraw);
    Redraw();
}

void CPentaroVoorBeeld::SetZoom(int zoom) {
    // Out-of-range values are clamped first, so 7 becomes 4. An unchanged value redraws nothing
    // and emits nothing.
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    Redraw();
    Q_EMIT zoomChanged(zoom);
}

void CPentaroVoorBeeld::Redraw() {
    static_cast<CardCanvas*>(widget())->Resize();
    widget()->update();
}
