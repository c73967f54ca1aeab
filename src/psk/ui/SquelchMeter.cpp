/*
 * Draws the signal level as a vertical bar against a squelch threshold line, both as percentages
 * 0..100, and lets a click set the threshold.
 */
#include "psk/ui/SquelchMeter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

SquelchMeter::SquelchMeter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("squelchMeter"));
    setFixedWidth(16);
    setMinimumHeight(60);
}

void SquelchMeter::SetLevel(int level) {
    m_level = std::clamp(level, 0, 100);
    update();
}

void SquelchMeter::SetThreshold(int percent) {
    m_threshold = std::clamp(percent, 0, 100);
    update();
}

void SquelchMeter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int h = height(), w = width();
    p.fillRect(rect(), Qt::black);
    // With h=100 and level 40 the bar starts at y=60; it turns yellow only while the level exceeds
    // the threshold.
    const int top = h - m_level * h / 100;
    p.fillRect(QRect(2, top, w - 4, h - top),
               m_level > m_threshold ? QColor(255, 255, 0) : QColor(128, 128, 128));
    const int y = h - m_threshold * h / 100;
    p.setPen(QColor(0, 192, 192));
    p.drawLine(0, y, w, y);
    p.drawLine(0, y - 1, 3, y - 1);
}

void SquelchMeter::mousePressEvent(QMouseEvent* event) {
    const int y = int(event->position().y());
    // The top maps to 100 and the bottom to 0; with height 200, a click at y=50 gives 75.
    // SetThreshold clamps clicks outside the widget.
    SetThreshold(100 - y * 100 / std::max(1, height()));
    Q_EMIT thresholdChosen(m_threshold);
}
