// The main frame's part in open logbooks: opening them as documents and finding them again.
#include "app/ui/CLogbookDocument.h"
#include "app/ui/CMainFrame.h"
#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"

#include <QApplication>
#include <QFileInfo>

bool CMainFrame::OpenLogbook(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (CChildFrame* frame : ChildFrames()) {
        auto* open = qobject_cast<CLogbookDocument*>(frame->Document());
        if (open && !canonical.isEmpty() &&
            QFileInfo(open->doc.PathName()).canonicalFilePath() == canonical) {
            frame->RestoreAndActivate();
            return true;
        }
    }
    auto* document = new CLogbookDocument(m_feedback.get(), this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = document->doc.OnOpenDocument(path);
    QApplication::restoreOverrideCursor();
    if (!opened) {
        // A locked or read-only statistics file is the one failure no message has told of.
        if (!document->doc.LastError().isEmpty())
            m_feedback->ShowMessage(document->doc.LastError());
        delete document;
        return false;
    }
    // Every window of the logbook carries its file name.
    document->setProperty("title", QFileInfo(path).fileName());
    if (!CreateChildFrame(kKindEntryForm, document)) {
        delete document;
        return false;
    }
    return true;
}

CDreloDoc* CMainFrame::ActiveLogbook() const {
    return LogbookOf(ActiveDocument());
}

CDreloDoc* CMainFrame::LogbookOf(QObject* document) const {
    auto* logbook = qobject_cast<CLogbookDocument*>(document);
    return logbook ? &logbook->doc : nullptr;
}
