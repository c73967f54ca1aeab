#include "printing/Envelope.h"
#include "PrintingFixture.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

EnvelopeBlock Block(std::array<QString, 5> lines, int left, int top, int lineHeight, int fontPixels) {
    EnvelopeBlock block;
    block.lines = std::move(lines);
    block.left = left;
    block.top = top;
    block.lineHeight = lineHeight;
    block.font = QFont(QStringLiteral("DejaVu Sans"));
    block.font.setPixelSize(fontPixels);
    return block;
}

Envelope Sample() {
    Envelope e;
    e.width = 220;
    e.height = 110;
    e.margin = 5;
    e.sender = Block({"Piet Zender", "Laan 1", "", "Ede", "Netherlands"}, 10, 10, 5, 13);
    e.address = Block({"John Receiver", "Main Street 5", "Apt 7", "Springfield", "USA"}, 100, 55, 7, 19);
    return e;
}

QRect InkIn(const QImage& image, const QRect& area, QRgb ink) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == ink)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Envelope, AnEmptySecondAddressLineLetsTheRestMoveUp) {
    struct Case {
        std::array<QString, 5> lines;
        QStringList placed;
    };
    const Case cases[] = {
        {{"N", "A1", "A2", "P", "C"}, {"N", "A1", "A2", "P", "C"}},
        {{"N", "A1", "", "P", "C"}, {"N", "A1", "P", "C"}},
        {{"N", "", "A2", "P", ""}, {"N", "", "A2", "P", ""}}, // only the second address line goes
    };
    for (const Case& c : cases) {
        EnvelopeBlock block;
        block.lines = c.lines;
        EXPECT_EQ(block.PlacedLines(), c.placed);
    }
}

TEST(Envelope, ANewFontScalesTheLineHeight) {
    EnvelopeBlock block = Block({}, 0, 0, 7, 19);
    QFont larger = block.font;
    larger.setPixelSize(38);
    block.ChangeFont(larger);
    EXPECT_EQ(block.lineHeight, 14);
    EXPECT_EQ(block.font.pixelSize(), 38);
    QFont tiny = block.font;
    tiny.setPixelSize(1);
    block.ChangeFont(tiny);
    EXPECT_EQ(block.lineHeight, 1); // never below one millimetre
}

TEST(Envelope, TheScreenShowsNineTenthsCentredAndNeverBeyondTheCorner) {
    Envelope e = Sample();
    e.height = 162;
    // A tenth of 162 mm at 96 dpi and nine tenths is 55 pixels: 1620 / 55 hundredths per pixel.
    EXPECT_EQ(EnvelopeDrawing::ScreenScale(e, 96), 29);
    const int scale = EnvelopeDrawing::ScreenScale(e, 96);
    EXPECT_EQ(EnvelopeDrawing::ToScreen(100, scale), 344);
    const QRect centred = EnvelopeDrawing::EnvelopeRect(QSize(1000, 700), e, scale);
    EXPECT_EQ(centred.size(),
              QSize(EnvelopeDrawing::ToScreen(220, scale), EnvelopeDrawing::ToScreen(162, scale)));
    EXPECT_EQ(centred.center().x(), 1000 / 2 - 1 + (centred.width() % 2 ? 1 : 0));
    const QRect small = EnvelopeDrawing::EnvelopeRect(QSize(100, 50), e, scale);
    EXPECT_EQ(small.topLeft(), QPoint(0, 0));
}

TEST(Envelope, TheScreenPictureShowsTheSenderOnlyWhileItIsOn) {
    Envelope e = Sample();
    const int scale = EnvelopeDrawing::ScreenScale(e, 96);
    const QSize window(900, 500);
    QImage shown(window, QImage::Format_RGB32);
    {
        QPainter painter(&shown);
        EnvelopeDrawing::PaintScreen(painter, window, e, scale);
    }
    EXPECT_EQ(shown.pixel(0, 0), qRgb(175, 175, 175));
    const QRect paper = EnvelopeDrawing::EnvelopeRect(window, e, scale);
    EXPECT_EQ(shown.pixel(paper.center().x(), paper.top() + 3), qRgb(255, 255, 255));
    const int inset = EnvelopeDrawing::ToScreen(e.margin, scale);
    EXPECT_EQ(shown.pixel(paper.left() + inset, paper.center().y()), qRgb(225, 225, 225));

    const QRect senderArea(
        paper.topLeft() + QPoint(EnvelopeDrawing::ToScreen(9, scale), EnvelopeDrawing::ToScreen(9, scale)),
        QSize(EnvelopeDrawing::ToScreen(60, scale), EnvelopeDrawing::ToScreen(30, scale)));
    EXPECT_FALSE(InkIn(shown, senderArea, qRgb(0, 0, 0)).isEmpty());
    e.showSender = false;
    QImage hidden(window, QImage::Format_RGB32);
    {
        QPainter painter(&hidden);
        EnvelopeDrawing::PaintScreen(painter, window, e, scale);
    }
    EXPECT_TRUE(InkIn(hidden, senderArea, qRgb(0, 0, 0)).isEmpty());
}

TEST(Envelope, PrintedTextStandsWhereTheLayoutPutsIt) {
    QTemporaryDir dir;
    Envelope e = Sample();
    const int scale = 29;
    const QString pdf = dir.filePath(QStringLiteral("envelope.pdf"));
    QString error;
    ASSERT_TRUE(EnvelopeDrawing::WritePdf(e, scale, pdf, &error)) << error.toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    const double pointsPerMm = 72 / 25.4;
    auto find = [&](const char* text) {
        const auto found =
            std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
        return found == words.end() ? PdfWord{} : *found;
    };
    // Line i of a block at its left and its top plus i line heights; "Apt 7" is the third line.
    const PdfWord john = find("John");
    EXPECT_NEAR(john.xMin, 100 * pointsPerMm, 1.5);
    EXPECT_NEAR(john.yMin, 55 * pointsPerMm, 2.5);
    EXPECT_NEAR(find("Apt").yMin, (55 + 2 * 7) * pointsPerMm, 2.5);
    EXPECT_NEAR(find("USA").yMin, (55 + 4 * 7) * pointsPerMm, 2.5);
    // The sender has no second address line: its place moves up to the second line.
    EXPECT_NEAR(find("Ede").yMin, (10 + 2 * 5) * pointsPerMm, 2.5);
    // The printed height follows the screen height and scale: 19 px x 29 / 10 = 55 tenths of a mm.
    EXPECT_EQ(EnvelopeDrawing::PrintedFontHeight(e.address, scale), 55);
    EXPECT_NEAR(john.yMax - john.yMin, 5.5 * pointsPerMm * 1.16, 1.5); // the line box of DejaVu Sans

    e.showSender = false;
    ASSERT_TRUE(EnvelopeDrawing::WritePdf(e, scale, pdf, &error));
    const QString text = PdfText(pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("Zender")));
    EXPECT_TRUE(text.contains(QStringLiteral("Springfield"))) << text.toStdString();
}
