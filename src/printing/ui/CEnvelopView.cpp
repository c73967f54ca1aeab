#include "printing/ui/CEnvelopView.h"
#include "printing/ui/CEditAdresDialog.h"

#include <QAction>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cmath>

namespace {

QFont ScreenFont(const QString& family, double points, double dpiY) {
    QFont font(family);
    font.setPixelSize(std::max(1, int(std::lround(points * dpiY / 72))));
    return font;
}

QAction* Command(QWidget* owner, const char* name, const QString& text) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    owner->addAction(action);
    return action;
}

} // namespace

CEnvelopView::CEnvelopView(const Envelope& envelope, std::function<QPrinter*()> printer, QWidget* parent)
    : QWidget(parent), m_envelope(envelope), m_printer(std::move(printer)) {
    setObjectName(QStringLiteral("envelopView"));
    setWindowTitle(tr("Print envelopes"));
    setMinimumSize(200, 120);
    m_scale = EnvelopeDrawing::ScreenScale(m_envelope, logicalDpiY());
    m_envelope.sender.font = ScreenFont(QStringLiteral("Comic Sans MS"), 10, logicalDpiY());
    m_envelope.address.font = ScreenFont(QStringLiteral("Comic Sans MS"), 14, logicalDpiY());

    connect(Command(this, "actionEditAdres", tr("Edit Adres")), &QAction::triggered, this,
            &CEnvelopView::OnEditAdres);
    connect(Command(this, "actionSelfAdressed", tr("Self Adressed Envelop")), &QAction::triggered, this,
            &CEnvelopView::OnSelfAdressedEnvelop);
    m_showSender = Command(this, "actionShowSender", tr("Show adres sender"));
    m_showSender->setCheckable(true);
    m_showSender->setChecked(m_envelope.showSender);
    connect(m_showSender, &QAction::triggered, this, &CEnvelopView::OnShowAdresSender);
    connect(Command(this, "actionFontSender", tr("Change font adres sender")), &QAction::triggered, this,
            &CEnvelopView::OnChangeFontSender);
    connect(Command(this, "actionFontAddressee", tr("Change font adressed to")), &QAction::triggered, this,
            &CEnvelopView::OnChangeFontAddressee);
    m_commands = actions();
}

void CEnvelopView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // After the window is up, so that the reminder stands over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QMessageBox box(QMessageBox::Warning, tr("Attention"), tr("Don't forget to setup the printer!  "),
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("printerReminder"));
            box.exec();
        },
        Qt::QueuedConnection);
}

void CEnvelopView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EnvelopeDrawing::PaintScreen(painter, size(), m_envelope, m_scale);
}

void CEnvelopView::Changed() {
    m_showSender->setChecked(m_envelope.showSender);
    update();
}

void CEnvelopView::OnEditAdres() {
    CEditAdresDialog dialog(m_envelope, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_envelope = dialog.Edited(m_envelope);
    Changed();
}

void CEnvelopView::OnSelfAdressedEnvelop() {
    m_envelope.address.lines = m_envelope.sender.lines;
    m_envelope.showSender = false;
    Changed();
}

void CEnvelopView::OnShowAdresSender() {
    m_envelope.showSender = !m_envelope.showSender;
    Changed();
}

void CEnvelopView::ChangeFont(EnvelopeBlock& block) {
    QFont start = block.font;
    start.setPointSizeF(block.font.pixelSize() * 72.0 / logicalDpiY());
    QFontDialog dialog(start, this);
    dialog.setObjectName(QStringLiteral("envelopeFontDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QFont chosen = dialog.selectedFont();
    const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : 10;
    chosen.setPixelSize(std::max(1, int(std::lround(points * logicalDpiY() / 72))));
    block.ChangeFont(chosen);
    Changed();
}

void CEnvelopView::OnChangeFontSender() {
    ChangeFont(m_envelope.sender);
}

void CEnvelopView::OnChangeFontAddressee() {
    ChangeFont(m_envelope.address);
}

void CEnvelopView::PrintOn(QPrinter* printer) const {
    // The printable area starts at the envelope's margin from its edges.
    const QPageLayout before = printer->pageLayout();
    printer->setPageMargins(
        QMarginsF(m_envelope.margin, m_envelope.margin, m_envelope.margin, m_envelope.margin),
        QPageLayout::Millimeter);
    QPainter painter;
    if (painter.begin(printer)) {
        EnvelopeDrawing::PaintPrinted(painter, *printer, m_envelope, m_scale);
        painter.end();
    }
    printer->setPageLayout(before);
}

void CEnvelopView::OnFilePrint() {
    QPrinter* printer = m_printer ? m_printer() : nullptr;
    if (!printer)
        return;
    QPrintDialog dialog(printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setMinMax(1, 1);
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(printer);
}

void CEnvelopView::OnFilePrintPreview() {
    QPrinter* printer = m_printer ? m_printer() : nullptr;
    if (!printer)
        return;
    QPrintPreviewDialog preview(printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintOn(p); });
    preview.exec();
}
