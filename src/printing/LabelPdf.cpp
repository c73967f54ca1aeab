#include "printing/LabelPdf.h"
#include "printing/LabelPrintJob.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace LabelPdf {

QPageLayout LabelSheetLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

QPageLayout CardLayout(int widthTenthsMm, int heightTenthsMm) {
    const QSizeF size(std::max(1, widthTenthsMm) / 10.0, std::max(1, heightTenthsMm) / 10.0);
    return QPageLayout(QPageSize(size, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());
}

bool Write(const LabelPrintJob& job, const QString& path, const QPageLayout& layout, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Drelo"));
        writer.setTitle(QCoreApplication::translate("LabelPdf", "QSL labels"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QCoreApplication::translate("LabelPdf", "The PDF file could not be started.");
            file.cancelWriting();
            return false;
        }
        for (int page = 0; page < job.PageCount(); ++page) {
            if (page > 0)
                writer.newPage();
            job.PaintPage(painter, writer, page);
        }
        painter.end();
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace LabelPdf
