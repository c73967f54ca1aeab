/*
 * A widget that shows the contest list model, with a box for the next QSO number and a status box
 * below it. The constructor connects the ContestList model to a sortable list view and creates the
 * commands through Command. It then wires model signals so the two boxes and the row commands'
 * enabled state follow every insert, removal, reset and status change. When no feedback or prompts
 * are passed, the view owns message-box fallbacks. Row commands act on the view's selected row;
 * saving and loading go through ContestFile, and loading from the logbook first asks for a start
 * moment.
 */
#include "logging/ui/CContestView.h"

#include "common/ui/CMultiColumnSortListView.h"
#include "common/ui/MessageBoxFeedback.h"
#include "logging/ContestFile.h"
#include "logging/ui/CContestQsoDialog.h"
#include "logging/ui/ContestNumberBox.h"
#include "logging/ui/DateColumnFit.h"
#include "logging/ui/MessageBoxPrompts.h"
#include "logging/ui/WaitCursor.h"
#include "stats/CDreloDoc.h"

#include <QAction>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
} // namespace

// Members initialize in declaration order: the owned fallbacks come before m_feedback and
// m_prompts, so get() reads an already constructed pointer. Moving those fields in the class would
// break this.
CContestView::CContestView(CDreloDoc* doc, UserFeedback* feedback, FormPrompts* prompts, QWidget* parent)
    : QWidget(parent), m_doc(doc),
      m_ownFeedback(feedback ? nullptr : std::make_unique<MessageBoxFeedback>(this)),
      m_ownPrompts(prompts ? nullptr : std::make_unique<MessageBoxPrompts>(this)),
      m_feedback(feedback ? feedback : m_ownFeedback.get()),
      m_prompts(prompts ? prompts : m_ownPrompts.get()), m_list(doc) {
    setObjectName(QStringLiteral("ContestView"));
    auto* group = new QGroupBox(QStringLiteral("List of qso's worked"), this);
    group->setObjectName(QStringLiteral("ContestListGroup"));
    m_view = new CMultiColumnSortListView(QString(), group);
    m_view->setObjectName(QStringLiteral("ContestList"));
    m_view->SetSource(&m_list);
    FitColumnsToDates(m_view);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->setContentsMargins(4, 4, 4, 4);
    inGroup->addWidget(m_view);
    m_next = new ContestNumberBox(QStringLiteral("Next qso will be number:"), this);
    m_next->setObjectName(QStringLiteral("NextNumberBox"));
    m_status = new ContestNumberBox(QString(), this);
    m_status->setObjectName(QStringLiteral("StatusBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(group, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_status);

    // Each Command call adds its action to m_commands, so the order of these calls is the menu
    // order that MenuCommands returns.
    Command("CheckB4Action", QStringLiteral("Check if Qso B4\tCtrl+E"), QKeySequence(Qt::CTRL | Qt::Key_E),
            &CContestView::OnCheckWorkedBefore);
    Command("SaveListAction", QStringLiteral("Save list to file"), {}, &CContestView::OnSaveList);
    Command("LoadListAction", QStringLiteral("Load list from file"), {}, &CContestView::OnLoadList);
    // Only delete and edit need a selected row, so UpdateCommands enables and disables just these
    // two.
    m_rowCommands = {Command("DeleteRowAction", QStringLiteral("Delete qso from list\tF8"), Qt::Key_F8,
                             &CContestView::OnDeleteRow),
                     Command("EditRowAction", QStringLiteral("Edit qso from list\tF4"), Qt::Key_F4,
                             &CContestView::OnEditRow)};
    Command("LoadFromDatabaseAction", QStringLiteral("Load list out of the database"), {},
            &CContestView::OnLoadFromDatabase);

    // The boxes refresh on status changes, inserts, removals and resets, so QSOs that arrive from
    // elsewhere also move the next number.
    connect(&m_list, &ContestList::statusChanged, this, &CContestView::ShowNumbers);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_list, signal, this, &CContestView::ShowNumbers);
    connect(&m_list, &QAbstractItemModel::modelReset, this, &CContestView::ShowNumbers);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CContestView::UpdateCommands);
    // A reset or a removal can drop the selected row, so the row commands are checked again then;
    // selection changes cover the rest.
    connect(&m_list, &QAbstractItemModel::modelReset, this, &CContestView::UpdateCommands);
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this, &CContestView::UpdateCommands);
    // A double-click edits the row just as F4 does.
    connect(m_view, &CMultiColumnSortListView::rowDoubleClicked, this, &CContestView::OnEditRow);
    // Sets the initial texts and command states before any signal fires.
    ShowNumbers();
    UpdateCommands();
}

CContestView::~CContestView() = default;

QAction* CContestView::Command(const char* objectName, const QString& text, const QKeySequence& key,
                               void (CContestView::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(key);
    // The keys act only while focus is inside this view, so F4 or F8 pressed in another window
    // does not reach this list.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    m_commands.push_back(action);
    return action;
}

void CContestView::ShowNumbers() {
    m_next->SetText(m_list.NextNumberText(), kGreen);
    const QString& status = m_list.Status();
    // The status shows green when it is the new-QSO text and blue for any other result.
    m_status->SetText(status, status == ContestList::kNewQso ? kGreen : kBlue);
}

void CContestView::UpdateCommands() {
    // SelectedRow gives a negative value when nothing is selected.
    const bool selected = m_view->SelectedRow() >= 0;
    for (QAction* action : m_rowCommands)
        action->setEnabled(selected);
}

void CContestView::OnCheckWorkedBefore() {
    // The boxes are redrawn right after the check so its result shows at once.
    m_list.CheckEntryForms();
    ShowNumbers();
}

void CContestView::OnSaveList() {
    ContestFile::Save(ContestFile::DefaultPath(), m_list.Rows(), m_feedback);
}

void CContestView::OnLoadList() {
    // A failed load leaves the list as it was.
    if (const std::optional<std::vector<ContestRow>> rows =
            ContestFile::Load(ContestFile::PathToLoad(), m_feedback))
        m_list.SetContestRows(*rows);
}

void CContestView::OnDeleteRow() {
    const int row = m_view->SelectedRow();
    if (m_prompts->AskOkCancel(QStringLiteral("Are you sure?"), QStringLiteral("Delete qso from list?")) &&
        row >= 0)
        m_list.RemoveRow(row);
    // The boxes are refreshed whether the row was removed or the prompt was cancelled.
    ShowNumbers();
}

void CContestView::OnEditRow() {
    const int row = m_view->SelectedRow();
    if (row < 0)
        return;
    // The dialog works on a copy of the row; the list changes only on OK, and Cancel leaves it
    // untouched.
    CContestQsoDialog dialog(m_list.RowAt(row), this);
    if (dialog.exec() == QDialog::Accepted)
        m_list.SetRowAt(row, dialog.Row());
}

void CContestView::OnLoadFromDatabase() {
    // The dialog starts at the PC's local current time, and Moment later reads those fields as
    // UTC.
    CContestQsoDialog dialog(QDateTime::currentDateTime(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Without an open logbook, the chosen moment is dropped and the list stays as it was.
    if (m_doc && m_doc->IsOpen()) {
        // The wait cursor lasts for the database load only and is restored when `wait` leaves
        // scope.
        WaitCursor wait;
        m_list.LoadFromDatabase(*m_doc->QsoSet(), dialog.Moment());
    }
    ShowNumbers();
}
