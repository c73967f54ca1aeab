#include "common/TextRowSource.h"

#include <algorithm>
#include <iterator>
#include <numeric>

TextRowSource::TextRowSource(QList<ListColumn> columns, QObject* parent)
    : ListRowSource(std::move(columns), parent) {}

int TextRowSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QString TextRowSource::Text(int row, int column) const {
    return IsRow(row) ? m_rows[size_t(row)].row.texts.value(column) : QString();
}

qint64 TextRowSource::RowKey(int row) const {
    return IsRow(row) ? m_rows[size_t(row)].key : 0;
}

TextRow TextRowSource::Row(int row) const {
    return IsRow(row) ? m_rows[size_t(row)].row : TextRow();
}

qint64 TextRowSource::RowData(int row) const {
    return IsRow(row) ? m_rows[size_t(row)].row.data : 0;
}

void TextRowSource::SetRows(std::vector<TextRow> rows) {
    beginResetModel();
    m_rows.clear();
    for (TextRow& row : rows)
        m_rows.push_back({std::move(row), m_nextKey++});
    ResetSortColumn();
    endResetModel();
}

void TextRowSource::InsertRow(int at, TextRow row) {
    at = std::clamp(at, 0, Count());
    beginInsertRows({}, at, at);
    m_rows.insert(m_rows.begin() + at, {std::move(row), m_nextKey++});
    endInsertRows();
}

void TextRowSource::InsertRows(int at, std::vector<TextRow> rows) {
    if (rows.empty())
        return;
    at = std::clamp(at, 0, Count());
    beginInsertRows({}, at, at + int(rows.size()) - 1);
    std::vector<Stored> stored;
    stored.reserve(rows.size());
    for (TextRow& row : rows)
        stored.push_back({std::move(row), m_nextKey++});
    m_rows.insert(m_rows.begin() + at, std::make_move_iterator(stored.begin()),
                  std::make_move_iterator(stored.end()));
    endInsertRows();
}

void TextRowSource::ReplaceRow(int row, TextRow value) {
    if (!IsRow(row))
        return;
    m_rows[size_t(row)].row = std::move(value);
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TextRowSource::RemoveRow(int row) {
    if (!IsRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void TextRowSource::Clear() {
    beginResetModel();
    m_rows.clear();
    ResetSortColumn();
    endResetModel();
}

bool TextRowSource::SortRows(int column, Qt::SortOrder order) {
    const bool numeric = Columns()[column].numeric;
    // Each text is read (and a number parsed) once; the sort moves positions only.
    std::vector<size_t> place(m_rows.size());
    std::iota(place.begin(), place.end(), size_t(0));
    const bool descending = order == Qt::DescendingOrder;
    if (numeric) {
        std::vector<double> value(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i)
            value[i] = NumericSortValue(m_rows[i].row.texts.value(column));
        std::stable_sort(place.begin(), place.end(), [&](size_t a, size_t b) {
            return descending ? value[b] < value[a] : value[a] < value[b];
        });
    } else {
        std::vector<QString> text(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i)
            text[i] = m_rows[i].row.texts.value(column);
        std::stable_sort(place.begin(), place.end(), [&](size_t a, size_t b) {
            const int c = QString::compare(text[a], text[b], Qt::CaseInsensitive);
            return descending ? c > 0 : c < 0;
        });
    }
    std::deque<Stored> sorted;
    for (size_t i : place)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
    return true;
}
