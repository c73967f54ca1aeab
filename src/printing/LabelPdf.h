#pragma once
#include <QPageLayout>
#include <QString>

class LabelPrintJob;

// Writes every page of the job to a PDF file; the file appears only when it is complete.
namespace LabelPdf {

constexpr int kResolution = 600; // dots per inch of the pages' drawing

// A sheet of labels: A4 portrait, the whole paper printable.
QPageLayout LabelSheetLayout();
// One card per page: the page is the size of a label.
QPageLayout CardLayout(int widthTenthsMm, int heightTenthsMm);

bool Write(const LabelPrintJob& job, const QString& path, const QPageLayout& layout, QString* error);

} // namespace LabelPdf
