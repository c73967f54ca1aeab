/*
 * Shows the logbook QSOs that match m_filter through a LogbookRowSource opened on the document's
 * logbook table, or on no table when the document is missing or closed. Fill runs the filter's
 * query; after that, each command works on the rows. Change Qso edits the one selected QSO and
 * refreshes its row, Send mail turns the selected rows into a mailto URL, Analyze List walks every
 * row, and Save Report writes the whole list. Messages go through a UserFeedback, either the one
 * passed in or a message-box one this view owns. Column widths are saved under kListName when the
 * view is destroyed.
 */
#include "logging/ui/CQsoListView.h"

#include "common/ProgressReporter.h"
#include "common/ui/CMultiColumnSortListView.h"
#include "common/ui/MessageBoxFeedback.h"
#include "logdb/LogbookRowSource.h"
#include "logging/QsoListAnalysis.h"
#include "logging/QsoListColumns.h"
#include "logging/QsoReport.h"
#include "logging/ui/CEditQsoDialog.h"
#include "logging/ui/CQsoListAnalysisDialog.h"
#include "logging/ui/DateColumnFit.h"
#include "logging/ui/DesktopMail.h"
#include "logging/ui/WaitCursor.h"
#include "stats/CDreloDoc.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

// This name keys both the saved column widths and the list view's own settings.
const QString CQsoListView::kListName = QStringLiteral("QsoListInfo");

// m_ownFeedback is declared before m_feedback, so it is already built when m_feedback takes its
// pointer. It stays empty when the caller supplies feedback.
CQsoListView::CQsoListView(CDreloDoc* doc, const QsoFilter& filter, UserFeedback* feedback, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_filter(filter),
      m_ownFeedback(feedback ? nullptr : std::make_unique<MessageBoxFeedback>(this)),
      m_feedback(feedback ? feedback : m_ownFeedback.get()),
      m_rows(std::make_unique<LogbookRowSource>(doc && doc->IsOpen() ? &doc->LogbookTable() : nullptr,
                                                QsoListColumns())) {
    setObjectName(QStringLiteral("QsoListView"));
    m_list = new CMultiColumnSortListView(kListName, this);
    m_list->setObjectName(QStringLiteral("QsoList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->SetSource(m_rows.get());
    // Widths are fitted to the font only when none are saved under kListName, so widths the user
    // has set are left alone.
    if (CMultiColumnSortListView::SavedColumnWidths(kListName).isEmpty())
        FitColumnsToDates(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);

    m_changeAction =
        Command("ChangeQsoAction", QStringLiteral("C&hange Qso\tF4"), Qt::Key_F4, &CQsoListView::OnChangeQso);
    // An empty key sequence gives the action no shortcut; it is reached only from the menu.
    Command("SendMailAction", QStringLiteral("Send mail"), {}, &CQsoListView::OnSendMail);
    Command("AnalyzeListAction", QStringLiteral("&Analyze List"), {}, &CQsoListView::OnAnalyzeList);
    Command("SaveReportAction", QStringLiteral("Save Report As"), {}, &CQsoListView::OnSaveReport);
    connect(m_list, &CMultiColumnSortListView::rowDoubleClicked, this, &CQsoListView::OnChangeQso);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQsoListView::UpdateCommands);
    connect(m_rows.get(), &QAbstractItemModel::modelReset, this, &CQsoListView::UpdateCommands);
    // With no selection yet, this disables Change Qso from the start.
    UpdateCommands();
}

// Members are destroyed before the QWidget base deletes its child list, so m_rows goes first. The
// list is therefore detached from it here.
CQsoListView::~CQsoListView() {
    // The list writes its widths while its source is still there.
    m_list->SaveColumnWidths();
    m_list->SetSource(nullptr);
}

QAction* CQsoListView::Command(const char* objectName, const QString& text, const QKeySequence& key,
                               void (CQsoListView::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    m_commands.push_back(action);
    return action;
}

// The width covers columns 0 through kListGrid, or fewer if the header has fewer, plus both frame
// edges and the vertical scroll bar. The height covers the header, twenty default-height rows, the
// frame and the horizontal scroll bar.
QSize CQsoListView::sizeHint() const {
    // Date to Grid: the QSO at a glance; the rest is a scroll away.
    int width = m_list->frameWidth() * 2 + m_list->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c <= kListGrid && c < m_list->horizontalHeader()->count(); ++c)
        width += m_list->columnWidth(c);
    const int height = m_list->horizontalHeader()->sizeHint().height() +
                       20 * m_list->verticalHeader()->defaultSectionSize() + m_list->frameWidth() * 2 +
                       m_list->horizontalScrollBar()->sizeHint().height();
    return {width, height};
}

// The progress reporter is stored even when the document is closed, so Analyze List can use it
// later. With no open document, the list stays empty and no message is shown.
void CQsoListView::Fill(ProgressReporter* progress) {
    m_progress = progress;
    if (!m_doc || !m_doc->IsOpen())
        return;
    bool filled;
    {
        WaitCursor wait;
        // The list functions are registered on the database before the filter's query runs,
        // because that query is executed inside Select.
        RegisterListFunctions(m_doc->Database());
        filled = m_rows->Select(m_filter.Query(), progress);
    }
    // The wait cursor's scope has ended here, so an error box appears with the normal cursor.
    if (!filled)
        m_feedback->ShowMessage(
            QStringLiteral("The qso's could not be read from the logbook:\n%1").arg(m_rows->LastError()));
}

void CQsoListView::UpdateCommands() {
    m_changeAction->setEnabled(m_list->SelectedRow() >= 0);
}

// The dialog opens only when the document is open, the selected row has a record, and the QSO set
// can be moved to that row's bookmark. Any failure returns without a message. Only the edited row
// is re-read, and only after the dialog is accepted.
void CQsoListView::OnChangeQso() {
    const int row = m_list->SelectedRow();
    CDreloDbSet* set = m_doc && m_doc->IsOpen() ? m_doc->QsoSet() : nullptr;
    const QsoRecord* listed = m_rows->Qso(row);
    if (!set || !listed || !set->SetBookmark(m_rows->Bookmark(row)))
        return;
    CEditQsoDialog dialog(*listed, m_doc, this);
    if (dialog.exec() == QDialog::Accepted)
        m_rows->RefreshRow(row);
}

void CQsoListView::OnSendMail() {
    const QList<int> rows = m_list->SelectedRows();
    if (rows.isEmpty()) {
        m_feedback->ShowMessage(QStringLiteral(
            "First make a selection than try again\nHold Ctrl or Shift button for multiple selection ..."));
        return;
    }
    // A selection far beyond what a mail program takes is refused before its rows are read.
    constexpr int kMostRows = QsoReport::kMaxMailtoLength / 64;
    QString why;
    if (rows.size() > kMostRows) {
        why = DesktopMail::TooLongText();
    } else {
        std::vector<QStringList> texts;
        for (int row : rows)
            if (const QsoRecord* qso = m_rows->Qso(row))
                texts.push_back(QsoListTexts(*qso));
        why =
            DesktopMail::Compose(QsoReport::MailtoUrl(QsoReport::MailSubject(), QsoReport::MailBody(texts)));
    }
    // Compose returns an empty string when the mail program was opened, so only a failure shows a
    // message.
    if (!why.isEmpty())
        m_feedback->ShowMessage(why);
}

void CQsoListView::OnAnalyzeList() {
    QsoListAnalysis analysis;
    {
        WaitCursor wait;
        NullProgress none;
        // When no progress reporter has been set, the local NullProgress receives the calls, so
        // the loop needs no null checks.
        ProgressReporter& bar = m_progress ? *m_progress : none;
        bar.CreateStatusProgress(100);
        // The text handed back by SetStatusText is kept and written back once the walk ends.
        const QString oldText = bar.SetStatusText(QStringLiteral("Analyzing data"));
        const int total = m_rows->Count();
        int shown = -1;
        m_rows->ForEachQso([&](int row, const QsoRecord& qso) {
            analysis.Add(qso);
            // The product is formed in qint64 so large row counts cannot overflow int. With 3 rows
            // the bar reads 33, 66, then 100; with 1000 rows it is set at most 101 times, because
            // a value is sent only when it changes.
            const int percent = total > 0 ? int(qint64(row + 1) * 100 / total) : 100;
            if (percent != shown)
                bar.SetProgress(shown = percent);
            return true;
        });
        bar.DestroyStatusProgress();
        bar.SetStatusText(oldText);
    }
    // The dialog opens after the wait cursor's scope has closed, so it shows with the normal
    // cursor.
    CQsoListAnalysisDialog dialog(analysis, this);
    dialog.exec();
}

// The dialog starts in the current directory with "Report.txt" filled in, and a name typed without
// an extension gets ".txt". Cancelling or choosing nothing writes nothing. The whole list, not
// just the selection, is handed to QsoReport::Write together with m_feedback.
void CQsoListView::OnSaveReport() {
    QFileDialog dialog(this, QStringLiteral("Save Report"), QDir::currentPath());
    dialog.setObjectName(QStringLiteral("SaveReportDialog"));
    dialog.setNameFilters({QStringLiteral("Report Files (*.txt)"), QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QStringLiteral("Report.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    WaitCursor wait;
    QsoReport::Write(dialog.selectedFiles().constFirst(), *m_rows, m_feedback);
}
