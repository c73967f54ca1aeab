#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

class QPainter;
class QPaintDevice;

// One block of text on an envelope: the sender's or the addressee's five lines at a position.
// Lengths in millimetres from the envelope's top-left corner.
struct EnvelopeBlock {
    enum Line { Name, Address1, Address2, Place, Country };
    std::array<QString, 5> lines;
    int left = 0;
    int top = 0;
    int lineHeight = 5;
    // Its pixel size is the text's height on the screen; the printed height follows from it.
    QFont font;

    // The lines as they are placed, one line height apart: an empty second address line is left
    // out and the lines after it move up.
    QStringList PlacedLines() const;
    // Takes a new font; the line height grows or shrinks with the font's height.
    void ChangeFont(const QFont& newFont);
};

struct Envelope {
    int width = 114; // millimetres
    int height = 162;
    int margin = 5; // the printer's unprintable edge
    bool showSender = true;
    EnvelopeBlock sender;
    EnvelopeBlock address;
};

namespace EnvelopeDrawing {

// The screen shows the envelope at nine tenths of its size: the whole number of hundredths of a
// millimetre one pixel stands for, measured on a tenth of the envelope's height.
int ScreenScale(const Envelope& envelope, double screenDpiY);
int ToScreen(int millimetres, int scale);
// Where the envelope lies in a window of that size: centred, never beyond the top-left corner.
QRect EnvelopeRect(QSize window, const Envelope& envelope, int scale);
// The window's picture: grey background, the white envelope with a black frame, a light grey
// frame inset by the margin, and the blocks (the sender's while it is shown).
void PaintScreen(QPainter& painter, QSize window, const Envelope& envelope, int scale);

// A block's printed text height in tenths of a millimetre: its screen height in pixels times
// the screen scale, divided by ten.
int PrintedFontHeight(const EnvelopeBlock& block, int scale);
// Draws the envelope's text on a printer page whose printable area starts `margin` millimetres
// from the envelope's top and left edges.
void PaintPrinted(QPainter& painter, const QPaintDevice& device, const Envelope& envelope, int scale);
// The envelope as a one-page PDF of its own size; false with the reason in *error.
bool WritePdf(const Envelope& envelope, int scale, const QString& path, QString* error);

} // namespace EnvelopeDrawing
