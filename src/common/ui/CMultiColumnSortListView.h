#pragma once
#include <QList>
#include <QString>
#include <QTableView>

class ListRowSource;

// The shared sortable list: a report-style list with grid lines, whole-row selection and
// movable column titles over a ListRowSource. Clicking a column title sorts by that column
// (again: the other way round); the source decides how (numeric columns by value, a logbook
// source through the database). Rows are drawn only as they come into view, with one fixed row
// height, so a list of hundreds of thousands of rows opens and scrolls at once.
//
// The column widths are kept in the profile, section "ColumnWidths", under the list's name, as
// "%d," per column: read when the source is set, written when the view goes.
class CMultiColumnSortListView : public QTableView {
    Q_OBJECT
public:
    // An empty name keeps no widths.
    explicit CMultiColumnSortListView(const QString& listName = QString(), QWidget* parent = nullptr);
    ~CMultiColumnSortListView() override;

    // Shows a source (not owned); its columns take their saved widths, else their own.
    void SetSource(ListRowSource* source);
    ListRowSource* Source() const { return m_source; }
    const QString& ListName() const { return m_listName; }

    // Sorts as a click on a column title does, behind the wait cursor, and shows the arrow.
    void SortByColumn(int column, Qt::SortOrder order);

    // The selected rows in list order; the first of them, or -1.
    QList<int> SelectedRows() const;
    int SelectedRow() const;

    // Writes the widths now (the destructor does too).
    void SaveColumnWidths() const;
    // The widths saved under a list name; empty when none are.
    static QList<int> SavedColumnWidths(const QString& listName);

Q_SIGNALS:
    // A row was double-clicked.
    void rowDoubleClicked(int row);

private:
    void OnHeaderClicked(int column);

    QString m_listName;
    ListRowSource* m_source = nullptr;
};
