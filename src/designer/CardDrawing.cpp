/*
 * Draws a card for the design window and computes the pixel size that drawing needs. Extent and
 * Paint both build a QslPaintScale from the device and zoom, so they agree on where the card's far
 * corner lands. Paint then draws the outline, two dimension lines with millimetre labels, and each
 * object through QslObjectPainter.
 */
#include "designer/CardDrawing.h"
#include "qsldesign/QslObjectPainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace CardDrawing {

namespace {

constexpr int kLabelX = 20; // label offsets from the card's left and top edges
constexpr int kLabelGap = 3;

// This is the card's bottom-right corner in pixels, relative to the origin. Its tenth-millimetre
// lengths are clamped by QslObjectPainter, scaled, and rounded to the nearest pixel.
QPoint CardCorner(const Card& card, const QslPaintScale& scale) {
    return QPoint(int(std::lround(scale.X(QslObjectPainter::ClampedLength(card.width)))),
                  int(std::lround(scale.Y(QslObjectPainter::ClampedLength(card.height)))));
}

} // namespace

QString MillimetreLabel(int tenthsMm) {
    // Integer division drops the tenths, so 635 becomes "63 mm".
    return QStringLiteral("%1 mm").arg(tenthsMm / 10);
}

QSize Extent(const Card& card, const QPaintDevice& device, int zoom) {
    const QPoint corner = CardCorner(card, QslPaintScale::ForDevice(device, zoom));
    // Room for the labels beside and below the card.
    const int labels = 80;
    QSize extent(kOrigin + corner.x() + labels, kOrigin + corner.y() + labels);
    if (card.objects) {
        // Objects outside the card are shown too, as far as they reach on the right and down.
        const QslPaintScale scale = QslPaintScale::ForDevice(device, zoom);
        for (const QslDesignObject& o : *card.objects) {
            // For a line, the farther of its two ends counts. Other objects count by their anchor
            // point alone, so text running past its anchor does not widen the extent.
            const int x = std::max(o.X(), o.IsLine() ? o.X2() : o.X());
            const int y = std::max(o.Y(), o.IsLine() ? o.Y2() : o.Y());
            // expandedTo keeps the larger value in each dimension, so objects can only grow the
            // extent beyond the card.
            extent =
                extent.expandedTo(QSize(kOrigin + int(scale.X(QslObjectPainter::ClampedLength(x))) + labels,
                                        kOrigin + int(scale.Y(QslObjectPainter::ClampedLength(y))) + labels));
        }
    }
    return extent;
}

void Paint(QPainter& painter, const QPaintDevice& device, const Card& card, int zoom) {
    const QslPaintScale scale = QslPaintScale::ForDevice(device, zoom);
    const QPoint corner = CardCorner(card, scale);
    // The save and restore calls bracket the translation and the pen, font and background changes,
    // so the caller's painter state comes back unchanged.
    painter.save();
    painter.translate(kOrigin, kOrigin);

    // A width of 0 gives a cosmetic one-pixel pen, so the outline stays thin at any zoom.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), corner));

    // The dimension lines; their labels are drawn on an opaque background across the line.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(0, corner.y() + kDimensionGap, corner.x(), corner.y() + kDimensionGap);
    painter.drawLine(corner.x() + kDimensionGap, 0, corner.x() + kDimensionGap, corner.y());
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    QFont labelFont = painter.font();
    labelFont.setPixelSize(12);
    painter.setFont(labelFont);
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(kLabelX, corner.y() + kLabelGap + ascent, MillimetreLabel(card.width));
    painter.drawText(corner.x() + kLabelGap, kLabelX + ascent, MillimetreLabel(card.height));
    painter.setBackgroundMode(Qt::TransparentMode);

    if (card.objects)
        for (const QslDesignObject& object : *card.objects)
            QslObjectPainter::Paint(painter, object, scale);
    painter.restore();
}

} // namespace CardDrawing
