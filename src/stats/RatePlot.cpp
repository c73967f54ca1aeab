/*
 * Paints a RatePlot into any painter area and can render it to a white image. Every margin derives
 * from the text height: frame and title first, then an inner plot rectangle with left value
 * labels, bottom hour labels and the start date, grid lines and the red curve. The painter's state
 * is saved and restored, so the caller's painter settings are unchanged afterwards.
 */
#include "stats/RatePlot.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

void RatePlot::Draw(QPainter& painter, const QRectF& area, qreal textPixels) const {
    painter.save();
    QFont font(QStringLiteral("Tahoma"));
    // The pixel size is kept at least 1, so a tiny textPixels still gives a usable font.
    font.setPixelSize(qMax(1, qRound(textPixels)));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal line = metrics.height();
    const qreal pad = textPixels / 2;

    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom edges of the zero-width pen fall inside the
    // area.
    const QRectF frame = area.adjusted(0, 0, -1, -1);
    painter.drawRect(frame);

    // Title at the top, value labels at the left, hours and date at the bottom.
    painter.drawText(QPointF(frame.left() + pad, frame.top() + pad + metrics.ascent()),
                     QStringLiteral("Qso's/hour") + averageTitle);
    // The left margin leaves room for a four-digit value label plus padding.
    const qreal left = frame.left() + 2 * pad + metrics.horizontalAdvance(QStringLiteral("0000"));
    const qreal right = frame.right() - 2 * pad;
    // Room is left above for the title (1.5 lines) and below for the hour labels and the date (two
    // lines).
    const qreal top = frame.top() + 2 * pad + 1.5 * line;
    const qreal bottom = frame.bottom() - 2 * pad - 2 * line;
    // In an area too small for a plot, only the frame and title are drawn.
    if (right <= left || bottom <= top) {
        painter.restore();
        return;
    }
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    painter.drawRect(plot);

    const QPen gridPen(QColor(160, 160, 160), 0, Qt::DotLine);
    for (int i = 1; i <= 10; ++i) {
        // Lines at each tenth of the height; the tenth one is the plot's top edge, so it gets a
        // label but no grid line.
        const qreal y = bottom - plot.height() * i / 10;
        if (i < 10) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(left, y), QPointF(right, y));
        }
        painter.setPen(QPen(Qt::black, 0));
        // Integer tenths of the scale, zero-padded to three digits: scale 150 at i = 3 gives 45,
        // shown as "045".
        const QString label = QStringLiteral("%1").arg(scale * i / 10, 3, 10, QLatin1Char('0'));
        painter.drawText(QPointF(left - pad - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1),
                         label);
    }

    // Hour ticks; labels every `step` hours so that they never overlap.
    const qreal hourWidth = plot.width() / 24;
    const qreal labelWidth = metrics.horizontalAdvance(QStringLiteral("00")) + pad;
    int step = 1;
    // Grows the step until that many hours are at least one label wide: hourWidth 8 and labelWidth
    // 20 give step 3.
    while (step < 24 && hourWidth * step < labelWidth)
        ++step;
    for (int h = 0; h <= 24; ++h) {
        const qreal x = left + h * hourWidth;
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + pad / 2));
        if (h < 24 && h % step == 0) {
            // The label is the hour of day counted from startHour: start 22 and h = 3 give "01".
            const QString label = QStringLiteral("%1").arg((startHour + h) % 24, 2, 10, QLatin1Char('0'));
            painter.drawText(QPointF(x + 1, bottom + pad / 2 + metrics.ascent()), label);
        }
    }
    painter.drawText(QPointF(left, bottom + pad / 2 + line + metrics.ascent()),
                     startDate.toString(QStringLiteral("dd-MM-yyyy")));

    // The curve; values above the scale leave the plot at its top.
    QPolygonF points;
    points.reserve(kRateMinutes);
    for (int t = 0; t < kRateMinutes; ++t)
        points << QPointF(left + plot.width() * t / kRateMinutes,
                          bottom - plot.height() * curve[size_t(t)] / scale);
    // The clip is set only now, so the labels outside the plot stay visible while curve points
    // above the scale are cut at its top.
    painter.setClipRect(plot);
    painter.setPen(QPen(QColor(255, 0, 0), 0));
    painter.drawPolyline(points);
    painter.restore();
}

QImage RatePlot::Render(const QSize& size) const {
    // The image is filled white before painting because a new QImage's pixels are not initialised.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
