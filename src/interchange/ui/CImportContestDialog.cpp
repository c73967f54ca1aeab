/*
 * Collects power, remarks and the QSL-sent mark for a contest-log import, then runs
 * ImportContestLog synchronously from OnImport. The constructor only builds the widgets and keeps
 * the document, path, type, callbook, manager source and reporter for OnImport. OnImport copies
 * the fields into ContestImportOptions, locks the inputs, and runs the import with a callback that
 * updates the call and number labels. It then writes a summary chosen by status. The re-enabled
 * button closes the dialog through reject, so exec reports Rejected even after a successful
 * import, and callers read Result().
 */
#include "interchange/ui/CImportContestDialog.h"

#include "callsign/QslStates.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CImportContestDialog::CImportContestDialog(CDreloDoc* doc, const QString& path, ContestLogType type,
                                           CallbookLookup* callbook, QslManagerSource* managers,
                                           ProgressReporter* progress, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_path(path), m_type(type), m_callbook(callbook), m_managers(managers),
      m_progress(progress) {
    setObjectName(QStringLiteral("ImportContestDialog"));
    setWindowTitle(QStringLiteral("Import"));
    auto* form = new QFormLayout;
    auto* file = new QLineEdit(path, this);
    file->setObjectName(QStringLiteral("ImportFileField"));
    file->setReadOnly(true);
    file->setFocusPolicy(Qt::ClickFocus);
    // Wide enough for about 28 capital M's of the dialog's font.
    file->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28);
    form->addRow(QStringLiteral("Import file:"), file);
    m_call = new QLabel(this);
    m_call->setObjectName(QStringLiteral("CallToImportLabel"));
    form->addRow(QStringLiteral("Call to import:"), m_call);
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("QsoNoLabel"));
    form->addRow(QStringLiteral("Qso no"), m_number);
    // Power starts at "100" and takes at most 4 characters.
    m_power = new QLineEdit(QStringLiteral("100"), this);
    m_power->setObjectName(QStringLiteral("UsedPowerField"));
    m_power->setMaxLength(4);
    form->addRow(QStringLiteral("Used power"), m_power);
    m_remarks = new QLineEdit(this);
    m_remarks->setObjectName(QStringLiteral("RemarksField"));
    m_remarks->setMaxLength(30);
    form->addRow(QStringLiteral("Remarks"), m_remarks);
    m_qslSent = new QComboBox(this);
    m_qslSent->setObjectName(QStringLiteral("SendQslCardsList"));
    m_qslSent->addItems(QslSentLetters());
    // The combo's index is passed on as options.qslSent, so the order of QslSentLetters must match
    // the QSL-sent indexes; kQslSentN is preselected.
    m_qslSent->setCurrentIndex(kQslSentN);
    form->addRow(QStringLiteral("Send qsl cards"), m_qslSent);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("SummaryLabel"));

    m_import = new QPushButton(QStringLiteral("Import"), this);
    m_import->setObjectName(QStringLiteral("ImportButton"));
    m_import->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(m_import, &QPushButton::clicked, this, &CImportContestDialog::OnImport);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    m_power->setFocus();
}

void CImportContestDialog::OnImport() {
    ContestImportOptions options;
    options.type = m_type;
    options.power = m_power->text();
    options.remarks = m_remarks->text();
    // currentIndex is -1 for an empty combo; qMax turns that into 0.
    options.qslSent = qMax(0, m_qslSent->currentIndex());
    // Hiding Import stops a second run. Cancel is disabled until the import returns.
    m_import->hide();
    m_cancel->setText(QStringLiteral("Ready"));
    m_cancel->setEnabled(false);
    for (QWidget* w :
         {static_cast<QWidget*>(m_power), static_cast<QWidget*>(m_remarks), static_cast<QWidget*>(m_qslSent)})
        w->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_result = ImportContestLog(*m_doc, m_path, options, m_callbook, m_managers, m_progress,
                                [this](const QString& call, int qsoNo) {
                                    // The import runs inside this handler: the labels are
                                    // painted now and then, input waits until the end.
                                    m_call->setText(call);
                                    m_number->setText(QString::number(qsoNo));
                                    // setText alone would not show, because the event loop does
                                    // not run until the import returns. An explicit repaint on
                                    // QSOs 1, 26, 51 and so on keeps the labels moving without
                                    // repainting every QSO.
                                    if (qsoNo % 25 == 1) {
                                        m_call->repaint();
                                        m_number->repaint();
                                    }
                                });
    // Must pair with the setOverrideCursor above before the summary is shown.
    QApplication::restoreOverrideCursor();
    switch (m_result.status) {
    case ContestImportResult::Imported:
        m_summary->setText(m_result.SummaryText());
        break;
    case ContestImportResult::TooLarge:
        m_summary->setText(QLatin1String(kContestLogTooLarge));
        break;
    case ContestImportResult::DatabaseFailed:
    // Both failures get the same text.
    case ContestImportResult::ReadFailed:
        m_summary->setText(QStringLiteral("The import stopped: no qso of this file was added."));
        break;
    case ContestImportResult::CannotOpen:
        m_summary->setText(QStringLiteral("The file could not be read: no qso was added."));
        break;
    }
    // Afterwards the number label shows how many QSOs were added rather than the last QSO number.
    m_number->setText(QString::number(m_result.added));
    m_cancel->setEnabled(true);
    m_cancel->setDefault(true);
    m_cancel->setFocus();
}
