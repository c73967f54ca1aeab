/*
 * Shows the result of checking the open logbook and offers a repair when that result allows it.
 * The constructor runs Check and then Show, so the report is there when the window opens. OnRepair
 * runs the repair, checks again and shows the new result; when the repair fails, its error goes
 * into the summary. m_result is the state they share: Check writes it, and Show and OnRepair read
 * it.
 */
#include "stats/ui/CCheckLogbookDialog.h"

#include "stats/CDreloDoc.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCheckLogbookDialog::CCheckLogbookDialog(CDreloDoc& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_summary(new QLabel(this)), m_report(new QPlainTextEdit(this)),
      m_repair(new QPushButton(QStringLiteral("&Repair"), this)) {
    setObjectName(QStringLiteral("CheckLogbookDialog"));
    setWindowTitle(QStringLiteral("Check logbook - %1").arg(QFileInfo(doc.PathName()).fileName()));
    m_summary->setObjectName(QStringLiteral("CheckSummary"));
    m_summary->setWordWrap(true);
    m_report->setObjectName(QStringLiteral("CheckReport"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_repair->setObjectName(QStringLiteral("RepairButton"));
    m_repair->setAutoDefault(false); // Return closes the report; a repair is asked for by name
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    buttons->addButton(m_repair, QDialogButtonBox::ActionRole);
    // Close emits rejected. Repair has ActionRole, so it emits neither accepted nor rejected and
    // only runs OnRepair.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_repair, &QPushButton::clicked, this, &CCheckLogbookDialog::OnRepair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_report, 1);
    layout->addWidget(buttons);
    resize(760, 380);
    Check();
    Show();
}

void CCheckLogbookDialog::Check() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_result = CheckOpenLogbook(m_doc);
    QApplication::restoreOverrideCursor();
}

// The summary takes the first case that holds: a repair error, a check failure, a clean result, a
// repairable result, and otherwise faults a repair cannot mend.
void CCheckLogbookDialog::Show(const QString& repairError) {
    QString summary;
    if (!repairError.isEmpty())
        summary = QStringLiteral("The repair failed: %1").arg(repairError);
    else if (!m_result.failure.isEmpty())
        summary = QStringLiteral("The logbook could not be checked: %1").arg(m_result.failure);
    else if (m_result.Clean())
        summary = QStringLiteral("No fault found.");
    else if (m_result.Repairable())
        summary =
            QStringLiteral("%1 fault(s) found. Repair makes the indexes again and counts the statistics "
                           "again; no QSO is deleted.")
                .arg(m_result.Faults());
    else
        summary = QStringLiteral("%1 fault(s) found that a repair cannot mend: make a backup and keep "
                                 "this report.")
                      .arg(m_result.Faults());
    m_summary->setText(summary);
    // Each tab in the report lines is shown as ": ", so "a\tb" reads "a: b".
    m_report->setPlainText(
        m_result.Lines().join(QLatin1Char('\n')).replace(QLatin1Char('\t'), QLatin1String(": ")));
    // Repair can be pressed only while the current result is repairable.
    m_repair->setEnabled(m_result.Repairable());
}

void CCheckLogbookDialog::OnRepair() {
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool repaired = RepairOpenLogbook(m_doc, m_result, &error);
    QApplication::restoreOverrideCursor();
    // The logbook is checked again even after a failed repair, so the report and the Repair button
    // match what is stored now.
    Check();
    Show(repaired ? QString() : error);
}
