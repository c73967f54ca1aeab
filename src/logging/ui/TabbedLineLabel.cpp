#include "logging/ui/TabbedLineLabel.h"

#include <QPainter>
#include <QTextLayout>

TabbedLineLabel::TabbedLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

qreal TabbedLineLabel::TabDistance() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("0000"));
}

QSize TabbedLineLabel::sizeHint() const {
    // Eleven band columns.
    return {int(TabDistance() * 11) + 4, fontMetrics().height() + 2};
}

void TabbedLineLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setTabStopDistance(TabDistance());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(width());
    layout.endLayout();
    layout.draw(&painter, QPointF(2, (height() - fontMetrics().height()) / 2.0));
}
