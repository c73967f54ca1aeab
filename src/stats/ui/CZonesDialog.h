#pragma once
#include "stats/ZoneOverview.h"

#include <QDialog>

class GridTable;

// "Zones Worked/Confirmed by band": one row per band, one column per CQ zone 1..40, each cell
// "W" (worked), "C" (confirmed) or empty.
class CZonesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CZonesDialog(const ZoneOverview& overview, QWidget* parent = nullptr);
    GridTable* Grid() const { return m_grid; }

private:
    GridTable* m_grid;
};
