/*
 * Builds the club membership list window. The constructor asks FillAwardList for the rows once and
 * stores their columns in a TextRowSource that the sortable list shows. Each row's entity goes
 * into a hash keyed by its QSO bookmark, because the shown rows carry only texts and the bookmark.
 * Every command reads the rows back in their shown order through ShownRows, which joins each row
 * with its entity again. Editing a QSO rewrites one row and its hash entry in place.
 */
#include "stats/ui/CAwardListView.h"
#include "stats/ui/ListSize.h"

#include "common/TextRowSource.h"
#include "common/UserFeedback.h"
#include "stats/CDreloDoc.h"
#include "stats/TextReport.h"
#include "stats/ui/CAnalyzeListDialog.h"
#include "stats/ui/QsoEditHook.h"
#include "stats/ui/ReportFileDialog.h"

#include <QAction>
#include <QApplication>

namespace {

// The widths match AwardListTitles by index. Only Nr and Freq. are flagged to sort as numbers.
QList<ListColumn> Columns() {
    // Widths in pixels; Nr and Freq. sort by their numbers.
    const int widths[kAwardColumnCount] = {40, 85, 45, 90,  50,  50,  70,  40,  55,  45, 50,
                                           55, 55, 55, 120, 120, 120, 120, 120, 150, 90};
    QList<ListColumn> columns;
    for (int c = 0; c < kAwardColumnCount; ++c)
        columns.append({AwardListTitles()[c], widths[c], c == kAwardNr || c == kAwardFreq});
    return columns;
}

QAction* MakeAction(QWidget* owner, const QString& text, const char* name, const QString& status) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(status);
    return action;
}

} // namespace

CAwardListView::CAwardListView(CDreloDoc* doc, UserFeedback* feedback, ProgressReporter* progress,
                               QWidget* parent)
    : CMultiColumnSortListView(QStringLiteral("AwardListInfo"), parent), m_doc(doc), m_feedback(feedback),
      m_progress(progress), m_rows(new TextRowSource(Columns(), this)) {
    setObjectName(QStringLiteral("CAwardListView"));
    setWindowTitle(QStringLiteral("Club membership list"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The wait cursor covers the database fill and is restored before the view gets its source.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<TextRow> rows;
    // When a bookmark appears twice, the hash keeps the later entity, while both rows stay in the
    // list.
    for (AwardListRow& row : FillAwardList(*doc, doc->AwardMembers())) {
        m_entities.insert(row.bookmark, row.entity);
        rows.push_back({std::move(row.columns), row.bookmark});
    }
    m_rows->SetRows(std::move(rows));
    QApplication::restoreOverrideCursor();
    SetSource(m_rows);
    WidenColumnsToTitles(this);

    QAction* analyze = MakeAction(this, QStringLiteral("&Analyze List"), "actionAnalyzeList",
                                  QStringLiteral("Counts the list by mode, continent and band"));
    QAction* change = MakeAction(this, QStringLiteral("C&hange Qso"), "actionAwardChangeQso",
                                 QStringLiteral("Changes the QSO of the selected row"));
    // The F4 shortcut fires while focus is in the list or its children; adding the action to the
    // view lets it fire without a menu.
    change->setShortcut(Qt::Key_F4);
    change->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(change);
    QAction* save = MakeAction(this, QStringLiteral("Save Report As"), "actionSaveAwardReport",
                               QStringLiteral("Save Report"));
    connect(analyze, &QAction::triggered, this, &CAwardListView::OnAnalyzeList);
    connect(change, &QAction::triggered, this, &CAwardListView::OnChangeQso);
    connect(save, &QAction::triggered, this, &CAwardListView::OnSaveReportAs);
    // A double-click passes the row index straight to ChangeRow, the same path as F4.
    connect(this, &CMultiColumnSortListView::rowDoubleClicked, this, &CAwardListView::ChangeRow);
    m_commands = {analyze, change, save};
}

// Rows are read in the source's current order, so a sort changes what the report and the analysis
// see. A bookmark missing from the hash gives entity 0 through QHash::value.
std::vector<AwardListRow> CAwardListView::ShownRows() const {
    std::vector<AwardListRow> rows;
    rows.reserve(size_t(m_rows->Count()));
    for (int r = 0; r < m_rows->Count(); ++r) {
        const TextRow row = m_rows->Row(r);
        rows.push_back({row.data, m_entities.value(row.data), row.texts});
    }
    return rows;
}

void CAwardListView::OnChangeQso() {
    ChangeRow(SelectedRow());
}

void CAwardListView::ChangeRow(int row) {
    if (!m_rows->IsRow(row))
        return;
    const TextRow shown = m_rows->Row(row);
    CDreloDbSet* set = m_doc->QsoSet();
    // The QSO may have left the logbook since the list was filled; then the set refuses the
    // bookmark and the row stays as it was.
    if (!set || !set->SetBookmark(shown.data)) {
        if (m_feedback)
            m_feedback->ShowMessage(QStringLiteral("This QSO is no longer in the logbook."));
        return;
    }
    // When the edit does not report success, the row stays as it was.
    if (!EditCurrentQso(m_doc, this))
        return;
    // The row shows the QSO as it is now stored.
    if (!set->SetBookmark(shown.data))
        return;
    // The Nr text is carried over so the row keeps its number. The other columns and the entity
    // come from the record the set holds after the edit.
    AwardListRow changed = AwardRowOf(shown.texts.value(kAwardNr), shown.data, set->m);
    m_entities.insert(changed.bookmark, changed.entity);
    m_rows->ReplaceRow(row, {changed.columns, changed.bookmark});
}

// The pointers point into the local vector, so they are valid only during the AnalyzeAwardList
// call.
ListAnalysis CAwardListView::Analyze() const {
    const std::vector<AwardListRow> rows = ShownRows();
    std::vector<const AwardListRow*> pointers;
    for (const AwardListRow& row : rows)
        pointers.push_back(&row);
    return AnalyzeAwardList(pointers, m_progress);
}

void CAwardListView::OnAnalyzeList() {
    // An empty list opens no dialog.
    if (m_rows->Count() == 0)
        return;
    CAnalyzeListDialog dialog(Analyze(), this);
    dialog.exec();
}

bool CAwardListView::SaveReport(const QString& path) {
    // The report is built from the rows in shown order, and the file is replaced only when the
    // write completes.
    if (!WriteTextFile(path, AwardReportBytes(ShownRows()))) {
        if (m_feedback)
            m_feedback->ShowMessage(CannotCreateReportMessage());
        return false;
    }
    return true;
}

void CAwardListView::OnSaveReportAs() {
    // An empty path writes nothing.
    const QString path = AskReportFileName(this);
    if (!path.isEmpty())
        SaveReport(path);
}

QSize CAwardListView::sizeHint() const {
    return ListSizeHint(this, 24);
}
