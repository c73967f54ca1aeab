#include "stats/ui/CDxccListView.h"
#include "stats/ui/ListSize.h"

#include "callsign/DxccEntity.h"
#include "common/TextRowSource.h"
#include "common/UserFeedback.h"
#include "stats/AwardCredits.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/CCanIGetDialog.h"
#include "stats/ui/CreditDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QKeyEvent>

namespace {

const QString kCreditFileProblem =
    QStringLiteral("Problems with the \".dxc\" file.\nCheck file status (read-only?)");

// How many credit lists of a logbook hold its credit file open: the last one closes it.
QHash<CDreloDoc*, int>& OpenLists() {
    // This function-local static is built on first use and shared by the lists of every document.
    static QHash<CDreloDoc*, int> lists;
    return lists;
}

QList<ListColumn> Columns() {
    // Entity and Prefix come first, then one narrow centred column per credit title; RowTexts must
    // produce its texts in the same order.
    QList<ListColumn> columns = {{QStringLiteral("Entity"), 180}, {QStringLiteral("Prefix"), 50}};
    for (const QString& title : CreditTitles())
        columns.append({title, 40, false, Qt::AlignCenter});
    return columns;
}

// A null credits pointer gives blank credit cells, used when the file is closed or a record cannot
// be read.
QStringList RowTexts(int row, const CreditRecord* credits) {
    QStringList texts = {EntityName(row), EntityPrefix(row)};
    for (int c = 0; c < kCreditCategoryCount; ++c)
        texts << (credits && credits->Granted(c) ? QStringLiteral("x") : QString());
    return texts;
}

} // namespace

CDxccListView::CDxccListView(CDreloDoc* doc, UserFeedback* feedback, QWidget* parent)
    : CMultiColumnSortListView(QStringLiteral("DxccCertificateInfo"), parent), m_doc(doc),
      m_feedback(feedback), m_rows(new TextRowSource(Columns(), this)) {
    setObjectName(QStringLiteral("CDxccListView"));
    setWindowTitle(QStringLiteral("Dxcc Award Listing"));
    SetSource(m_rows);
    WidenColumnsToTitles(this);
    connect(this, &CMultiColumnSortListView::rowDoubleClicked, this, &CDxccListView::EditRow);

    auto* totals = new QAction(QStringLiteral("Dxcc Award Credits"), this);
    totals->setObjectName(QStringLiteral("actionCreditTotals"));
    totals->setStatusTip(QStringLiteral("Dxcc Award Credits"));
    connect(totals, &QAction::triggered, this, &CDxccListView::OnCreditTotals);
    m_commands << totals;
    // The category is captured by value, so each action calls OnCanIGet with its own number; its
    // object name uses the credit title at that index.
    for (int category : CanIGetCategories()) {
        auto* action = new QAction(CanIGetMenuText(category), this);
        action->setObjectName(QStringLiteral("actionCanIGet%1").arg(CreditTitles()[category]));
        action->setStatusTip(CanIGetStatusText(category));
        connect(action, &QAction::triggered, this, [this, category] { OnCanIGet(category); });
        m_commands << action;
    }
}

CDxccListView::~CDxccListView() {
    // A view that never opened the file must not decrement the count, or it could close a file
    // another list still holds.
    if (!m_creditsOpen)
        return;
    // Example: with two lists open on one document, the first destructor leaves the count at 1,
    // and the second brings it to 0, removes the entry and closes the file.
    if (--OpenLists()[m_doc] <= 0) {
        OpenLists().remove(m_doc);
        m_doc->CloseCreditFile();
    }
}

void CDxccListView::OnInitialUpdate() {
    // The guard keeps a repeated call from counting the same view twice.
    if (!m_creditsOpen) {
        m_creditsOpen = m_doc->OpenCreditFile();
        if (m_creditsOpen)
            ++OpenLists()[m_doc];
        else if (m_feedback)
            m_feedback->ShowMessage(kCreditFileProblem);
    }
    Fill();
}

void CDxccListView::Fill() {
    std::vector<TextRow> rows;
    rows.reserve(kCreditRecordCount);
    // Entity rows run from 1 to kCreditRecordCount inclusive; each row stores its entity number as
    // row data.
    for (int row = 1; row <= kCreditRecordCount; ++row) {
        // If the file is closed or ReadCredit fails, the entity is still listed, with blank
        // credits.
        const bool read = m_creditsOpen && m_doc->ReadCredit(row);
        rows.push_back({RowTexts(row, read ? &m_doc->CreditBuffer() : nullptr), row});
    }
    m_rows->SetRows(std::move(rows));
}

void CDxccListView::EditRow(int row) {
    if (!m_creditsOpen || !m_rows->IsRow(row))
        return;
    // The display row index need not equal the entity number, so the entity is taken from the
    // row's stored data.
    const int entity = int(m_rows->RowData(row));
    if (!m_doc->ReadCredit(entity))
        return;
    CEditCreditDialog dialog(EntityName(entity), EntityPrefix(entity), m_doc->CreditBuffer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // WriteCredit takes only the entity number, so the edited record is placed in the shared
    // buffer first.
    m_doc->CreditBuffer() = dialog.Credits();
    if (!m_doc->WriteCredit(entity)) {
        if (m_feedback)
            m_feedback->ShowMessage(kCreditFileProblem);
        return;
    }
    // The row is redrawn only after a successful write, so a failed write leaves the old texts on
    // screen.
    m_rows->ReplaceRow(row, {RowTexts(entity, &m_doc->CreditBuffer()), entity});
}

void CDxccListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Space, Return and keypad Enter edit the selected row; every other key goes to the base
    // class.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        EditRow(SelectedRow());
        return;
    }
    CMultiColumnSortListView::keyPressEvent(event);
}

void CDxccListView::OnCreditTotals() {
    if (!m_creditsOpen)
        return;
    CCreditTotalsDialog dialog(CreditTotals(*m_doc), this);
    dialog.exec();
}

void CDxccListView::OnCanIGet(int category) {
    if (!m_creditsOpen)
        return;
    // The wait cursor covers only the CanIGet computation and is restored before the dialog opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<MissingEntity> missing = CanIGet(*m_doc, category);
    QApplication::restoreOverrideCursor();
    // "DxccAppl.txt" is read and written in the current folder.
    CCanIGetDialog dialog(m_doc, category, missing, m_feedback, QDir::currentPath(), this);
    dialog.exec();
}

QSize CDxccListView::sizeHint() const {
    return ListSizeHint(this, 24);
}
