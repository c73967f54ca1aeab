/*
 * Holds the listed QSOs in a deque behind a flat Qt table model. Every change goes through the
 * matching begin/end or dataChanged signals, so an attached view stays in step.
 */
#include "logging/QsoListModel.h"

int QsoListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so no index has children.
    return parent.isValid() ? 0 : Count();
}

int QsoListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kQsoListColumnCount;
}

QVariant QsoListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return Text(index.row(), index.column());
}

QVariant QsoListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= QsoListTitles().size())
        return {};
    return QsoListTitles().at(section);
}

QString QsoListModel::Text(int row, int column) const {
    if (!IsRow(row))
        return {};
    return m_rows[size_t(row)].columns.value(column);
}

void QsoListModel::Clear() {
    // An empty list skips the reset, so views are not needlessly reset.
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void QsoListModel::SetRows(std::vector<ListedQso> rows) {
    beginResetModel();
    m_rows.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endResetModel();
}

void QsoListModel::Prepend(ListedQso row) {
    beginInsertRows({}, 0, 0);
    // A deque makes adding at the front cheap for the newest QSO.
    m_rows.push_front(std::move(row));
    endInsertRows();
}

void QsoListModel::Replace(int row, ListedQso value) {
    if (!IsRow(row))
        return;
    m_rows[size_t(row)] = std::move(value);
    // All columns of the row are reported as changed, because the whole row was replaced.
    Q_EMIT dataChanged(index(row, 0), index(row, kQsoListColumnCount - 1));
}

void QsoListModel::Remove(int row) {
    // Rows outside the list are ignored here, as they are in Replace.
    if (!IsRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}
