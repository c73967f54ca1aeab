/*
 * A group box that paints one large text under its title, drawn twice to give a shadow. SetText
 * repaints only on a change.
 */
#include "logging/ui/ContestNumberBox.h"

#include <QPainter>

ContestNumberBox::ContestNumberBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QFont ContestNumberBox::BigFont() const {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(32);
    font.setWeight(QFont::Bold);
    return font;
}

void ContestNumberBox::SetText(const QString& text, const QColor& colour) {
    // An unchanged text and colour cause no repaint.
    if (text == m_text && colour == m_colour)
        return;
    m_text = text;
    m_colour = colour;
    update();
}

QSize ContestNumberBox::sizeHint() const {
    const QFontMetrics big(BigFont());
    // The height is the title font's line, plus one line of the big font, plus 24 pixels of
    // margin.
    return {QGroupBox::sizeHint().width(), fontMetrics().height() + big.height() + 24};
}

void ContestNumberBox::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(BigFont());
    // The text stands in the box below its title.
    const QRect box = rect().adjusted(0, fontMetrics().height() / 2, 0, -16);
    // The highlight-coloured copy goes first and sits 5 pixels higher, so the coloured text drawn
    // over it leaves a shadow above.
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawText(box.translated(1, 6), Qt::AlignCenter, m_text);
    painter.setPen(m_colour);
    painter.drawText(box.translated(1, 11), Qt::AlignCenter, m_text);
}
