// The main frame's window rules: which child frame a command makes or re-uses, the Window
// menu, and the stored window positions.
#include "app/ui/CMainFrame.h"
#include "common/ui/CChildFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>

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
    if (info.width > 0)
        frame->resize(info.width, info.height);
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
    frame->show();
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
    m_windowMenu->addAction(QStringLiteral("&Cascade"), m_mdi, &QMdiArea::cascadeSubWindows)
        ->setObjectName(QStringLiteral("actionCascade"));
    m_windowMenu->addAction(QStringLiteral("&Tile"), m_mdi, &QMdiArea::tileSubWindows)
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
