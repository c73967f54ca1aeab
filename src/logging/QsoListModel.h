#pragma once
#include "logging/ListedQso.h"

#include <QAbstractTableModel>
#include <deque>
#include <vector>

// The rows of the entry form's QSO list (earlier, latest or marked QSOs), each with the bookmark
// of its logbook row. A table model, so the list view shows it directly and headless callers read
// the same rows.
class QsoListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int Count() const { return int(m_rows.size()); }
    const ListedQso& Row(int row) const { return m_rows[size_t(row)]; }
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    // A text of a row, empty for a row or column outside the list.
    QString Text(int row, int column) const;

    void Clear();
    void SetRows(std::vector<ListedQso> rows);
    void Prepend(ListedQso row);
    void Replace(int row, ListedQso value);
    void Remove(int row);

private:
    std::deque<ListedQso> m_rows;
};
