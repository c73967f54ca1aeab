#pragma once
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

// The size a list window opens with: every column at its width (up to `maxWidth`) and `rows`
// rows.
inline QSize ListSizeHint(const QTableView* view, int rows, int maxWidth = 1200) {
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    const int columns = view->model() ? view->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c)
        width += view->columnWidth(c);
    const int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height() +
                       rows * view->verticalHeader()->defaultSectionSize();
    return {std::min(width, maxWidth), height};
}
