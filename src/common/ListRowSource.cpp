#include "common/ListRowSource.h"

#include <limits>
#include <unordered_map>
#include <utility>

ListRowSource::ListRowSource(QList<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

int ListRowSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListRowSource::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() < m_columns.size())
        return QVariant::fromValue(m_columns[index.column()].alignment);
    return {};
}

QVariant ListRowSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns[section].alignment);
    return {};
}

void ListRowSource::sort(int column, Qt::SortOrder order) {
    if (!CanSort() || column < 0 || column >= m_columns.size())
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows the view holds on to (selection, current row) are found again by their keys.
    const QModelIndexList held = persistentIndexList();
    std::vector<qint64> keys;
    keys.reserve(size_t(held.size()));
    for (const QModelIndex& index : held)
        keys.push_back(RowKey(index.row()));
    if (!SortRows(column, order)) {
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return;
    }
    m_sortColumn = column;
    m_sortOrder = order;
    if (!held.isEmpty()) {
        std::unordered_map<qint64, int> wanted;
        for (qint64 key : keys)
            wanted.emplace(key, -1);
        const int rows = rowCount();
        size_t found = 0;
        for (int row = 0; row < rows && found < wanted.size(); ++row) {
            auto it = wanted.find(RowKey(row));
            if (it != wanted.end() && it->second < 0) {
                it->second = row;
                ++found;
            }
        }
        QModelIndexList moved;
        moved.reserve(held.size());
        for (qsizetype i = 0; i < held.size(); ++i) {
            const int row = wanted[keys[size_t(i)]];
            moved.push_back(row < 0 ? QModelIndex() : index(row, held[i].column()));
        }
        changePersistentIndexList(held, moved);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

double NumericSortValue(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= n || !text[i].isDigit())
        return -std::numeric_limits<double>::infinity();
    double value = 0;
    double scale = 0; // 0 before the decimal point, then the weight of the next digit
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            const int digit = c.digitValue();
            if (scale == 0) {
                value = value * 10 + digit;
            } else {
                value += digit * scale;
                scale /= 10;
            }
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (scale == 0)
                scale = 0.1;
        } else {
            break;
        }
    }
    return negative ? -value : value;
}
