#pragma once
#include "logging/ListAnalysis.h"

#include <QDialog>

// "Analyze List": the QSOs of a list per mode, continent, band and IOTA group, the continents
// and bands also as bars of their share.
class CAnalyzeListDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAnalyzeListDialog(const ListAnalysis& analysis, QWidget* parent = nullptr);
};
