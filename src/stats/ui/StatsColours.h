#pragma once
#include <QChar>
#include <QColor>

// The worked/confirmed marks of the statistics windows: "W" in dark blue, every other mark in
// red.
inline QColor MarkColour(QChar mark) {
    return mark == QLatin1Char('W') ? QColor(0, 0, 175) : QColor(255, 0, 0);
}
