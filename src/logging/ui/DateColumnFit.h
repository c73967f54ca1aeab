#pragma once

class QTableView;

// The lists' starting widths are pixels of a small dialog font. With a larger font every column
// grows in the same proportion until a date "00-00-0000" fits the date column; widths the user
// has set are left alone by calling this only for a list without saved widths.
void FitColumnsToDates(QTableView* list, int dateColumn = 0);
