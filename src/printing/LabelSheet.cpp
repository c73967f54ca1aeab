#include "printing/LabelSheet.h"

#include <algorithm>

LabelSheet::LabelSheet(const LabelPrintSettings& settings)
    : m_settings(settings), m_columns(std::max(1, settings.columns)), m_rows(std::max(1, settings.rows)) {
    const int first = settings.firstLabel - 1;
    m_firstPosition = first < 0 || first >= LabelsPerSheet() ? 0 : first;
}

int LabelSheet::PageCount(size_t labels) const {
    if (labels == 0)
        return 0;
    const size_t positions = labels + size_t(m_firstPosition);
    const size_t perSheet = size_t(LabelsPerSheet());
    return int(positions / perSheet + (positions % perSheet ? 1 : 0));
}

std::vector<LabelSheet::Placement> LabelSheet::Placements(int page, size_t labels) const {
    std::vector<Placement> placements;
    if (page < 0 || page >= PageCount(labels))
        return placements;
    const size_t perSheet = size_t(LabelsPerSheet());
    const size_t start = page == 0 ? size_t(m_firstPosition) : 0;
    const size_t printedBefore = page == 0 ? 0 : size_t(page) * perSheet - size_t(m_firstPosition);
    size_t next = printedBefore;
    for (size_t n = start; n < perSheet && next < labels; ++n, ++next)
        placements.push_back({labels - 1 - next, int(n / size_t(m_rows)), int(n % size_t(m_rows))});
    return placements;
}

QSizeF LabelSheet::GridSize() const {
    return QSizeF(double(m_columns) * m_settings.labelWidth +
                      double(m_columns - 1) * m_settings.horizontalSpace,
                  double(m_rows) * m_settings.labelHeight + double(m_rows - 1) * m_settings.verticalSpace);
}

QPointF LabelSheet::GridOrigin(QSizeF printable) const {
    const QSizeF grid = GridSize();
    return QPointF((printable.width() - grid.width()) / 2 + m_settings.offsetLeft,
                   (printable.height() - grid.height()) / 2 + m_settings.offsetTop);
}

QPointF LabelSheet::LabelCorner(int column, int row) const {
    return QPointF(double(column) * (m_settings.labelWidth + m_settings.horizontalSpace),
                   double(row) * (m_settings.labelHeight + m_settings.verticalSpace));
}
