#include "qsldesign/QslObjectPainter.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// One device unit per tenth of a millimetre and per point keeps the expected pixels readable.
QslPaintScale UnitScale(double zoom = 1) {
    QslPaintScale scale;
    scale.unitsPerTenthMmX = zoom;
    scale.unitsPerTenthMmY = zoom;
    scale.pixelsPerPoint = zoom;
    scale.penScale = zoom;
    return scale;
}

QImage Paint(const QslDesignObject& object, const QslPaintScale& scale, QPointF origin = {},
             QSize size = {400, 300}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QslObjectPainter::Paint(painter, object, scale, origin);
    return image;
}

// The smallest rectangle holding every pixel that is not white.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

QslDesignObject Line(int x1, int y1, int x2, int y2) {
    QslDesignObject line;
    line.SetKind(QslDesignObject::kKindLine);
    line.SetX(x1);
    line.SetY(y1);
    line.SetX2(x2);
    line.SetY2(y2);
    return line;
}

QslDesignObject Text(const QString& text, int x, int y, int size) {
    QslDesignObject object;
    object.SetText(text);
    object.SetX(x);
    object.SetY(y);
    object.SetFontSize(size);
    object.SetFaceName(QStringLiteral("DejaVu Sans"));
    return object;
}

} // namespace

TEST(QslObjectPainter, LinesRunBetweenTheirEndsInTheirColourAndWidth) {
    QslDesignObject line = Line(20, 30, 220, 30);
    line.SetColor(QColor(255, 0, 0));
    line.SetWidth(5);
    const QImage image = Paint(line, UnitScale(), QPointF(10, 5));
    const QRect box = InkBox(image);
    EXPECT_NEAR(box.left(), 30, 3);
    EXPECT_NEAR(box.right(), 230, 3);
    EXPECT_NEAR(box.center().y(), 35, 1);
    EXPECT_NEAR(box.height(), 5, 1);
    EXPECT_EQ(image.pixelColor(130, 35), QColor(255, 0, 0));

    // Twice the scale: twice every length and twice the pen.
    const QRect zoomed = InkBox(Paint(line, UnitScale(2), QPointF(10, 5), {600, 300}));
    EXPECT_NEAR(zoomed.left(), 50, 6);
    EXPECT_NEAR(zoomed.right(), 450, 6);
    EXPECT_NEAR(zoomed.center().y(), 65, 1);
    EXPECT_NEAR(zoomed.height(), 10, 1);
}

TEST(QslObjectPainter, TextsHangFromTheirTopLeftPointAtTheirSize) {
    const QslDesignObject text = Text(QStringLiteral("HHHH"), 40, 50, 40);
    const QRect box = InkBox(Paint(text, UnitScale()));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.left(), 40, 6);
    // Capitals start below the top of the cell, within its internal leading.
    EXPECT_GE(box.top(), 50);
    EXPECT_LE(box.top(), 50 + 15);
    // A capital H is about three quarters of the em height.
    EXPECT_NEAR(box.height(), 29, 5);
    EXPECT_GT(box.width(), box.height());

    // At 200 % the glyphs are twice as large and start twice as far from the corner.
    const QRect zoomed = InkBox(Paint(text, UnitScale(2), {}, {600, 400}));
    EXPECT_NEAR(zoomed.left(), 2 * box.left(), 4);
    EXPECT_NEAR(zoomed.top(), 2 * box.top(), 4);
    EXPECT_NEAR(zoomed.height(), 2 * box.height(), 4);
    EXPECT_NEAR(zoomed.width(), 2 * box.width(), 8);
}

TEST(QslObjectPainter, EscapementTurnsTheTextCounterClockwise) {
    QslDesignObject text = Text(QStringLiteral("HHHHHH"), 100, 250, 30);
    text.SetEscapement(900);
    const QRect box = InkBox(Paint(text, UnitScale()));
    ASSERT_FALSE(box.isEmpty());
    // Reading upwards from the point: the text rises above it and stays right of it.
    EXPECT_GT(box.height(), 2 * box.width());
    EXPECT_LE(box.bottom(), 252);
    EXPECT_GE(box.left(), 99);
}

TEST(QslObjectPainter, FontTakesTheRecordsAttributes) {
    QslDesignObject object = Text(QStringLiteral("x"), 0, 0, 10);
    object.SetWeight(700);
    object.SetItalic(true);
    object.SetUnderline(true);
    object.SetStrikeOut(true);
    const QFont font = QslObjectPainter::Font(object, 300 / 72.0);
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.pixelSize(), 42); // 10 points at 300 dpi
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());

    // Damaged values are held at sane ones instead of failing.
    struct Case {
        int size;
        int pixels;
    };
    for (const Case& c : {Case{-10, 10}, Case{0, 12}, Case{2147483647, QslObjectPainter::kMaxFontSize},
                          Case{-2147483647 - 1, QslObjectPainter::kMaxFontSize}}) {
        object.SetFontSize(c.size);
        EXPECT_EQ(QslObjectPainter::Font(object, 1).pixelSize(), c.pixels) << c.size;
    }

    // A character width narrows or widens the font.
    object.SetFontSize(20);
    object.SetWidth(5);
    const QFont narrow = QslObjectPainter::Font(object, 1);
    object.SetWidth(40);
    const QFont wide = QslObjectPainter::Font(object, 1);
    EXPECT_LT(narrow.stretch(), 100);
    EXPECT_GT(wide.stretch(), 100);
}

TEST(QslObjectPainter, DamagedRecordsDrawNothingHarmful) {
    // An unknown kind draws nothing; an empty text draws nothing.
    QslDesignObject unknown = Text(QStringLiteral("HHH"), 10, 10, 20);
    unknown.SetKind(7);
    EXPECT_TRUE(InkBox(Paint(unknown, UnitScale())).isEmpty());
    EXPECT_TRUE(InkBox(Paint(Text(QString(), 10, 10, 20), UnitScale())).isEmpty());

    // Coordinates at the ends of the integer range are held at ten metres; a dashed line across
    // them still ends.
    QslDesignObject far = Line(-2147483647 - 1, 50, 2147483647, 50);
    far.SetPenStyle(2);
    far.SetWidth(2147483647);
    const QImage image = Paint(far, UnitScale());
    EXPECT_FALSE(InkBox(image).isEmpty());
    QslDesignObject farText = Text(QStringLiteral("far"), 2147483647, -2147483647, 2147483647);
    farText.SetEscapement(-2147483647);
    farText.SetWidth(2147483647);
    EXPECT_TRUE(InkBox(Paint(farText, UnitScale())).isEmpty());

    // A character width far beyond the glyphs' own is held at four times their width.
    QslDesignObject wide = Text(QStringLiteral("\u017D\u017Dtt-cmaps\u017D\u017Dyyyy"), 0, 0, 0);
    wide.SetFaceName(QString());
    wide.SetWeight(700);
    wide.SetWidth(1000000);
    QslPaintScale screen = UnitScale(96 / 72.0 * 2);
    EXPECT_EQ(QslObjectPainter::Font(wide, screen.pixelsPerPoint).stretch(), 400);
    EXPECT_FALSE(InkBox(Paint(wide, screen)).isEmpty());

    // A face that is not installed still draws, in a fallback font.
    QslDesignObject missing = Text(QStringLiteral("HHH"), 10, 10, 20);
    missing.SetFaceName(QStringLiteral("No Such Face Installed"));
    EXPECT_FALSE(InkBox(Paint(missing, UnitScale())).isEmpty());
}
