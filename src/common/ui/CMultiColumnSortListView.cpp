#include "common/ui/CMultiColumnSortListView.h"

#include "common/ListRowSource.h"

#include <QApplication>
#include <QHeaderView>
#include <QSettings>
#include <algorithm>

namespace {

const QString kSection = QStringLiteral("ColumnWidths");

QString Key(const QString& listName) {
    return kSection + QLatin1Char('/') + listName;
}

} // namespace

CMultiColumnSortListView::CMultiColumnSortListView(const QString& listName, QWidget* parent)
    : QTableView(parent), m_listName(listName) {
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // One fixed height for every row: the view never measures rows it does not show.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(12);
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, this, &CMultiColumnSortListView::OnHeaderClicked);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowDoubleClicked(index.row()); });
}

CMultiColumnSortListView::~CMultiColumnSortListView() {
    SaveColumnWidths();
}

void CMultiColumnSortListView::SetSource(ListRowSource* source) {
    m_source = source;
    setModel(source);
    horizontalHeader()->setSortIndicatorShown(false);
    if (!source)
        return;
    const QList<int> saved = SavedColumnWidths(m_listName);
    const QList<ListColumn>& columns = source->Columns();
    for (int c = 0; c < columns.size(); ++c)
        setColumnWidth(c, c < saved.size() ? saved[c] : columns[c].width);
}

void CMultiColumnSortListView::OnHeaderClicked(int column) {
    if (!m_source || !m_source->CanSort())
        return;
    const Qt::SortOrder order =
        m_source->SortColumn() == column && m_source->SortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                        : Qt::AscendingOrder;
    SortByColumn(column, order);
}

void CMultiColumnSortListView::SortByColumn(int column, Qt::SortOrder order) {
    if (!m_source || !m_source->CanSort())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_source->sort(column, order);
    QApplication::restoreOverrideCursor();
    if (m_source->SortColumn() == column) {
        horizontalHeader()->setSortIndicator(column, order);
        horizontalHeader()->setSortIndicatorShown(true);
    }
    if (const QModelIndex current = currentIndex(); current.isValid())
        scrollTo(current);
}

QList<int> CMultiColumnSortListView::SelectedRows() const {
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CMultiColumnSortListView::SelectedRow() const {
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void CMultiColumnSortListView::SaveColumnWidths() const {
    if (m_listName.isEmpty() || !m_source)
        return;
    QString value;
    for (int c = 0; c < m_source->columnCount(); ++c)
        value += QString::number(columnWidth(c)) + QLatin1Char(',');
    QSettings().setValue(Key(m_listName), value);
}

QList<int> CMultiColumnSortListView::SavedColumnWidths(const QString& listName) {
    QList<int> widths;
    if (listName.isEmpty())
        return widths;
    // A hand-edited value is read up to its first number that is no usable width.
    const QString value = QSettings().value(Key(listName)).toString();
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int width = part.trimmed().toInt(&ok);
        if (!ok || width <= 0 || width > 4000)
            break;
        widths.push_back(width);
    }
    return widths;
}
