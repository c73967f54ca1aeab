#pragma once
#include "stats/QsoRate.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// The QSO-rate plot: a black frame titled "Qso's/hour" with the average's suffix, ten grid lines
// labelled with their share of the scale, the 24 hours of the period along the bottom with the
// start date, and the rate curve in red. Text is `textPixels` high (12 on the screen); hour
// labels that would overlap at a small size are thinned out, so the plot reads at any size.
struct RatePlot {
    std::array<int, kRateMinutes> curve{};
    int scale = 100;
    QDate startDate;
    int startHour = 0;
    QString averageTitle; // " - average 10 min."

    void Draw(QPainter& painter, const QRectF& area, qreal textPixels = 12) const;
    QImage Render(const QSize& size) const;
};
