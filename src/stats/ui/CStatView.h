#pragma once
#include "stats/QsoRate.h"
#include "stats/RatePlot.h"

#include <QWidget>

class CDreloDoc;
class QComboBox;
class QPrinter;

// The plot of "Show qso rate's": the QSO rate of the logbook's rate counters (copied when the
// window is made, so several windows may stand side by side), with the choices of scale and
// average. Changing the scale repaints; changing the average recomputes the curve.
class CStatView : public QWidget {
    Q_OBJECT
public:
    explicit CStatView(CDreloDoc* doc, QWidget* parent = nullptr);

    const RatePlot& Plot() const { return m_plot; }
    QComboBox* ScaleBox() const { return m_scale; }
    QComboBox* AverageBox() const { return m_average; }

    void OnFilePrint();
    // Prints the plot on one page.
    void Print(QPrinter* printer) const;

private:
    void Recompute();

    QsoRateCounters m_rate;
    RatePlot m_plot;
    QComboBox* m_scale;
    QComboBox* m_average;
    QWidget* m_canvas;
};
