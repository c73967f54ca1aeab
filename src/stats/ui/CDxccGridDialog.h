#pragma once
#include "stats/DxccGrid.h"

#include <QDialog>

class GridTable;
class QLabel;

// The "Dxcc", "Usa States" and "Canada Provinces" dialogs: worked/confirmed counts per band and
// mode, with the totals per band (TOTALS), per mode ("Mode\nTotals"), in mixed mode, the
// logbook's number of QSOs and the most there are to work.
class CDxccGridDialog : public QDialog {
    Q_OBJECT
public:
    CDxccGridDialog(GridKind kind, const DxccGridCounts& counts, QWidget* parent = nullptr);
    GridTable* Grid() const { return m_grid; }

private:
    GridTable* m_grid;
};
