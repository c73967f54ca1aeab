#pragma once
#include "common/ListRowSource.h"

#include <QStringList>
#include <deque>
#include <vector>

// One row of a list held in memory: its texts, one per column, and a number the owner keeps
// with it (a bookmark, an entity row, a spot's place).
struct TextRow {
    QStringList texts;
    qint64 data = 0;
};

// A sortable list whose rows are held in memory (spots, award lists, the contest list): rows
// go in at any place, a sort compares the texts of a column (as numbers in a numeric column,
// else without regard to case) and keeps equal rows in their order.
class TextRowSource : public ListRowSource {
    Q_OBJECT
public:
    explicit TextRowSource(QList<ListColumn> columns, QObject* parent = nullptr);

    // A list that keeps the order its owner gives it (newest first, file order) refuses sorts.
    void SetSortable(bool sortable) { m_sortable = sortable; }
    bool CanSort() const override { return m_sortable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QString Text(int row, int column) const override;
    qint64 RowKey(int row) const override;

    int Count() const { return int(m_rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    // The row's texts and number; an empty row outside the list.
    TextRow Row(int row) const;
    qint64 RowData(int row) const;

    void SetRows(std::vector<TextRow> rows);
    // Inserts before `at` (0 puts the row on top; Count() or more appends).
    void InsertRow(int at, TextRow row);
    void AppendRow(TextRow row) { InsertRow(Count(), std::move(row)); }
    // Inserts several rows, in their order, before `at`.
    void InsertRows(int at, std::vector<TextRow> rows);
    void ReplaceRow(int row, TextRow value);
    void RemoveRow(int row);
    void Clear();

protected:
    bool SortRows(int column, Qt::SortOrder order) override;

private:
    struct Stored {
        TextRow row;
        qint64 key;
    };
    std::deque<Stored> m_rows;
    qint64 m_nextKey = 1;
    bool m_sortable = true;
};
