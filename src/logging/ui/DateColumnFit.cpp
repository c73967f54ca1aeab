#include "logging/ui/DateColumnFit.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

void FitColumnsToDates(QTableView* list, int dateColumn) {
    const int columns = list->horizontalHeader()->count();
    const int dateWidth = list->columnWidth(dateColumn);
    if (dateColumn >= columns || dateWidth <= 0)
        return;
    // The same room around the text as the entry form's list leaves.
    const double scale = std::max(
        1.0, (list->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + 10) / double(dateWidth));
    for (int c = 0; c < columns; ++c)
        list->setColumnWidth(c, int(list->columnWidth(c) * scale + 0.5));
}
