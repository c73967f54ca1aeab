#pragma once
#include "common/ListRowSource.h"
#include "logdb/CDreloDbSet.h"

#include <QByteArrayList>
#include <QVariantList>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

class DaoDatabase;
class DaoTableDef;
class ProgressReporter;

// One column of a list of logbook rows: its look, its text for a QSO, and the expressions over
// the table's columns that the database orders by when the list is sorted by it.
struct LogbookColumn {
    ListColumn column;
    std::function<QString(const QsoRecord&)> text;
    QByteArrayList orderBy; // e.g. {"CAST(Freq AS REAL)", "rtrim(Freq)"}
};

// Which rows of the logbook a list shows, in which order: a condition over the table's columns
// with ?N parameters, and the order (which must end in a unique column, so every run of the
// query gives the same order).
struct LogbookQuery {
    QByteArray where; // empty: every row
    QVariantList parameters;
    QByteArrayList order{"rowid"};
    // The range of [Date] the rows are read from, when they are read in date order: the
    // progress bar then follows the date of the row read.
    bool dateProgress = false;
    double fromDate = 0;
    double toDate = 0;
};

// A list over the rows of a logbook table. It holds only the bookmarks of its rows, in list
// order; a row's QSO is read through a record set of its own when the view first shows the row,
// and kept in a cache of recently shown pages. A sort asks the database for the bookmarks in
// the new order (the condition, then ORDER BY the column's expressions), so a list of half a
// million rows sorts without reading its QSOs.
//
// The list is a picture of the logbook when it was filled: rows added later are not in it; a
// row deleted since shows empty texts.
class LogbookRowSource : public ListRowSource {
    Q_OBJECT
public:
    LogbookRowSource(DaoTableDef* table, std::vector<LogbookColumn> columns, QObject* parent = nullptr);
    ~LogbookRowSource() override;

    // Fills the list with the rows of a query, with the status progress bar (text
    // "Reading all records") when a reporter is given. False, with LastError(), when the
    // database refused the query; the list is then empty.
    bool Select(const LogbookQuery& query, ProgressReporter* progress = nullptr);
    // Fills the list with given rows in the given order. Such a list has no query to sort by
    // and keeps its order.
    void SetBookmarks(std::vector<DaoBookmark> bookmarks);
    void Clear();

    bool CanSort() const override { return m_hasQuery; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QString Text(int row, int column) const override;
    qint64 RowKey(int row) const override { return Bookmark(row); }

    int Count() const { return int(m_rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    DaoBookmark Bookmark(int row) const { return IsRow(row) ? m_rows[size_t(row)] : 0; }
    const std::vector<DaoBookmark>& Bookmarks() const { return m_rows; }
    // The QSO of a row as stored (text fields without trailing blanks); nullptr when the row is
    // outside the list or no longer in the logbook.
    const QsoRecord* Qso(int row) const;
    // Reads a row again after its QSO was changed, and redraws it.
    void RefreshRow(int row);
    // Calls `visit` with every row's QSO in list order (rows no longer in the logbook are
    // skipped); stops when it returns false. For reports and counts over the whole list.
    void ForEachQso(const std::function<bool(int row, const QsoRecord& qso)>& visit) const;

    const QString& LastError() const { return m_lastError; }

protected:
    bool SortRows(int column, Qt::SortOrder order) override;

private:
    struct Page {
        int first = 0;
        std::vector<std::unique_ptr<QsoRecord>> qsos; // nullptr: row gone
        std::vector<QStringList> texts;
    };
    static constexpr int kPageRows = 64;
    static constexpr size_t kCachedPages = 48;

    bool RunQuery(const QByteArrayList& order, ProgressReporter* progress, std::vector<DaoBookmark>* rows);
    const Page* PageOf(int row) const;
    std::unique_ptr<QsoRecord> Read(DaoBookmark bookmark) const;
    void DropCache();

    DaoTableDef* m_table;
    std::vector<LogbookColumn> m_columns;
    mutable CDreloDbSet m_reader;
    std::vector<DaoBookmark> m_rows;
    bool m_hasQuery = false;
    LogbookQuery m_query;
    QString m_lastError;
    // Recently used pages, most recent first.
    mutable std::list<Page> m_pages;
    mutable std::unordered_map<int, std::list<Page>::iterator> m_pageIndex;
};
