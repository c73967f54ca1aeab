#include "designer/CPentaroMainFrame.h"
#include "designer/CPentaroAboutDlg.h"
#include "designer/CPentaroChildFrame.h"
#include "designer/CPentaroDoc.h"
#include "designer/CPentaroView.h"
#include "designer/CPentaroVoorBeeld.h"
#include "designer/PentaroMessages.h"
#include "qsldesign/QslDesignFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QSettings>
#include <QStatusBar>

namespace {

QAction* AddAction(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

CPentaroMainFrame::CPentaroMainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("pentaroMainFrame"));
    setWindowTitle(QStringLiteral("Pentaro"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CPentaroMainFrame::UpdateCommands);
    CreateActions();
    QSettings settings;
    m_recent.Load(settings);
    UpdateRecentMenu();
    UpdateCommands();
    statusBar()->showMessage(tr("Ready"));
    resize(1100, 720);
}

CPentaroMainFrame::~CPentaroMainFrame() {
    // The windows close while the frame is taken down: nothing may call back into it.
    m_mdi->disconnect(this);
    for (QMdiSubWindow* window : m_mdi->subWindowList())
        window->disconnect(this);
    for (CPentaroDoc* doc : m_docs)
        doc->disconnect(this);
}

void CPentaroMainFrame::CreateActions() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(AddAction(file, "actionNew", tr("&New..."), QKeySequence::New), &QAction::triggered, this,
            &CPentaroMainFrame::OnFileNew);
    connect(AddAction(file, "actionOpen", tr("&Open..."), QKeySequence::Open), &QAction::triggered, this,
            &CPentaroMainFrame::OnFileOpen);
    QAction* close = AddAction(file, "actionClose", tr("&Close"));
    connect(close, &QAction::triggered, this, &CPentaroMainFrame::OnFileClose);
    QAction* save = AddAction(file, "actionSave", tr("&Save"), QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CPentaroMainFrame::OnFileSave);
    QAction* saveAs = AddAction(file, "actionSaveAs", tr("Save &As..."));
    connect(saveAs, &QAction::triggered, this, &CPentaroMainFrame::OnFileSaveAs);
    file->addSeparator();
    connect(AddAction(file, "actionPrintSetup", tr("P&rint Setup...")), &QAction::triggered, this,
            &CPentaroMainFrame::OnPrintSetup);
    m_recentSeparator = file->addSeparator();
    for (int i = 0; i < PentaroRecentFiles::kSize; ++i) {
        QAction* recent = AddAction(file, "", QString());
        recent->setObjectName(QStringLiteral("actionRecent%1").arg(i + 1));
        connect(recent, &QAction::triggered, this, [this, i] {
            if (i < m_recent.Files().size())
                OpenDesign(m_recent.Files().at(i));
        });
        m_recentActions << recent;
    }
    file->addSeparator();
    connect(AddAction(file, "actionExit", tr("E&xit")), &QAction::triggered, this, &QWidget::close);

    QMenu* pentaro = menuBar()->addMenu(tr("&Pentaro"));
    QAction* design = AddAction(pentaro, "actionDesignScreen", tr("&Design screen"));
    connect(design, &QAction::triggered, this, &CPentaroMainFrame::OnDesignScreen);
    QAction* edit = AddAction(pentaro, "actionEditScreen", tr("&Edit screen"));
    connect(edit, &QAction::triggered, this, &CPentaroMainFrame::OnEditScreen);
    pentaro->addSeparator();
    QAction* removeAll = AddAction(pentaro, "actionRemoveAllText", tr("&Remove all text"));
    connect(removeAll, &QAction::triggered, this, &CPentaroMainFrame::OnRemoveAllText);
    pentaro->addSeparator();
    m_zoomGroup = new QActionGroup(this);
    for (int zoom = CPentaroVoorBeeld::kMinZoom; zoom <= CPentaroVoorBeeld::kMaxZoom; ++zoom) {
        QAction* action = AddAction(pentaro, "", QStringLiteral("&%1 %").arg(zoom * 100));
        action->setObjectName(QStringLiteral("actionZoom%1").arg(zoom * 100));
        action->setCheckable(true);
        action->setChecked(zoom == 1);
        m_zoomGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, zoom] { OnZoom(zoom); });
    }

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    connect(AddAction(window, "actionCascade", tr("&Cascade")), &QAction::triggered, m_mdi,
            &QMdiArea::cascadeSubWindows);
    connect(AddAction(window, "actionTile", tr("&Tile")), &QAction::triggered, m_mdi,
            &QMdiArea::tileSubWindows);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    connect(AddAction(help, "actionAbout", tr("&About Pentaro...")), &QAction::triggered, this,
            &CPentaroMainFrame::OnAbout);
    QAction* example = AddAction(help, "actionExample", tr("&Example"));
    connect(example, &QAction::triggered, this, &CPentaroMainFrame::OnExample);

    m_documentActions = {close, save, saveAs, design, edit, removeAll, example};
}

void CPentaroMainFrame::Start(const QStringList& arguments) {
    if (!arguments.isEmpty() && OpenDesign(arguments.first()))
        return;
    NewUntitled();
}

CPentaroDoc* CPentaroMainFrame::AddDocument(CPentaroDoc* doc) {
    m_docs << doc;
    connect(doc, &CPentaroDoc::modifiedChanged, this, &CPentaroMainFrame::UpdateCommands);
    return doc;
}

CPentaroDoc* CPentaroMainFrame::NewUntitled() {
    auto* doc = new CPentaroDoc(this);
    doc->SetUntitledNumber(++m_untitledCount);
    AddDocument(doc);
    ShowWindow(doc, CPentaroChildFrame::Edit);
    return doc;
}

CPentaroDoc* CPentaroMainFrame::OpenDesign(const QString& path) {
    const QString absolute = Absolute(path);
    for (CPentaroDoc* doc : m_docs) {
        if (doc->Path() == absolute) {
            ShowWindow(doc, CPentaroChildFrame::Edit);
            return doc;
        }
    }
    auto* doc = new CPentaroDoc(this);
    QString error;
    if (!doc->Open(absolute, &error)) {
        delete doc;
        if (m_recent.Files().contains(absolute)) {
            m_recent.Remove(absolute);
            QSettings settings;
            m_recent.Save(settings);
            UpdateRecentMenu();
        }
        PentaroMessages::Warn(
            this, tr("Could not open the design %1:\n%2").arg(QDir::toNativeSeparators(absolute), error));
        return nullptr;
    }
    AddDocument(doc);
    ShowWindow(doc, CPentaroChildFrame::Edit);
    RememberRecent(absolute);
    return doc;
}

CPentaroDoc* CPentaroMainFrame::CreateEmptyDesign(const QString& path) {
    const QString absolute = Absolute(path);
    for (CPentaroDoc* doc : m_docs) {
        if (doc->Path() == absolute) {
            PentaroMessages::Warn(
                this, tr("The design %1 is open. Close it before making a new design in its place.")
                          .arg(QDir::toNativeSeparators(absolute)));
            return nullptr;
        }
    }
    QString error;
    if (!QslDesignFile::Write(absolute, {}, &error)) {
        PentaroMessages::Warn(
            this,
            tr("Could not create the design file %1:\n%2").arg(QDir::toNativeSeparators(absolute), error));
        return nullptr;
    }
    return OpenDesign(absolute);
}

QString CPentaroMainFrame::AskDesignFile(const QString& title, bool forSaving, const QString& start) {
    QFileDialog dialog(this, title, start);
    dialog.setObjectName(QStringLiteral("designFileDialog"));
    dialog.setDefaultSuffix(QStringLiteral("qsl"));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({tr("Pentaro Files (*.qsl)"), tr("All Files (*)")});
    } else if (title == tr("New Qsl Design")) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({tr("Pentaro design Files (*.qsl)"), tr("All Files (*)")});
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({tr("Pentaro Files (*.qsl)"), tr("All Files (*)")});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void CPentaroMainFrame::OnFileNew() {
    const QString path = AskDesignFile(tr("New Qsl Design"), false, QString());
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(Absolute(path));
    const QString question =
        QFileInfo::exists(path)
            ? tr("%1 already exists.\nDo you want to replace it with an empty design?").arg(shown)
            : tr("%1\nThis file does not exist.\nDo you want to create it?").arg(shown);
    if (PentaroMessages::AskYesNo(this, question))
        CreateEmptyDesign(path);
}

void CPentaroMainFrame::OnFileOpen() {
    const QString path = AskDesignFile(tr("Open"), false, QString());
    if (!path.isEmpty())
        OpenDesign(path);
}

bool CPentaroMainFrame::SaveDocument(CPentaroDoc* doc, bool askName) {
    if (!doc)
        return false;
    QString path = doc->Path();
    if (askName || path.isEmpty()) {
        const QString start = path.isEmpty() ? doc->Title() + QStringLiteral(".qsl") : path;
        path = AskDesignFile(tr("Save As"), true, start);
        if (path.isEmpty())
            return false;
    }
    QString error;
    if (!doc->Save(path, &error)) {
        PentaroMessages::Warn(
            this, tr("Could not save the design %1:\n%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    RememberRecent(doc->Path());
    return true;
}

bool CPentaroMainFrame::OnFileSave() {
    return SaveDocument(ActiveDocument(), false);
}

bool CPentaroMainFrame::OnFileSaveAs() {
    return SaveDocument(ActiveDocument(), true);
}

void CPentaroMainFrame::OnFileClose() {
    CPentaroDoc* doc = ActiveDocument();
    if (!doc || !SaveModified(doc))
        return;
    m_closingAll = true;
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        auto* frame = qobject_cast<CPentaroChildFrame*>(window);
        if (frame && frame->Document() == doc)
            frame->close();
    }
    m_closingAll = false;
}

void CPentaroMainFrame::OnPrintSetup() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.setObjectName(QStringLiteral("printSetupDialog"));
    dialog.exec();
}

bool CPentaroMainFrame::SaveModified(CPentaroDoc* doc) {
    if (!doc->IsModified())
        return true;
    switch (PentaroMessages::AskYesNoCancel(this, tr("Save changes to %1?").arg(doc->Title()))) {
    case QMessageBox::Yes:
        return SaveDocument(doc, false);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

CPentaroChildFrame* CPentaroMainFrame::FrameOf(const CPentaroDoc* doc, int kind) const {
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        auto* frame = qobject_cast<CPentaroChildFrame*>(window);
        if (frame && frame->Document() == doc && frame->ViewKind() == kind)
            return frame;
    }
    return nullptr;
}

CPentaroChildFrame* CPentaroMainFrame::ShowWindow(CPentaroDoc* doc, int kind) {
    CPentaroChildFrame* frame = FrameOf(doc, kind);
    if (!frame) {
        QWidget* view = nullptr;
        if (kind == CPentaroChildFrame::Edit) {
            view = new CPentaroView(doc);
        } else {
            auto* design = new CPentaroVoorBeeld(doc);
            connect(design, &CPentaroVoorBeeld::zoomChanged, this, &CPentaroMainFrame::UpdateCommands);
            view = design;
        }
        frame = new CPentaroChildFrame(CPentaroChildFrame::Kind(kind), doc, view);
        connect(frame, &CPentaroChildFrame::closeRequested, this, &CPentaroMainFrame::OnFrameCloseRequested);
        m_mdi->addSubWindow(frame);
        frame->resize(kind == CPentaroChildFrame::Edit ? QSize(660, 440) : QSize(620, 480));
        frame->show();
    } else if (frame->isMinimized()) {
        frame->showNormal();
    }
    m_mdi->setActiveSubWindow(frame);
    UpdateCommands();
    return frame;
}

void CPentaroMainFrame::OnFrameCloseRequested(CPentaroChildFrame* frame, bool* allowed) {
    CPentaroDoc* doc = frame->Document();
    if (!doc)
        return;
    const int otherKind =
        frame->ViewKind() == CPentaroChildFrame::Edit ? CPentaroChildFrame::Design : CPentaroChildFrame::Edit;
    if (FrameOf(doc, otherKind))
        return; // the design stays open in its other window
    if (!m_closingAll && !SaveModified(doc)) {
        *allowed = false;
        return;
    }
    // The design's last window closes: the design goes with it.
    m_docs.removeAll(doc);
    doc->deleteLater();
    QMetaObject::invokeMethod(this, &CPentaroMainFrame::UpdateCommands, Qt::QueuedConnection);
}

void CPentaroMainFrame::OnDesignScreen() {
    if (CPentaroDoc* doc = ActiveDocument())
        ShowWindow(doc, CPentaroChildFrame::Design);
}

void CPentaroMainFrame::OnEditScreen() {
    if (CPentaroDoc* doc = ActiveDocument())
        ShowWindow(doc, CPentaroChildFrame::Edit);
}

void CPentaroMainFrame::OnRemoveAllText() {
    CPentaroDoc* doc = ActiveDocument();
    if (doc && PentaroMessages::AskYesNo(this, tr("Are you sure ?")))
        doc->RemoveAll();
}

void CPentaroMainFrame::OnZoom(int zoom) {
    if (CPentaroVoorBeeld* design = DesignWindow(ActiveDocument()))
        design->SetZoom(zoom);
    UpdateCommands();
}

void CPentaroMainFrame::OnAbout() {
    CPentaroAboutDlg dialog(this);
    dialog.exec();
}

void CPentaroMainFrame::OnExample() {
    if (CPentaroDoc* doc = ActiveDocument())
        doc->LoadExample();
}

CPentaroDoc* CPentaroMainFrame::ActiveDocument() const {
    auto* frame = qobject_cast<CPentaroChildFrame*>(m_mdi->activeSubWindow());
    if (!frame) {
        // Without an active window (the program is in the background) the current one counts.
        frame = qobject_cast<CPentaroChildFrame*>(m_mdi->currentSubWindow());
    }
    return frame && m_docs.contains(frame->Document()) ? frame->Document() : nullptr;
}

CPentaroView* CPentaroMainFrame::EditWindow(const CPentaroDoc* doc) const {
    CPentaroChildFrame* frame = doc ? FrameOf(doc, CPentaroChildFrame::Edit) : nullptr;
    return frame ? qobject_cast<CPentaroView*>(frame->widget()) : nullptr;
}

CPentaroVoorBeeld* CPentaroMainFrame::DesignWindow(const CPentaroDoc* doc) const {
    CPentaroChildFrame* frame = doc ? FrameOf(doc, CPentaroChildFrame::Design) : nullptr;
    return frame ? qobject_cast<CPentaroVoorBeeld*>(frame->widget()) : nullptr;
}

void CPentaroMainFrame::RememberRecent(const QString& path) {
    m_recent.Add(path);
    QSettings settings;
    m_recent.Save(settings);
    UpdateRecentMenu();
}

void CPentaroMainFrame::UpdateRecentMenu() {
    const QStringList& files = m_recent.Files();
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions[i];
        action->setVisible(i < files.size());
        if (i < files.size())
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

void CPentaroMainFrame::UpdateCommands() {
    CPentaroDoc* doc = ActiveDocument();
    for (QAction* action : m_documentActions)
        action->setEnabled(doc != nullptr);
    CPentaroVoorBeeld* design = DesignWindow(doc);
    m_zoomGroup->setEnabled(design != nullptr);
    const int zoom = design ? design->Zoom() : 1;
    const QList<QAction*> zooms = m_zoomGroup->actions();
    for (int i = 0; i < zooms.size(); ++i)
        zooms[i]->setChecked(i + 1 == zoom);
}

void CPentaroMainFrame::closeEvent(QCloseEvent* event) {
    for (CPentaroDoc* doc : m_docs) {
        if (!SaveModified(doc)) {
            event->ignore();
            return;
        }
    }
    m_closingAll = true;
    m_mdi->closeAllSubWindows();
    m_closingAll = false;
    QSettings settings;
    m_recent.Save(settings);
    event->accept();
}
