/*
 * Shows a QSO-rate plot with a scale choice and an average choice, and prints it on one page. The
 * constructor copies the document's rate counters into m_rate, so later changes in the document do
 * not reach this window. The canvas draws m_plot through a pointer and repaints on update.
 * Changing the scale only sets m_plot.scale and repaints, while changing the average rebuilds the
 * curve from m_rate in Recompute.
 */
#include "stats/ui/CStatView.h"

#include "stats/CDreloDoc.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

// The plot filling its widget.
class RatePlotCanvas : public QWidget {
public:
    // The canvas holds a pointer to the view's RatePlot, not a copy; as a child widget it is
    // destroyed with the view that owns the plot.
    RatePlotCanvas(const RatePlot* plot, QWidget* parent) : QWidget(parent), m_plot(plot) {
        setObjectName(QStringLiteral("ratePlot"));
        setMinimumSize(240, 160);
        setAutoFillBackground(true);
        // A white window colour with auto-fill gives the plot a white background under any style.
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_plot->Draw(painter, QRectF(rect()));
    }

private:
    const RatePlot* m_plot;
};

} // namespace

CStatView::CStatView(CDreloDoc* doc, std::function<QPrinter*()> printer, QWidget* parent)
    : QWidget(parent), m_printer(std::move(printer)), m_rate(doc->Rate()) {
    setObjectName(QStringLiteral("CStatView"));
    setWindowTitle(
        QStringLiteral("Qso rate's %1").arg(m_rate.startDate.toString(QStringLiteral("dd-MM-yyyy"))));
    m_scale = new QComboBox(this);
    m_scale->setObjectName(QStringLiteral("scaleBox"));
    m_scale->addItems(RateScaleTexts());
    // Recompute reads both combo indexes, so they are set before it runs: scale index 1 and
    // average index 0.
    m_scale->setCurrentIndex(1);
    m_average = new QComboBox(this);
    m_average->setObjectName(QStringLiteral("averageBox"));
    m_average->addItems(RateAverageTexts());
    m_average->setCurrentIndex(0);
    // The canvas must exist before Recompute, which calls m_canvas->update().
    m_canvas = new RatePlotCanvas(&m_plot, this);
    m_plot.startDate = m_rate.startDate;
    m_plot.startHour = m_rate.startHour;
    Recompute();
    // Connected after the first Recompute, so the initial setCurrentIndex calls trigger no
    // handler.
    connect(m_scale, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_plot.scale = RateScale(index);
        m_canvas->update();
    });
    connect(m_average, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Scale Y-as"), this));
    choices->addWidget(m_scale);
    choices->addSpacing(20);
    choices->addWidget(new QLabel(QStringLiteral("Average"), this));
    choices->addWidget(m_average);
    choices->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_canvas, 1);
}

void CStatView::Recompute() {
    const int index = m_average->currentIndex();
    m_plot.curve = RateCurve(m_rate.counts, RateAverageWindow(index));
    m_plot.averageTitle = RateAverageTitle(index);
    m_plot.scale = RateScale(m_scale->currentIndex());
    m_canvas->update();
}

void CStatView::Print(QPrinter* printer) const {
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // The screen's 12-pixel text, at the printer's resolution.
    // The painter starts at the printable area's corner.
    const QSizeF page = printer->pageLayout().paintRectPixels(printer->resolution()).size();
    // The 12-pixel screen text is scaled to the printer: at 1200 dpi, 12*1200/96 gives 150 pixels.
    m_plot.Draw(painter, QRectF(QPointF(0, 0), page), 12.0 * printer->resolution() / 96.0);
    painter.end();
}

void CStatView::OnFilePrint() {
    QPrinter own(QPrinter::HighResolution);
    // The printer is chosen the same way as in the report view: the program's printer if one is
    // given, otherwise a local high-resolution printer.
    QPrinter* printer = m_printer && m_printer() ? m_printer() : &own;
    printer->setDocName(QStringLiteral("Qso rate"));
    QPrintDialog dialog(printer, this);
    dialog.setObjectName(QStringLiteral("ratePrintDialog"));
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

void CStatView::OnFilePrintPreview() {
    QPrinter own(QPrinter::HighResolution);
    QPrinter* printer = m_printer && m_printer() ? m_printer() : &own;
    QPrintPreviewDialog preview(printer, this);
    preview.setObjectName(QStringLiteral("ratePrintPreview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Print(p); });
    preview.exec();
}
