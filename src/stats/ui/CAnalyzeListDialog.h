#pragma once
#include "stats/AwardList.h"

#include <QDialog>

class GridTable;

// "Analyze List": the totals of a club list per mode, continent and band.
class CAnalyzeListDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAnalyzeListDialog(const ListAnalysis& analysis, QWidget* parent = nullptr);
    GridTable* Continents() const { return m_continents; }
    GridTable* Bands() const { return m_bands; }

private:
    GridTable* m_continents;
    GridTable* m_bands;
};
