#pragma once
#include "stats/QsoRate.h"
#include "stats/RatePlot.h"

#include <QWidget>
#include <functional>

class CDreloDoc;
class QComboBox;
class QPrinter;

// The plot of "Show qso rate's": the QSO rate of the logbook's rate counters (copied when the
// window is made, so several windows may stand side by side), with the choices of scale and
// average. Changing the scale repaints; changing the average recomputes the curve.
class CStatView : public QWidget {
    Q_OBJECT
public:
    // `printer` gives the program's printer; without one the window uses a printer of its own.
    explicit CStatView(CDreloDoc* doc, std::function<QPrinter*()> printer = {}, QWidget* parent = nullptr);

    const RatePlot& Plot() const { return m_plot; }
    QComboBox* ScaleBox() const { return m_scale; }
    QComboBox* AverageBox() const { return m_average; }

    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints the plot on one page.
    void Print(QPrinter* printer) const;

private:
    void Recompute();

    std::function<QPrinter*()> m_printer;
    QsoRateCounters m_rate;
    RatePlot m_plot;
    QComboBox* m_scale;
    QComboBox* m_average;
    QWidget* m_canvas;
};
