#pragma once
#include "printing/LabelPrintSettings.h"

#include <QPointF>
#include <QSizeF>
#include <vector>

// Where labels go on the sheets. Labels fill a column from top to bottom, then the next column
// to the right; the first sheet may start further down, at the first free label of a used sheet.
// Lengths in tenths of a millimetre.
class LabelSheet {
public:
    struct Placement {
        size_t label; // index into the sorted labels
        int column;
        int row;
    };

    explicit LabelSheet(const LabelPrintSettings& settings);

    int LabelsPerSheet() const { return m_columns * m_rows; }
    // The position the first sheet starts at: 0 for the top-left label.
    int FirstPosition() const { return m_firstPosition; }
    int PageCount(size_t labels) const;
    // The labels on page (from 0), in printing order. The sorted list is printed from its end:
    // the first label printed is the last one.
    std::vector<Placement> Placements(int page, size_t labels) const;

    QSizeF GridSize() const;
    // The grid's top-left corner within a printable area of the given size: centred on it, then
    // moved by the offsets.
    QPointF GridOrigin(QSizeF printable) const;
    // A label's top-left corner from the grid's.
    QPointF LabelCorner(int column, int row) const;
    QSizeF LabelSize() const { return QSizeF(m_settings.labelWidth, m_settings.labelHeight); }

private:
    LabelPrintSettings m_settings;
    int m_columns;
    int m_rows;
    int m_firstPosition;
};
