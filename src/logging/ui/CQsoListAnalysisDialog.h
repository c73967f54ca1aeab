#pragma once
#include "logging/QsoListAnalysis.h"

#include <QDialog>

// "Analyze List": the QSOs of a list per mode, continent, band and IOTA group, the continents
// and bands also as bars of their share.
class CQsoListAnalysisDialog : public QDialog {
    Q_OBJECT
public:
    explicit CQsoListAnalysisDialog(const QsoListAnalysis& analysis, QWidget* parent = nullptr);
};
