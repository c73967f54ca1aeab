#pragma once
#include "qsldesign/QslDesignObject.h"

#include <QList>
#include <QSize>

class QPainter;
class QPaintDevice;

// The design window's picture of a card: its outline, a dimension line with the width in
// millimetres below it and one with the height to its right, and the objects in drawing order.
// Lengths follow the device's metric mapping times the zoom; the card starts 10 pixels from the
// top-left corner.
namespace CardDrawing {

constexpr int kOrigin = 10; // pixels
constexpr int kDimensionGap = 10;

struct Card {
    int width = 0; // tenths of a millimetre
    int height = 0;
    const QList<QslDesignObject>* objects = nullptr;
};

// The pixels the drawing needs: the card, its dimension lines and labels, and a margin.
QSize Extent(const Card& card, const QPaintDevice& device, int zoom);
void Paint(QPainter& painter, const QPaintDevice& device, const Card& card, int zoom);
// The dimension labels, "130 mm".
QString MillimetreLabel(int tenthsMm);

} // namespace CardDrawing
