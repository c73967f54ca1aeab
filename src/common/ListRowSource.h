#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One column of a sortable list: its title, its starting width in pixels, whether it sorts by
// numeric value, and how its texts stand.
struct ListColumn {
    QString title;
    int width = 70;
    bool numeric = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The rows of a sortable multi-column list (CMultiColumnSortListView shows one). It is a table
// model of texts whose sort() orders the rows where they live: a source in memory sorts its
// rows, a source over the logbook asks the database for the new order and fetches the texts of
// a row only when the view shows it.
//
// A source names each row with a key that does not change when the rows are reordered, so the
// view's selection follows its rows through a sort.
class ListRowSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListRowSource(QList<ListColumn> columns, QObject* parent = nullptr);

    const QList<ListColumn>& Columns() const { return m_columns; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Orders the rows by a column; a column outside the list, or a source that keeps its own
    // order, changes nothing.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // False for a list whose order is its meaning (newest first, file order).
    virtual bool CanSort() const { return true; }
    // The column of the last sort, -1 while the rows stand in the source's own order.
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    // The text of a cell, empty outside the list. A source that fetches on demand fetches here.
    virtual QString Text(int row, int column) const = 0;
    // The key of a row; stays with the row through every sort.
    virtual qint64 RowKey(int row) const = 0;

protected:
    // Puts the rows in the order of a column (ties in their present order where the source can);
    // false when the order could not be made, leaving the rows as they were.
    virtual bool SortRows(int column, Qt::SortOrder order) = 0;
    // Forgets the last sort column (a source that was refilled in its own order).
    void ResetSortColumn() { m_sortColumn = -1; }

private:
    QList<ListColumn> m_columns;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// The value a numeric column sorts by: the leading number of the text, after leading blanks.
// The first '.' or ',' is the decimal point and later ones are skipped, so the logbook's
// frequency "14.012.0" reads 14.0120 and a spot's "14012.5" reads 14012.5. A text without a
// leading digit sorts before every number.
double NumericSortValue(const QString& text);
