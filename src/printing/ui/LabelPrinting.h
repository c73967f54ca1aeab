#pragma once
#include "printing/LabelPrintJob.h"

#include <optional>

class CDreloDbSet;
class QPrinter;
class QWidget;

// Printing cards and labels from the entry form: preparation with its messages, the print dialog
// with the page range, print preview, and the pages themselves.
namespace LabelPrinting {

// Reads the design and collects the labels behind a wait cursor. A missing design file or no
// QSO marked for printing is said in a message box and gives nothing.
std::optional<LabelPrintJob> Prepare(QWidget* parent, CDreloDbSet& set, const LabelPrintSettings& settings,
                                     const QString& baseFolder);
// The print dialog (pages 1 to the page count), then the chosen pages.
void Print(QWidget* parent, QPrinter* printer, const LabelPrintJob& job);
void Preview(QWidget* parent, QPrinter* printer, const LabelPrintJob& job);
// Draws the printer's page range (every page when none is chosen), one sheet per page.
void PrintPages(QPrinter* printer, const LabelPrintJob& job);

// The message for a job without labels.
QString NoLabelsText(int markedAs);

} // namespace LabelPrinting
