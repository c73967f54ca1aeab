// The main frame's window rules: which child frame a command makes or re-uses, the Window
// menu, and the stored window positions.
#include "app/ui/CMainFrame.h"
#include "common/ui/CChildFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <algorithm>

namespace {
const char kTemplateProperty[] = "dreloTemplate";
} // namespace

QList<CChildFrame*> CMainFrame::ChildFrames() const {
    QList<CChildFrame*> frames;
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        if (auto* frame = qobject_cast<CChildFrame*>(window))
            frames.append(frame);
    }
    return frames;
}

QList<CChildFrame*> CMainFrame::FramesOf(const QObject* document) const {
    QList<CChildFrame*> frames;
    if (!document)
        return frames;
    for (CChildFrame* frame : ChildFrames()) {
        if (frame->Document() == document)
            frames.append(frame);
    }
    return frames;
}

CChildFrame* CMainFrame::ActiveFrame() const {
    return qobject_cast<CChildFrame*>(m_mdi->activeSubWindow());
}

QObject* CMainFrame::ActiveDocument() const {
    CChildFrame* frame = ActiveFrame();
    return frame ? frame->Document() : nullptr;
}

CChildFrame* CMainFrame::CreateChildFrame(int kind, QObject* document) {
    const CDocTemplate* tmpl = m_registry.Find(kind);
    if (!tmpl || !document)
        return nullptr;
    QWidget* view = tmpl->createView(document, *this);
    if (!view)
        return nullptr;
    if (!document->parent())
        document->setParent(this);
    if (!document->property(kTemplateProperty).isValid())
        document->setProperty(kTemplateProperty, kind);

    auto* frame = new CChildFrame(kind, document, view);
    const WindowKind info = m_registry.Info(kind);
    frame->setObjectName(QLatin1String(info.frame));
    frame->setWindowIcon(view->windowIcon().cacheKey() != qApp->windowIcon().cacheKey() ? view->windowIcon()
                                                                                        : windowIcon());
    frame->setWindowTitle(!view->windowTitle().isEmpty() ? view->windowTitle()
                                                         : document->property("title").toString());
    m_mdi->addSubWindow(frame);
    frame->resize(DefaultSize(frame));
    connect(frame, &QObject::destroyed, this, [this, document = QPointer<QObject>(document)](QObject* dying) {
        // The document goes with its last frame.
        if (!document)
            return;
        for (QMdiSubWindow* window : m_mdi->subWindowList()) {
            if (window != dying && qobject_cast<CChildFrame*>(window) &&
                static_cast<CChildFrame*>(window)->Document() == document)
                return;
        }
        document->deleteLater();
    });
    // The main title follows the active window's state, after the MDI area's own change.
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateTitle, Qt::QueuedConnection);
    frame->show();
    FitInWorkArea(frame);
    if (tmpl->initialUpdate)
        tmpl->initialUpdate(view, *this);
    m_mdi->setActiveSubWindow(frame);
    return frame;
}

CChildFrame* CMainFrame::OpenOrActivateView(int kind) {
    QObject* document = ActiveDocument();
    for (CChildFrame* frame : FramesOf(document)) {
        if (frame->Kind() == kind) {
            frame->RestoreAndActivate();
            return frame;
        }
    }
    return CreateChildFrame(kind, document);
}

CChildFrame* CMainFrame::OpenNewView(int kind) {
    return CreateChildFrame(kind, ActiveDocument());
}

CChildFrame* CMainFrame::ShowToolWindow(int kind, const QString& path) {
    const CDocTemplate* tmpl = m_registry.Find(kind);
    if (!tmpl)
        return nullptr;
    for (CChildFrame* frame : ChildFrames()) {
        QObject* document = frame->Document();
        if (document && document->property(kTemplateProperty).toInt() == kind) {
            CChildFrame* first = FramesOf(document).constFirst();
            first->RestoreAndActivate();
            return first;
        }
    }
    QObject* document = tmpl->openDocument ? tmpl->openDocument(path) : new QObject;
    if (!document)
        return nullptr;
    CChildFrame* frame = CreateChildFrame(kind, document);
    if (!frame && !document->parent())
        delete document;
    return frame;
}

// --- Placing the child windows in the work area ---

QRect CMainFrame::WorkArea() const {
    return m_mdi->viewport()->rect();
}

QSize CMainFrame::DefaultSize(CChildFrame* frame) const {
    const WindowKind info = m_registry.Info(frame->Kind());
    if (info.width > 0)
        return {info.width, info.height};
    return frame->sizeHint();
}

void CMainFrame::FitInWorkArea(CChildFrame* frame) {
    const QRect area = WorkArea();
    if (!isVisible() || area.isEmpty() || frame->isMaximized() || frame->isMinimized())
        return;
    QRect rect = frame->geometry();
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    frame->setGeometry(rect);
}

QList<CChildFrame*> CMainFrame::ArrangedFrames(QMdiArea::WindowOrder order) const {
    QList<CChildFrame*> frames;
    for (QMdiSubWindow* window : m_mdi->subWindowList(order)) {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (!frame || frame->isMinimized() || frame->isHidden())
            continue;
        if (frame->isMaximized())
            frame->showNormal();
        frames.append(frame);
    }
    return frames;
}

void CMainFrame::Cascade() {
    // Each window at its default size, one title bar lower and further right than the one
    // behind it, cut where the work area ends; the active window comes last, on top.
    const QList<CChildFrame*> frames = ArrangedFrames(QMdiArea::StackingOrder);
    const QRect area = WorkArea();
    if (frames.isEmpty() || area.isEmpty())
        return;
    const int step = frames.constFirst()->Decoration().height();
    int offset = 0;
    for (CChildFrame* frame : frames) {
        const QSize size = DefaultSize(frame);
        if (offset > 0 && (offset + std::min(size.width(), 200) > area.width() ||
                           offset + std::min(size.height(), 120) > area.height()))
            offset = 0; // back to the corner before a window would be squeezed to nothing
        QRect rect(area.topLeft() + QPoint(offset, offset), size);
        rect.setWidth(std::min(rect.width(), area.right() + 1 - rect.left()));
        rect.setHeight(std::min(rect.height(), area.bottom() + 1 - rect.top()));
        frame->setGeometry(rect);
        frame->raise();
        offset += step;
    }
}

void CMainFrame::Tile() {
    // A grid of equal cells over the work area. Of the grids with enough cells, the one in which
    // most windows get their whole view (no scrolling) wins; among equals the squarest one.
    const QList<CChildFrame*> frames = ArrangedFrames(QMdiArea::CreationOrder);
    const QRect area = WorkArea();
    const int count = int(frames.size());
    if (count == 0 || area.isEmpty())
        return;
    int bestColumns = 1;
    int bestFits = -1;
    int bestShape = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const QSize cell(area.width() / columns, area.height() / rows);
        int fits = 0;
        for (CChildFrame* frame : frames) {
            const QSize needed = frame->View()->minimumSizeHint() + frame->Decoration();
            fits += needed.width() <= cell.width() && needed.height() <= cell.height();
        }
        const int shape = -std::abs(columns - rows);
        if (fits > bestFits || (fits == bestFits && shape > bestShape)) {
            bestColumns = columns;
            bestFits = fits;
            bestShape = shape;
        }
    }
    const int rows = (count + bestColumns - 1) / bestColumns;
    for (int i = 0; i < count; ++i) {
        const int row = i / bestColumns;
        // The last row's windows share its whole width.
        const int inRow = row == rows - 1 ? count - row * bestColumns : bestColumns;
        const int column = i % bestColumns;
        const int left = area.left() + area.width() * column / inRow;
        const int right = area.left() + area.width() * (column + 1) / inRow;
        const int top = area.top() + area.height() * row / rows;
        const int bottom = area.top() + area.height() * (row + 1) / rows;
        frames[i]->setGeometry(left, top, right - left, bottom - top);
    }
}

QObject* CMainFrame::ToolDocument(int kind) const {
    for (CChildFrame* frame : ChildFrames()) {
        QObject* document = frame->Document();
        if (document && document->property(kTemplateProperty).toInt() == kind &&
            document->property(kTemplateProperty).isValid())
            return document;
    }
    return nullptr;
}

// --- Window menu ---

void CMainFrame::ArrangeIcons() {
    // Minimised frames in a row along the bottom of the area, as icons are arranged.
    int x = 0;
    for (CChildFrame* frame : ChildFrames()) {
        if (!frame->isMinimized())
            continue;
        const QSize size = frame->size();
        frame->move(x, m_mdi->viewport()->height() - size.height());
        x += size.width();
    }
}

void CMainFrame::UpdateWindowMenu() {
    m_windowMenu->clear();
    CChildFrame* active = ActiveFrame();
    QAction* a = m_windowMenu->addAction(QStringLiteral("&New Window"), this, [this] {
        if (CChildFrame* frame = ActiveFrame())
            OpenNewView(frame->Kind());
    });
    a->setObjectName(QStringLiteral("actionNewWindow"));
    a->setEnabled(active != nullptr);
    m_windowMenu->addAction(QStringLiteral("&Cascade"), this, &CMainFrame::Cascade)
        ->setObjectName(QStringLiteral("actionCascade"));
    m_windowMenu->addAction(QStringLiteral("&Tile"), this, &CMainFrame::Tile)
        ->setObjectName(QStringLiteral("actionTile"));
    m_windowMenu->addAction(QStringLiteral("&Arrange Icons"), this, &CMainFrame::ArrangeIcons)
        ->setObjectName(QStringLiteral("actionArrangeIcons"));
    m_windowMenu->addSeparator();
    m_windowMenu->addAction(QStringLiteral("Save Window Positions"), this, &CMainFrame::SaveWindowPositions)
        ->setObjectName(QStringLiteral("actionSaveWindowPositions"));
    m_windowMenu->addAction(QStringLiteral("Load Window Positions"), this, &CMainFrame::LoadWindowPositions)
        ->setObjectName(QStringLiteral("actionLoadWindowPositions"));
    const QList<CChildFrame*> frames = ChildFrames();
    if (!frames.isEmpty())
        m_windowMenu->addSeparator();
    int number = 1;
    for (CChildFrame* frame : frames) {
        QAction* item =
            m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(frame->windowTitle()), this,
                                    [this, frame = QPointer<CChildFrame>(frame)] {
                                        if (frame)
                                            frame->RestoreAndActivate();
                                    });
        item->setCheckable(true);
        item->setChecked(frame == active);
    }
}

// --- Window positions ---

void CMainFrame::SaveWindowPositions() {
    QSettings settings;
    settings.beginGroup(WindowPlacement::Group());
    for (CChildFrame* frame : ChildFrames()) {
        if (const char* key = m_registry.Info(frame->Kind()).positionKey)
            settings.setValue(QLatin1String(key), frame->Placement().ToText());
    }
    settings.endGroup();
}

void CMainFrame::LoadWindowPositions() {
    QSettings settings;
    settings.beginGroup(WindowPlacement::Group());
    for (CChildFrame* frame : ChildFrames()) {
        const char* key = m_registry.Info(frame->Kind()).positionKey;
        if (!key)
            continue;
        if (const auto placement = WindowPlacement::Parse(settings.value(QLatin1String(key)).toString()))
            frame->ApplyPlacement(*placement);
    }
    settings.endGroup();
}
