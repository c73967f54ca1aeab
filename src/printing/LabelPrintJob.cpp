#include "printing/LabelPrintJob.h"
#include "printing/LabelCollection.h"
#include "printing/LabelPlaceholders.h"
#include "qsldesign/QslDesignFile.h"
#include "qsldesign/QslObjectPainter.h"

#include <QDir>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

LabelPrintJob::LabelPrintJob(const LabelPrintSettings& settings, Status status)
    : m_settings(settings), m_sheet(settings), m_status(status) {}

LabelPrintJob::LabelPrintJob(const LabelPrintSettings& settings, QList<QslDesignObject> design,
                             std::vector<LabelEntry> labels)
    : m_settings(settings), m_sheet(settings), m_status(labels.empty() ? Status::NoLabels : Status::Ready),
      m_design(std::move(design)), m_labels(std::move(labels)) {}

LabelPrintJob LabelPrintJob::Prepare(CDreloDbSet& set, const LabelPrintSettings& settings,
                                     const QString& baseFolder) {
    const QString path = QDir(baseFolder).absoluteFilePath(settings.designFile);
    auto design = QslDesignFile::Read(path);
    if (settings.designFile.isEmpty() || !design)
        return LabelPrintJob(settings, Status::MissingDesign);
    std::vector<LabelEntry> labels = CollectLabelEntries(set, settings.markedAs, settings.qsosPerLabel);
    SortLabelEntries(labels);
    return LabelPrintJob(settings, std::move(*design), std::move(labels));
}

void LabelPrintJob::PaintPage(QPainter& painter, const QPaintDevice& device, int page) const {
    const QslPaintScale scale = QslPaintScale::ForDevice(device);
    const QSizeF printable(device.width() / scale.unitsPerTenthMmX, device.height() / scale.unitsPerTenthMmY);
    const QPointF grid = m_sheet.GridOrigin(printable);
    const QSizeF size = m_sheet.LabelSize();
    for (const LabelSheet::Placement& place : m_sheet.Placements(page, m_labels.size())) {
        const LabelEntry& label = m_labels[place.label];
        const QPointF corner = grid + m_sheet.LabelCorner(place.column, place.row);
        const QPointF origin(scale.X(corner.x()), scale.Y(corner.y()));
        if (m_settings.outline) {
            painter.save();
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(origin, QSizeF(scale.X(size.width()), scale.Y(size.height()))));
            painter.restore();
        }
        for (const QslDesignObject& object : m_design) {
            const QString text =
                object.IsText() ? FillPlaceholders(object.Text(), label, m_settings.text) : QString();
            QslObjectPainter::Paint(painter, object, text, scale, origin);
        }
    }
}
