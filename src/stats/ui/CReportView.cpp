/*
 * Shows the document's text report one page at a time in a scroll area, prints the same pages and
 * saves the report to a file. ReportPaging is rebuilt on each call from the lines-per-page setting
 * and the report's current header and body sizes, and decides which body lines fall on a page.
 * PageLines puts the header before those lines and a rule after them, and DrawPage paints the
 * result with the page label beside the first line, for both screen and printer. m_page holds the
 * shown page; ShowPage clamps it, resets the vertical scroll and recomputes the scroll ranges.
 */
#include "stats/ui/CReportView.h"

#include "common/UserFeedback.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/ReportFileDialog.h"

#include <QAction>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>

namespace {

// The page label stands this many character widths from the left, clear of the header's
// first line.
constexpr int kPageLabelColumn = 56;
// The rule of 57 '=' characters that closes every page.
const QString kPageRule(57, QLatin1Char('='));

// The action is parented to the view; connecting its triggered signal is left to the caller.
QAction* MakeAction(QWidget* owner, const QString& text, const char* name, const QString& status) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(status);
    return action;
}

} // namespace

CReportView::CReportView(CDreloDoc* doc, int linesPerPage, UserFeedback* feedback,
                         std::function<QPrinter*()> printer, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_linesPerPage(linesPerPage), m_feedback(feedback),
      m_printer(std::move(printer)) {
    setObjectName(QStringLiteral("CReportView"));
    setWindowTitle(QStringLiteral("Report"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    QAction* save =
        MakeAction(this, QStringLiteral("Save Report As"), "actionSaveReport", QStringLiteral("Save Report"));
    QAction* forward = MakeAction(this, QStringLiteral("One page forward"), "actionReportPageForward",
                                  QStringLiteral("One page forward"));
    QAction* back = MakeAction(this, QStringLiteral("One page back"), "actionReportPageBack",
                               QStringLiteral("One page back"));
    connect(save, &QAction::triggered, this, &CReportView::OnSaveReportAs);
    connect(forward, &QAction::triggered, this, &CReportView::OnPageForward);
    connect(back, &QAction::triggered, this, &CReportView::OnPageBack);
    m_commands = {save, forward, back};
    // Sets page 1 and sizes the scroll bars for whatever report the document already holds.
    Refresh();
}

// The report is read from the document on each call, so the view follows what the document holds
// now.
const TextReport& CReportView::Report() const {
    return m_doc->Report();
}

ReportPaging CReportView::Paging() const {
    return ReportPaging::Of(m_linesPerPage, int(Report().header.size()), int(Report().body.size()));
}

void CReportView::Refresh() {
    m_page = 1;
    UpdateScrollBars();
    viewport()->update();
}

QStringList CReportView::PageLines(int page) const {
    const ReportPaging paging = Paging();
    const TextReport& report = Report();
    QStringList lines = report.header;
    // The header repeats on every page; mid takes the body slice for this page as ReportPaging
    // computes it.
    lines += report.body.mid(paging.FirstLine(page), paging.LinesOn(page, int(report.body.size())));
    lines << kPageRule;
    return lines;
}

QString CReportView::PageLabel(int page) const {
    return QStringLiteral("Page %1 of %2 pages").arg(page).arg(Paging().pages);
}

QSize CReportView::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // The width fits 82 digit widths (the label column 56 plus 26) plus the frame and a margin;
    // the height fits 36 lines.
    return {(kPageLabelColumn + 26) * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * frameWidth() + 24,
            36 * metrics.lineSpacing() + 2 * frameWidth()};
}

qreal CReportView::LineHeight() const {
    return fontMetrics().lineSpacing();
}

void CReportView::DrawPage(QPainter& painter, int page, const QPointF& origin) const {
    // Metrics come from the painter's font and device, so the same layout works at the screen's
    // resolution and the printer's.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = metrics.lineSpacing();
    // With a fixed-pitch font, 56 digit widths from the origin put the label at text column 56.
    const qreal labelX = origin.x() + kPageLabelColumn * metrics.horizontalAdvance(QLatin1Char('0'));
    const QStringList lines = PageLines(page);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(origin.x(), origin.y() + i * line + metrics.ascent()), lines[i]);
    // The label is drawn on the first line's baseline, so it shares a row with the header's first
    // line.
    painter.drawText(QPointF(labelX, origin.y() + metrics.ascent()), PageLabel(page));
}

void CReportView::UpdateScrollBars() {
    const QFontMetrics metrics = fontMetrics();
    const ReportPaging paging = Paging();
    // The content width starts at 78 digit widths (56 plus 22) and grows to the widest line of the
    // current page; the height counts the body lines per page, the header lines and 2 more.
    int width = (kPageLabelColumn + 22) * metrics.horizontalAdvance(QLatin1Char('0'));
    for (const QString& line : PageLines(m_page))
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = int((paging.bodyLinesPerPage + Report().header.size() + 2) * LineHeight());
    const QSize view = viewport()->size();
    // The extra 8 pixels match the 4-pixel margin used in paintEvent on each side; the range is
    // clamped to 0 when the whole page fits.
    horizontalScrollBar()->setRange(0, std::max(0, width + 8 - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(metrics.horizontalAdvance(QLatin1Char('0')));
    verticalScrollBar()->setRange(0, std::max(0, height + 8 - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(int(LineHeight()));
}

void CReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    // Scrolling shifts the page origin left and up from the 4-pixel margin.
    DrawPage(painter, m_page, QPointF(4 - horizontalScrollBar()->value(), 4 - verticalScrollBar()->value()));
}

void CReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The viewport size changed, so the scroll ranges are recomputed after the base class has
    // resized it.
    UpdateScrollBars();
}

void CReportView::ShowPage(int page) {
    // Past the last page the report starts again at its first.
    m_page = page > PageCount() ? 1 : std::max(1, page);
    verticalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

void CReportView::OnPageForward() {
    ShowPage(m_page + 1);
}

void CReportView::OnPageBack() {
    // Going back stops at page 1 instead of wrapping to the last page.
    ShowPage(m_page > 1 ? m_page - 1 : 1);
}

void CReportView::keyPressEvent(QKeyEvent* event) {
    // Page keys change the page; Home, End and the arrow keys only scroll within it. Home resets
    // both bars, and End moves only the vertical one.
    switch (event->key()) {
    case Qt::Key_PageDown:
        OnPageForward();
        return;
    case Qt::Key_PageUp:
        OnPageBack();
        return;
    case Qt::Key_Home:
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
        return;
    case Qt::Key_End:
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    case Qt::Key_Up:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void CReportView::Print(QPrinter* printer) {
    QPainter painter;
    // If painting cannot start on this printer, nothing is printed.
    if (!painter.begin(printer))
        return;
    // The fixed-pitch font at the size that fits a whole page (the setting's lines plus the
    // rule and a spare line) and 82 columns (the widest report line) on the paper.
    const ReportPaging paging = Paging();
    const QRectF paper = printer->pageLayout().paintRectPixels(printer->resolution());
    const int rows = paging.bodyLinesPerPage + int(Report().header.size()) + 2;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A 100-pixel font is measured and scaled: byHeight and byWidth are the sizes at which all
    // rows, or 82 columns, just fit. Example: a paper 6000 px high with 70 rows and a line spacing
    // of 117 gives 6000/70/117*100 ≈ 73; the smaller size wins, and it is at least 1.
    font.setPixelSize(100);
    const QFontMetricsF big(font, printer);
    const qreal byHeight = paper.height() / rows / big.lineSpacing() * 100;
    const qreal byWidth = paper.width() / (82 * big.horizontalAdvance(QLatin1Char('0'))) * 100;
    font.setPixelSize(std::max(1, int(std::min(byHeight, byWidth))));
    painter.setFont(font);
    // A new sheet is started before every page except the first.
    for (int page = 1; page <= paging.pages; ++page) {
        if (page > 1)
            printer->newPage();
        DrawPage(painter, page, QPointF(0, 0));
    }
    painter.end();
}

void CReportView::OnFilePrint() {
    QPrinter own(QPrinter::HighResolution);
    // The program's printer is used when the callback is set and returns non-null; otherwise a
    // local high-resolution printer is used, which lives only for this call.
    QPrinter* printer = m_printer && m_printer() ? m_printer() : &own;
    printer->setDocName(QStringLiteral("Report"));
    QPrintDialog dialog(printer, this);
    dialog.setObjectName(QStringLiteral("reportPrintDialog"));
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

void CReportView::OnPrintPreview() {
    QPrinter own(QPrinter::HighResolution);
    QPrinter* printer = m_printer && m_printer() ? m_printer() : &own;
    QPrintPreviewDialog preview(printer, this);
    preview.setObjectName(QStringLiteral("reportPrintPreview"));
    // The preview calls Print each time it needs repainting.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Print(p); });
    preview.exec();
}

bool CReportView::SaveReport(const QString& path) {
    // On failure the message is shown only if feedback is present, and false is still returned.
    if (!WriteTextFile(path, ReportFileBytes(Report()))) {
        if (m_feedback)
            m_feedback->ShowMessage(CannotCreateReportMessage());
        return false;
    }
    return true;
}

void CReportView::OnSaveReportAs() {
    const QString path = AskReportFileName(this);
    // An empty name writes nothing.
    if (!path.isEmpty())
        SaveReport(path);
}
