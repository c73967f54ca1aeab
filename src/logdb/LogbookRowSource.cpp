/*
 * Backs a list view over a logbook table with bookmarks only. Select and SortRows use RunQuery to
 * fetch rowids in order, and Text or Qso read a row's QSO through one shared record set. Reads go
 * through PageOf, which keeps pages of 64 rows, with their QSOs and column texts, in a
 * most-recently-used cache of 48 pages. Every new row list drops the cache, and RefreshRow drops
 * only the page of one row.
 */
#include "logdb/LogbookRowSource.h"

#include "common/ProgressReporter.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/DbFieldInfo.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace {

// QVariant types map to the engine's storage classes: floats bind as doubles, whole numbers and
// bools as integers (true binds 1), and everything else as its string form.
void Bind(SqliteStatement& stmt, int slot, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        stmt.BindDouble(slot, value.toDouble());
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        stmt.BindInt(slot, value.toLongLong());
        break;
    default:
        stmt.BindText(slot, value.toString());
    }
}

void TrimTrailing(QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    text.truncate(n);
}

void TrimTexts(QsoRecord& q) {
    for (QString* text : {&q.Call, &q.Name, &q.Qth, &q.Address1, &q.Address2, &q.Remarks, &q.Band, &q.Cqzone,
                          &q.Freq, &q.Grid, &q.Power, &q.Qslmgr, &q.Rcvd, &q.Sent, &q.Iota})
        TrimTrailing(*text);
}

} // namespace

LogbookRowSource::LogbookRowSource(DaoTableDef* table, std::vector<LogbookColumn> columns, QObject* parent)
    : ListRowSource(
          [&columns] {
              QList<ListColumn> look;
              for (const LogbookColumn& c : columns)
                  look.push_back(c.column);
              return look;
          }(),
          parent),
      m_table(table), m_columns(std::move(columns)), m_reader(table ? table->Database() : nullptr) {
    if (m_table && m_table->IsOpen())
        m_reader.Open(m_table);
}

LogbookRowSource::~LogbookRowSource() = default;

int LogbookRowSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

bool LogbookRowSource::RunQuery(const QByteArrayList& order, ProgressReporter* progress,
                                std::vector<DaoBookmark>* rows) {
    DaoDatabase* db = m_table ? m_table->Database() : nullptr;
    if (!db || !db->IsOpen() || !m_reader.IsOpen()) {
        m_lastError = QStringLiteral("The logbook is not open.");
        return false;
    }
    const QByteArray table = QuoteIdentifier(m_table->Name());
    const QByteArray where = m_query.where.isEmpty() ? QByteArray() : " WHERE " + m_query.where;
    const bool byDate = progress && m_query.dateProgress;
    SqliteStatement stmt(db->Handle(), "SELECT rowid" + QByteArray(byDate ? ", [Date]" : "") + " FROM " +
                                           table + where + " ORDER BY " + order.join(", "));
    if (!stmt.IsValid()) {
        m_lastError = stmt.PrepareError();
        return false;
    }
    // Parameters bind to slots 1, 2, and so on, so they match ?1, ?2 in the condition.
    for (int i = 0; i < m_query.parameters.size(); ++i)
        Bind(stmt, i + 1, m_query.parameters[i]);

    // The bar follows the date of the row read between the first date and the last one asked for.
    double first = m_query.fromDate;
    double last = m_query.toDate;
    if (byDate) {
        SqliteStatement newest(db->Handle(), "SELECT max([Date]) FROM " + table);
        // Capping the end at the newest stored date lets the bar reach its end when toDate lies
        // past the last row.
        if (newest.IsValid() && newest.Step() == SQLITE_ROW && !newest.ColumnIsNull(0))
            last = std::min(last, newest.ColumnDouble(0));
    }
    int shown = -1;
    QString oldText;
    if (progress) {
        progress->CreateStatusProgress(100);
        oldText = progress->SetStatusText(QStringLiteral("Reading all records"));
    }
    rows->clear();
    int rc;
    while ((rc = stmt.Step()) == SQLITE_ROW) {
        rows->push_back(stmt.ColumnInt(0));
        // The bar is updated on rows 1, 1025, 2049 and so on. For example, with a range from 45000
        // to 45100, a row dated 45025 gives 25 percent; a span of zero or less keeps 0.
        if (byDate && (rows->size() & 1023) == 1) {
            const double span = last - first;
            const int percent =
                span > 0 ? int(std::clamp((stmt.ColumnDouble(1) - first) * 100 / span, 0.0, 100.0)) : 0;
            if (percent != shown)
                progress->SetProgress(shown = percent);
        }
    }
    if (progress) {
        progress->SetProgress(100);
        progress->DestroyStatusProgress();
        progress->SetStatusText(QString());
    }
    if (rc != SQLITE_DONE) {
        m_lastError = db->LastError();
        rows->clear();
        return false;
    }
    return true;
}

bool LogbookRowSource::Select(const LogbookQuery& query, ProgressReporter* progress) {
    beginResetModel();
    DropCache();
    // m_query is set before RunQuery because RunQuery reads the condition and parameters from it,
    // and SortRows reuses them later; a failed query leaves nothing to sort by.
    m_query = query;
    m_hasQuery = true;
    const bool ok = RunQuery(query.order, progress, &m_rows);
    if (!ok)
        m_hasQuery = false;
    ResetSortColumn();
    endResetModel();
    return ok;
}

void LogbookRowSource::SetBookmarks(std::vector<DaoBookmark> bookmarks) {
    beginResetModel();
    DropCache();
    m_rows = std::move(bookmarks);
    m_hasQuery = false;
    ResetSortColumn();
    endResetModel();
}

void LogbookRowSource::Clear() {
    SetBookmarks({});
}

bool LogbookRowSource::SortRows(int column, Qt::SortOrder order) {
    if (!m_hasQuery || column < 0 || size_t(column) >= m_columns.size() ||
        m_columns[size_t(column)].orderBy.isEmpty())
        return false;
    QByteArrayList terms;
    for (const QByteArray& expression : m_columns[size_t(column)].orderBy)
        terms.push_back(order == Qt::DescendingOrder ? expression + " DESC" : expression);
    // Rows equal in the column keep the list's own order between them.
    terms += m_query.order;
    std::vector<DaoBookmark> sorted;
    // Rows go into a separate vector, so a failed query leaves the list and its cache as they
    // were.
    if (!RunQuery(terms, nullptr, &sorted))
        return false;
    m_rows = std::move(sorted);
    DropCache();
    return true;
}

std::unique_ptr<QsoRecord> LogbookRowSource::Read(DaoBookmark bookmark) const {
    if (!m_reader.IsOpen() || !m_reader.SetBookmark(bookmark))
        return nullptr;
    // The QSO is copied out of the shared reader, whose member changes at the next seek.
    auto qso = std::make_unique<QsoRecord>(m_reader.m);
    TrimTexts(*qso);
    return qso;
}

const LogbookRowSource::Page* LogbookRowSource::PageOf(int row) const {
    if (!IsRow(row))
        return nullptr;
    const int number = row / kPageRows;
    if (auto it = m_pageIndex.find(number); it != m_pageIndex.end()) {
        // splice moves the hit page to the front without invalidating the iterators held in
        // m_pageIndex.
        m_pages.splice(m_pages.begin(), m_pages, it->second);
        return &*it->second;
    }
    Page page;
    page.first = number * kPageRows;
    const int end = std::min(Count(), page.first + kPageRows);
    // The last page may be short: with 130 rows, page 2 holds only rows 128 and 129.
    for (int r = page.first; r < end; ++r) {
        std::unique_ptr<QsoRecord> qso = Read(m_rows[size_t(r)]);
        QStringList texts;
        // A row no longer found gets a null QSO and an empty text list, which Text turns into
        // empty strings.
        if (qso) {
            texts.reserve(qsizetype(m_columns.size()));
            for (const LogbookColumn& c : m_columns)
                texts.push_back(c.text ? c.text(*qso) : QString());
        }
        page.texts.push_back(std::move(texts));
        page.qsos.push_back(std::move(qso));
    }
    m_pages.push_front(std::move(page));
    m_pageIndex[number] = m_pages.begin();
    // The back of the list is the least recently used page; its index entry is erased first, while
    // its first row can still be read.
    if (m_pages.size() > kCachedPages) {
        m_pageIndex.erase(m_pages.back().first / kPageRows);
        m_pages.pop_back();
    }
    return &m_pages.front();
}

QString LogbookRowSource::Text(int row, int column) const {
    const Page* page = PageOf(row);
    return page ? page->texts[size_t(row - page->first)].value(column) : QString();
}

const QsoRecord* LogbookRowSource::Qso(int row) const {
    const Page* page = PageOf(row);
    // The pointer lives in the cache and stays valid only until its page is dropped or evicted by
    // a later read.
    return page ? page->qsos[size_t(row - page->first)].get() : nullptr;
}

void LogbookRowSource::RefreshRow(int row) {
    if (!IsRow(row))
        return;
    const int number = row / kPageRows;
    // The whole page is dropped, so every row on it is read again the next time it is shown.
    if (auto it = m_pageIndex.find(number); it != m_pageIndex.end()) {
        m_pages.erase(it->second);
        m_pageIndex.erase(it);
    }
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void LogbookRowSource::ForEachQso(const std::function<bool(int row, const QsoRecord& qso)>& visit) const {
    // Reads bypass the page cache, so a pass over a long list neither fills it nor evicts the
    // pages on screen.
    for (int row = 0; row < Count(); ++row) {
        if (std::unique_ptr<QsoRecord> qso = Read(m_rows[size_t(row)]))
            if (!visit(row, *qso))
                return;
    }
}

void LogbookRowSource::DropCache() {
    m_pages.clear();
    m_pageIndex.clear();
}
