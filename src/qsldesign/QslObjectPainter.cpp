#include "qsldesign/QslObjectPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pitch and family byte: the low bits give the pitch, the high nibble the family.
constexpr int kFixedPitch = 1;
constexpr int kFamilyRoman = 0x10, kFamilySwiss = 0x20, kFamilyModern = 0x30, kFamilyScript = 0x40,
              kFamilyDecorative = 0x50;
constexpr int kNonAntialiasedQuality = 3;
constexpr int kMinStretch = 25, kMaxStretch = 400;

QFont::StyleHint FamilyHint(int pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
    case kFamilyRoman:
        return QFont::Serif;
    case kFamilySwiss:
        return QFont::SansSerif;
    case kFamilyModern:
        return QFont::TypeWriter;
    case kFamilyScript:
        return QFont::Cursive;
    case kFamilyDecorative:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

Qt::PenStyle PenStyle(int style) {
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default: // solid, and solid inside the frame
        return Qt::SolidLine;
    }
}

int Clamp(int value, int limit) {
    return std::clamp(value, -limit, limit);
}

} // namespace

QslPaintScale QslPaintScale::ForDevice(const QPaintDevice& device, double zoom) {
    QslPaintScale scale;
    scale.unitsPerTenthMmX = device.logicalDpiX() / 254.0 * zoom;
    scale.unitsPerTenthMmY = device.logicalDpiY() / 254.0 * zoom;
    scale.pixelsPerPoint = device.logicalDpiY() / 72.0 * zoom;
    scale.penScale = zoom;
    return scale;
}

namespace QslObjectPainter {

int ClampedLength(int tenthsMm) {
    return Clamp(tenthsMm, kMaxLength);
}

QFont Font(const QslDesignObject& object, double pixelsPerPoint) {
    // A height of 0 asks for the font's default size; negative sizes mean the same height.
    int points = std::min(std::abs(Clamp(object.FontSize(), kMaxFontSize)), kMaxFontSize);
    if (points == 0)
        points = 12;
    QFont font(object.FaceName());
    font.setStyleHint(FamilyHint(object.PitchAndFamily()),
                      object.Quality() == kNonAntialiasedQuality ? QFont::NoAntialias : QFont::PreferDefault);
    font.setFixedPitch((object.PitchAndFamily() & 3) == kFixedPitch);
    font.setPixelSize(std::max(1, int(std::lround(points * pixelsPerPoint))));
    // Weights run 1..1000 on both sides; 0 means the default weight.
    const int weight = object.Weight();
    font.setWeight(weight <= 0 ? QFont::Normal : QFont::Weight(std::min(weight, 1000)));
    font.setItalic(object.Italic());
    font.setUnderline(object.Underline());
    font.setStrikeOut(object.StrikeOut());
    const int width = std::min(object.Width(), kMaxFontSize);
    if (width > 0) {
        // The character width counts like the size, in points; the font is stretched to it, by
        // at most four times either way (the glyph cache fails on far wider glyphs).
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(int(std::lround(100 * width * pixelsPerPoint / natural)), kMinStretch,
                                       kMaxStretch));
    }
    return font;
}

void Paint(QPainter& painter, const QslDesignObject& object, const QString& text, const QslPaintScale& scale,
           QPointF origin) {
    const QPointF at =
        origin + QPointF(scale.X(ClampedLength(object.X())), scale.Y(ClampedLength(object.Y())));
    if (object.IsText()) {
        if (text.isEmpty())
            return;
        painter.save();
        painter.setFont(Font(object, scale.pixelsPerPoint));
        painter.setPen(object.Color());
        painter.translate(at);
        // Escapement counts counter-clockwise; the painter turns clockwise.
        if (const int tenths = object.Escapement() % 3600)
            painter.rotate(-tenths / 10.0);
        painter.drawText(QPointF(0, painter.fontMetrics().ascent()), text);
        painter.restore();
    } else if (object.IsLine()) {
        const QPointF end =
            origin + QPointF(scale.X(ClampedLength(object.X2())), scale.Y(ClampedLength(object.Y2())));
        const int stored = std::clamp(object.Width(), 0, kMaxPenWidth);
        QPen pen(object.Color(), stored * scale.penScale, PenStyle(object.PenStyle()));
        pen.setCosmetic(stored == 0); // 0: one device pixel at every scale
        pen.setCapStyle(Qt::RoundCap);
        painter.save();
        painter.setPen(pen);
        painter.drawLine(at, end);
        painter.restore();
    }
}

} // namespace QslObjectPainter
