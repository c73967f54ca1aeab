#pragma once
#include "common/ui/CMultiColumnSortListView.h"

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

// A list opened for the first time (no widths saved under its name) widens every column whose
// title would be cut to the width its title needs.
inline void WidenColumnsToTitles(CMultiColumnSortListView* view) {
    if (!CMultiColumnSortListView::SavedColumnWidths(view->ListName()).isEmpty() || !view->model())
        return;
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < view->model()->columnCount(); ++c)
        view->setColumnWidth(c, std::max(view->columnWidth(c), header->sectionSizeHint(c)));
}
