/*
 * Builds the QSO-and-QSL window once in the constructor and hands all logic to m_model, which
 * lives inside the window and owns the list shown in m_list. Each command handler (lookup, mark
 * received, mark sent L, change, clear) calls into the model and then calls Show, which copies the
 * model's count, country line, message and worked lines into the labels. Show emits
 * workedLinesChanged only when those lines differ from the last ones sent. Change Qso is enabled
 * only while a row is selected, rechecked on every selection change and list reset. The menu
 * actions use widget-with-children shortcuts, so Space, Alt+L, F3 and F4 act only while focus is
 * inside this window.
 */
#include "logging/ui/CQsoAndQsl.h"

#include "common/ui/CMultiColumnSortListView.h"
#include "logging/ui/CEditQsoDialog.h"
#include "logging/ui/CapitalsValidator.h"
#include "logging/ui/DateColumnFit.h"
#include "logging/ui/TabbedLineLabel.h"
#include "logging/ui/WaitCursor.h"
#include "stats/CDreloDoc.h"

#include <QAction>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A QLabel draws its text in the WindowText role, so changing only that palette entry recolours
// this label's text and nothing else.
void Colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// The model is a member built in the initializer list from the same document and progress
// reporter, so its list exists before the view below is given its address.
CQsoAndQsl::CQsoAndQsl(CDreloDoc* doc, ProgressReporter* progress, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_model(doc, progress) {
    setObjectName(QStringLiteral("QsoAndQsl"));

    auto* lookupGroup = new QGroupBox(QStringLiteral("Lookup qso with &callname"), this);
    m_call = new QLineEdit(lookupGroup);
    m_call->setObjectName(QStringLiteral("CallEdit"));
    m_call->setMaxLength(12);
    // The validator turns typed or pasted text into a callsign in capitals, and the edit takes at
    // most 12 characters.
    m_call->setValidator(new CapitalsValidator(CapitalsValidator::Callsign, m_call));
    // With this proxy, focus given to the lookup group lands in the call edit.
    lookupGroup->setFocusProxy(m_call);
    m_lookup = new QPushButton(QStringLiteral("Lookup"), lookupGroup);
    m_lookup->setObjectName(QStringLiteral("LookupButton"));
    m_lookup->setDefault(true);
    m_lookup->setAutoDefault(true);
    m_received = new QPushButton(QStringLiteral("Pentaro rcvd"), lookupGroup);
    m_received->setObjectName(QStringLiteral("ReceivedButton"));
    m_received->setAutoDefault(false);
    auto* lookupRow = new QHBoxLayout(lookupGroup);
    lookupRow->addWidget(m_call, 1);
    lookupRow->addWidget(m_lookup);
    lookupRow->addWidget(m_received);

    auto* listGroup = new QGroupBox(QStringLiteral("List calls work&ed before"), this);
    m_list = new CMultiColumnSortListView(QString(), listGroup);
    m_list->setObjectName(QStringLiteral("QslCheckList"));
    // m_model is a member, so the list it hands out lives exactly as long as this window and the
    // view that shows it.
    m_list->SetSource(&m_model.List());
    // Column 0 is taken as the date column, and every column is widened in the same proportion
    // until a date fits in it.
    FitColumnsToDates(m_list);
    listGroup->setFocusProxy(m_list);
    auto* inList = new QVBoxLayout(listGroup);
    inList->setContentsMargins(4, 4, 4, 4);
    inList->addWidget(m_list);

    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("CountLabel"));
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Total qso's found:"), this));
    countRow->addWidget(m_count);
    countRow->addStretch();

    // The country line shows the table's padded fields: a fixed-pitch font keeps them.
    m_countryLine = new QLabel(this);
    m_countryLine->setObjectName(QStringLiteral("CountryLine"));
    m_countryLine->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Colour(m_countryLine, QColor(0, 0, 238));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("MessageLine"));
    Colour(m_message, Qt::red);

    auto* worked = new QGroupBox(QStringLiteral("Worked / Confirmed"), this);
    worked->setObjectName(QStringLiteral("WorkedGroup"));
    auto* workedGrid = new QGridLayout(worked);
    workedGrid->setContentsMargins(6, 2, 6, 2);
    workedGrid->setVerticalSpacing(0);
    auto* header = new TabbedLineLabel(worked);
    header->setObjectName(QStringLiteral("WorkedHeader"));
    // The band header goes in grid column 1, the same column as the three mode lines below it,
    // with the mode names in column 0.
    header->setText(QStringLiteral("160\t80\t40\t30\t20\t17\t15\t12\t10\t 6\t 2"));
    workedGrid->addWidget(header, 0, 1);
    // modes and names are indexed together: for i = 2 the label "RTTY" goes in row 3, column 0,
    // and m_worked[2], named "WorkedRtty", goes beside it in column 1.
    const char* modes[3] = {"CW", "SSB", "RTTY"};
    const char* names[3] = {"WorkedCw", "WorkedSsb", "WorkedRtty"};
    for (int i = 0; i < 3; ++i) {
        m_worked[i] = new TabbedLineLabel(worked);
        m_worked[i]->setObjectName(QLatin1String(names[i]));
        Colour(m_worked[i], QColor(0, 0, 238));
        workedGrid->addWidget(new QLabel(QLatin1String(modes[i]), worked), i + 1, 0);
        workedGrid->addWidget(m_worked[i], i + 1, 1);
    }
    // The empty column 2 takes all extra width, so the mode names and the worked lines keep their
    // natural width on the left.
    workedGrid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(lookupGroup);
    // Only the list group has a stretch factor, so any extra height goes to the list.
    layout->addWidget(listGroup, 1);
    layout->addLayout(countRow);
    layout->addWidget(m_countryLine);
    layout->addWidget(m_message);
    layout->addWidget(worked);
    // Tab moves from the call edit to Lookup, then to Pentaro rcvd, then into the list.
    setTabOrder(m_call, m_lookup);
    setTabOrder(m_lookup, m_received);
    setTabOrder(m_received, m_list);

    Command("ReceivedAction", QStringLiteral("Pentaro rcvd -> Y\tSpace"), Qt::Key_Space,
            &CQsoAndQsl::OnMarkReceived);
    Command("SentLAction", QStringLiteral("Pentaro sent -> L\tAlt+L"), QKeySequence(Qt::ALT | Qt::Key_L),
            &CQsoAndQsl::OnMarkSentL);
    // The action is kept so UpdateCommands can enable or disable it. It must be set before Show is
    // called at the end of the constructor, because Show calls UpdateCommands, which uses it.
    m_changeAction =
        Command("ChangeQsoAction", QStringLiteral("C&hange Qso\tF4"), Qt::Key_F4, &CQsoAndQsl::OnChangeQso);
    Command("ClearFormAction", QStringLiteral("&Clear Form\tF3"), Qt::Key_F3, &CQsoAndQsl::OnClearForm);

    connect(m_lookup, &QPushButton::clicked, this, &CQsoAndQsl::OnLookup);
    connect(m_call, &QLineEdit::returnPressed, this, &CQsoAndQsl::OnLookup);
    connect(m_received, &QPushButton::clicked, this, &CQsoAndQsl::OnMarkReceived);
    connect(m_list, &CMultiColumnSortListView::rowDoubleClicked, this, &CQsoAndQsl::OnChangeQso);
    // A reset of the model's list also clears the view's selection, so Change Qso is rechecked on
    // both events.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQsoAndQsl::UpdateCommands);
    connect(&m_model.List(), &QAbstractItemModel::modelReset, this, &CQsoAndQsl::UpdateCommands);
    // Focus given to the window as a whole goes to the call edit, ready for the next callsign.
    setFocusProxy(m_call);
    Show();
}

// Each action gets the shortcut context WidgetWithChildrenShortcut, so its key works only while
// focus is in this window or one of its children. It is appended to m_commands in call order,
// which is the order MenuCommands returns.
QAction* CQsoAndQsl::Command(const char* objectName, const QString& text, const QKeySequence& key,
                             void (CQsoAndQsl::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    m_commands.push_back(action);
    return action;
}

// Only the model reads the table here; the labels are not refreshed until a command calls Show.
void CQsoAndQsl::Open() {
    WaitCursor wait;
    m_model.Open();
}

// Show is the single place where the model's texts reach the widgets, and every command that
// changes the model ends here.
void CQsoAndQsl::Show() {
    m_count->setText(QString::number(m_model.Count()));
    m_countryLine->setText(m_model.CountryLine());
    m_message->setText(m_model.Message());
    const QStringList& lines = m_model.WorkedLines();
    for (int i = 0; i < 3; ++i)
        m_worked[i]->setText(lines.value(i));
    // m_shownWorked starts empty, so the first Show emits only if the model already has worked
    // lines. After that the signal fires only on a real change.
    if (lines != m_shownWorked) {
        m_shownWorked = lines;
        Q_EMIT workedLinesChanged(lines);
    }
    UpdateCommands();
}

void CQsoAndQsl::UpdateCommands() {
    m_changeAction->setEnabled(m_list->SelectedRow() >= 0);
}

// The wait cursor lives in its own scope, so it is restored before focus moves to the list.
void CQsoAndQsl::OnLookup() {
    {
        WaitCursor wait;
        m_model.Lookup(m_call->text());
        Show();
    }
    // The first QSO found is selected, so Space marks it at once; the arrow keys pick another.
    m_list->setFocus(Qt::OtherFocusReason);
    // When no QSO is found, the list still gets focus but no row is selected, and Change Qso stays
    // disabled.
    if (m_model.Count() > 0)
        m_list->selectRow(0);
}

// With no selection the row is -1 and nothing happens. The labels are refreshed only when the
// model reports that it marked the row.
void CQsoAndQsl::OnMarkReceived() {
    const int row = m_list->SelectedRow();
    if (row >= 0 && m_model.MarkReceived(row))
        Show();
}

void CQsoAndQsl::OnMarkSentL() {
    const int row = m_list->SelectedRow();
    if (row >= 0 && m_model.MarkSentL(row))
        Show();
}

// The row and the record copy are taken before the dialog opens. ChangeDone is told the same row
// only after the dialog is accepted; on cancel the model is not called again.
void CQsoAndQsl::OnChangeQso() {
    const int row = m_list->SelectedRow();
    QsoRecord stored;
    if (row < 0 || !m_model.BeginChange(row, &stored))
        return;
    CEditQsoDialog dialog(stored, m_doc, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_model.ChangeDone(row);
    Show();
}

void CQsoAndQsl::OnClearForm() {
    WaitCursor wait;
    m_model.Clear();
    Show();
}
