#include "designer/CPentaroChildFrame.h"
#include "designer/CPentaroDoc.h"

#include <QCloseEvent>

CPentaroChildFrame::CPentaroChildFrame(Kind kind, CPentaroDoc* document, QWidget* view)
    : m_kind(kind), m_doc(document) {
    setObjectName(kind == Edit ? QStringLiteral("editFrame") : QStringLiteral("designFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    connect(document, &CPentaroDoc::titleChanged, this, &CPentaroChildFrame::UpdateTitle);
    connect(document, &CPentaroDoc::modifiedChanged, this, &QWidget::setWindowModified);
    UpdateTitle();
}

void CPentaroChildFrame::UpdateTitle() {
    if (!m_doc)
        return;
    const QString window = m_kind == Edit ? tr("Edit") : tr("Design");
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(m_doc->Title(), window));
    setWindowModified(m_doc->IsModified());
}

void CPentaroChildFrame::closeEvent(QCloseEvent* event) {
    bool allowed = true;
    Q_EMIT closeRequested(this, &allowed);
    if (allowed)
        event->accept();
    else
        event->ignore();
}
