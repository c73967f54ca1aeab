#include "printing/Envelope.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

QStringList EnvelopeBlock::PlacedLines() const {
    QStringList placed;
    for (int i = 0; i < int(lines.size()); ++i)
        if (i != Address2 || !lines[size_t(i)].isEmpty())
            placed << lines[size_t(i)];
    return placed;
}

void EnvelopeBlock::ChangeFont(const QFont& newFont) {
    const int oldHeight = font.pixelSize();
    const int newHeight = newFont.pixelSize();
    if (oldHeight > 0 && newHeight > 0)
        lineHeight = std::max(1, int(std::lround(double(lineHeight) * newHeight / oldHeight)));
    font = newFont;
}

namespace EnvelopeDrawing {

namespace {

constexpr int kGrey = 175;
constexpr int kInnerFrame = 225;

void PaintBlock(QPainter& painter, const EnvelopeBlock& block, QPointF corner, double unitsPerMm,
                const QFont& font) {
    painter.setFont(font);
    const int ascent = painter.fontMetrics().ascent();
    const QStringList lines = block.PlacedLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QPointF at =
            corner + QPointF(block.left * unitsPerMm, (block.top + i * block.lineHeight) * unitsPerMm);
        painter.drawText(at + QPointF(0, ascent), lines[i]);
    }
}

} // namespace

int ScreenScale(const Envelope& envelope, double screenDpiY) {
    const int tenth = std::max(1, envelope.height) * 10; // a tenth of the height, in hundredths of a mm
    const int pixels = std::max(1, int(tenth / 100.0 * 0.9 * screenDpiY / 25.4));
    return std::max(1, tenth / pixels);
}

int ToScreen(int millimetres, int scale) {
    return millimetres * 100 / std::max(1, scale);
}

QRect EnvelopeRect(QSize window, const Envelope& envelope, int scale) {
    const QSize size(ToScreen(envelope.width, scale), ToScreen(envelope.height, scale));
    const QPoint corner(std::max(0, (window.width() - size.width()) / 2),
                        std::max(0, (window.height() - size.height()) / 2));
    return QRect(corner, size);
}

void PaintScreen(QPainter& painter, QSize window, const Envelope& envelope, int scale) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), window), QColor(kGrey, kGrey, kGrey));
    const QRect paper = EnvelopeRect(window, envelope, scale);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(paper);
    const int inset = ToScreen(envelope.margin, scale);
    painter.setPen(QColor(kInnerFrame, kInnerFrame, kInnerFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(paper.adjusted(inset, inset, -inset, -inset));
    painter.setPen(Qt::black);
    const double pixelsPerMm = 100.0 / std::max(1, scale);
    if (envelope.showSender)
        PaintBlock(painter, envelope.sender, paper.topLeft(), pixelsPerMm, envelope.sender.font);
    PaintBlock(painter, envelope.address, paper.topLeft(), pixelsPerMm, envelope.address.font);
    painter.restore();
}

int PrintedFontHeight(const EnvelopeBlock& block, int scale) {
    return std::max(1, block.font.pixelSize()) * scale / 10;
}

void PaintPrinted(QPainter& painter, const QPaintDevice& device, const Envelope& envelope, int scale) {
    const double unitsPerMm = device.logicalDpiY() / 25.4;
    const QPointF origin(-envelope.margin * unitsPerMm, -envelope.margin * unitsPerMm);
    painter.save();
    painter.setPen(Qt::black);
    auto printedFont = [&](const EnvelopeBlock& block) {
        QFont font = block.font;
        font.setPixelSize(std::max(1, int(std::lround(PrintedFontHeight(block, scale) / 10.0 * unitsPerMm))));
        return font;
    };
    if (envelope.showSender)
        PaintBlock(painter, envelope.sender, origin, unitsPerMm, printedFont(envelope.sender));
    PaintBlock(painter, envelope.address, origin, unitsPerMm, printedFont(envelope.address));
    painter.restore();
}

bool WritePdf(const Envelope& envelope, int scale, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Drelo"));
        const QSizeF size(std::max(1, envelope.width), std::max(1, envelope.height));
        // The printable area starts at the margin, as on a printer whose edge the margin measures.
        const double m =
            std::clamp(double(envelope.margin), 0.0, std::floor(std::min(size.width(), size.height()) / 3));
        writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(m, m, m, m), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QCoreApplication::translate("Envelope", "The PDF file could not be started.");
            file.cancelWriting();
            return false;
        }
        Envelope onPage = envelope;
        onPage.margin = int(m);
        PaintPrinted(painter, writer, onPage, scale);
        painter.end();
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace EnvelopeDrawing
