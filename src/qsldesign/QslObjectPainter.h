#pragma once
#include "qsldesign/QslDesignObject.h"

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

// How design lengths map onto a paint device: the designer's window (times its zoom), a printer
// page, a PDF page.
struct QslPaintScale {
    double unitsPerTenthMmX = 1; // device units per tenth of a millimetre
    double unitsPerTenthMmY = 1;
    double pixelsPerPoint = 1; // font height: device pixels per point
    double penScale = 1;       // multiplies a line's stored pen width

    // The device's own metric mapping, times zoom (1 when printing).
    static QslPaintScale ForDevice(const QPaintDevice& device, double zoom = 1);
    double X(double tenthsMm) const { return tenthsMm * unitsPerTenthMmX; }
    double Y(double tenthsMm) const { return tenthsMm * unitsPerTenthMmY; }
};

namespace QslObjectPainter {

// Lengths and sizes beyond these are held at them: a record from a damaged file must not make
// the painter work on kilometre-long dashed lines or metre-high glyphs.
constexpr int kMaxLength = 100000; // tenths of a millimetre: ten metres
constexpr int kMaxFontSize = 1000; // points
constexpr int kMaxPenWidth = 1000;

// The font of a text object at the given pixel height, with its face, weight, italic, underline,
// strike-out, character width, pitch, family and quality.
QFont Font(const QslDesignObject& object, double pixelsPerPoint);
int ClampedLength(int tenthsMm);

// Draws one object with origin as the card's (or label's) top-left corner in device units. A
// text object draws text (its placeholders already filled in) with its top-left at the object's
// point, turned by its escapement; a line object draws from its first to its second end.
void Paint(QPainter& painter, const QslDesignObject& object, const QString& text, const QslPaintScale& scale,
           QPointF origin = {});
inline void Paint(QPainter& painter, const QslDesignObject& object, const QslPaintScale& scale,
                  QPointF origin = {}) {
    Paint(painter, object, object.Text(), scale, origin);
}

} // namespace QslObjectPainter
