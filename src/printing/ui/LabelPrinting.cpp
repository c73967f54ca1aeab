#include "printing/ui/LabelPrinting.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace LabelPrinting {

namespace {

void Message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Drelo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printMessage"));
    box.exec();
}

} // namespace

QString NoLabelsText(int markedAs) {
    return QStringLiteral("No QSO is marked %1 for a card or label.").arg(QChar(markedAs == 3 ? u'D' : u'L'));
}

std::optional<LabelPrintJob> Prepare(QWidget* parent, CDreloDbSet& set, const LabelPrintSettings& settings,
                                     const QString& baseFolder) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    LabelPrintJob job = LabelPrintJob::Prepare(set, settings, baseFolder);
    QGuiApplication::restoreOverrideCursor();
    switch (job.GetStatus()) {
    case LabelPrintJob::Status::MissingDesign:
        Message(parent, QString::fromLatin1(kMissingDesignFileText));
        return std::nullopt;
    case LabelPrintJob::Status::NoLabels:
        Message(parent, NoLabelsText(settings.markedAs));
        return std::nullopt;
    case LabelPrintJob::Status::Ready:
        break;
    }
    return job;
}

void PrintPages(QPrinter* printer, const LabelPrintJob& job) {
    int first = 1, last = job.PageCount();
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = std::max(1, printer->fromPage());
        last = std::min(last, printer->toPage() > 0 ? printer->toPage() : last);
    }
    QPainter painter;
    if (!painter.begin(printer))
        return;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer->newPage();
        job.PaintPage(painter, *printer, page - 1);
    }
    painter.end();
}

void Print(QWidget* parent, QPrinter* printer, const LabelPrintJob& job) {
    QPrintDialog dialog(printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, job.PageCount());
    printer->setFromTo(1, job.PageCount());
    if (dialog.exec() == QDialog::Accepted)
        PrintPages(printer, job);
}

void Preview(QWidget* parent, QPrinter* printer, const LabelPrintJob& job) {
    printer->setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog preview(printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter* p) { PrintPages(p, job); });
    preview.exec();
}

} // namespace LabelPrinting
