#include "common/ui/CChildFrame.h"

#include <QMdiArea>
#include <QScrollArea>
#include <QStyle>

namespace {

// Asks for the view's own size, where a plain scroll area would cap it.
class ViewScroller : public QScrollArea {
public:
    explicit ViewScroller(QWidget* view) {
        setObjectName(QStringLiteral("ViewScroller"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(view);
    }
    QSize sizeHint() const override {
        return widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint())
                        : QScrollArea::sizeHint();
    }
};

} // namespace

CChildFrame::CChildFrame(int kind, QObject* document, QWidget* view)
    : m_kind(kind), m_document(document), m_view(view) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(new ViewScroller(view));
}

QSize CChildFrame::Decoration() const {
    // Known once the frame has been laid out; before that, the style's title bar and borders.
    if (widget() && isVisible() && !isMinimized())
        return size() - widget()->size();
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    return {2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border};
}

void CChildFrame::RememberNormalGeometry() {
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        m_normal = geometry();
}

void CChildFrame::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    RememberNormalGeometry();
}

void CChildFrame::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    RememberNormalGeometry();
}

WindowPlacement CChildFrame::Placement() const {
    WindowPlacement p;
    p.showState = isMinimized()   ? WindowPlacement::kShowMinimized
                  : isMaximized() ? WindowPlacement::kShowMaximized
                                  : WindowPlacement::kShowNormal;
    const QRect normal = m_normal.isValid() ? m_normal : geometry();
    p.left = normal.left();
    p.top = normal.top();
    p.right = normal.left() + normal.width();
    p.bottom = normal.top() + normal.height();
    return p;
}

void CChildFrame::ApplyPlacement(const WindowPlacement& placement) {
    const QRect normal(placement.left, placement.top, placement.right - placement.left,
                       placement.bottom - placement.top);
    if (isMinimized() || isMaximized())
        showNormal();
    setGeometry(normal);
    m_normal = normal;
    if (placement.IsMinimized())
        showMinimized();
    else if (placement.IsMaximized())
        showMaximized();
}

void CChildFrame::RestoreAndActivate() {
    if (isMinimized())
        showNormal();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    if (widget())
        widget()->update();
}
