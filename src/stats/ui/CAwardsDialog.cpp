/*
 * Lists the award titles in one list and, once the dialog closes, gives the selected title. OK or
 * a double-click accepts the dialog, and Cancel rejects it.
 */
#include "stats/ui/CAwardsDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

CAwardsDialog::CAwardsDialog(const QStringList& titles, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("awardsDialog"));
    setWindowTitle(QStringLiteral("Awards"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("awardList"));
    m_list->addItems(titles);
    // The first title stands selected, so OK chooses what the operator sees highlighted.
    if (!titles.isEmpty())
        m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

// The title is read from the selection, not from the current row. So if the operator clears the
// selection, the result is empty even after OK.
QString CAwardsDialog::Title() const {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
