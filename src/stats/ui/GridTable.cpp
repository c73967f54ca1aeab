#include "stats/ui/GridTable.h"

#include <QHeaderView>
#include <algorithm>

GridTable::GridTable(const QStringList& rowTitles, const QStringList& columnTitles, QWidget* parent)
    : QTableWidget(int(rowTitles.size()), int(columnTitles.size()), parent) {
    setVerticalHeaderLabels(rowTitles);
    setHorizontalHeaderLabels(columnTitles);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, item);
        }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void GridTable::SetText(int row, int column, const QString& text, const QColor& colour) {
    QTableWidgetItem* cell = item(row, column);
    cell->setText(text);
    if (colour.isValid())
        cell->setForeground(colour);
}

QString GridTable::Text(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

QSize GridTable::sizeHint() const {
    int width = verticalHeader()->sizeHint().width() + 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        width += std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += std::max(sizeHintForRow(r), verticalHeader()->sectionSizeHint(r));
    return {width, height};
}

void GridTable::FitToContents() {
    resizeColumnsToContents();
    resizeRowsToContents();
    setMinimumSize(sizeHint());
}
