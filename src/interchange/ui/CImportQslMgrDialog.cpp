/*
 * Dialog around ImportQslManagers. The constructor shows the file and, for a separated file only,
 * a one-character separator field. Import works in two steps: the first press runs the import with
 * a callback that updates the call and record labels and sets m_done; the second press calls
 * accept. The Cancel button disappears when the import starts, so that button can only reject
 * before anything was stored.
 */
#include "interchange/ui/CImportQslMgrDialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CImportQslMgrDialog::CImportQslMgrDialog(CQslMgrDoc* doc, const QString& path, QslMgrFileType type,
                                         QWidget* parent)
    : QDialog(parent), m_doc(doc), m_path(path), m_type(type) {
    setObjectName(QStringLiteral("ImportQslMgrDialog"));
    setWindowTitle(QStringLiteral("Import Qslmgr"));
    auto* form = new QFormLayout;
    auto* file = new QLineEdit(path, this);
    file->setObjectName(QStringLiteral("ImportFileField"));
    file->setReadOnly(true);
    file->setFocusPolicy(Qt::ClickFocus);
    file->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28);
    form->addRow(QStringLiteral("Import file:"), file);
    m_call = new QLabel(this);
    m_call->setObjectName(QStringLiteral("CallToImportLabel"));
    form->addRow(QStringLiteral("Call to import:"), m_call);
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("RecordNoLabel"));
    form->addRow(QStringLiteral("Record no"), m_number);
    // m_separator stays null for a KELDO file; OnImport and the focus choice below test it.
    if (type == QslMgrFileType::Separated) {
        m_separator = new QLineEdit(QStringLiteral(","), this);
        m_separator->setObjectName(QStringLiteral("SeparatorField"));
        m_separator->setMaxLength(1);
        m_separator->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 3);
        form->addRow(QStringLiteral("Separating character"), m_separator);
    }

    m_import = new QPushButton(QStringLiteral("Import"), this);
    m_import->setObjectName(QStringLiteral("ImportButton"));
    m_import->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(m_import, &QPushButton::clicked, this, &CImportQslMgrDialog::OnImport);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    (m_separator ? static_cast<QWidget*>(m_separator) : m_import)->setFocus();
}

void CImportQslMgrDialog::OnImport() {
    // Second press, after the import: the button now reads "Ready" and closes the dialog.
    if (m_done) {
        accept();
        return;
    }
    m_cancel->hide();
    m_import->setEnabled(false);
    QChar separator = QLatin1Char(',');
    if (m_separator) {
        const QString text = m_separator->text();
        // An emptied field falls back to a comma; only the first character is used.
        separator = text.isEmpty() ? QLatin1Char(',') : text.front();
        m_separator->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_result = ImportQslManagers(*m_doc, m_path, m_type, separator, [this](const QString& call, int number) {
        // Shown as they come, without taking input: the import runs inside this handler.
        m_call->setText(call);
        m_number->setText(QString::number(number));
        // Forces a repaint on records 1, 51, 101 and so on, since the event loop does not run
        // during the import.
        if (number % 50 == 1) {
            m_call->repaint();
            m_number->repaint();
        }
    });
    QApplication::restoreOverrideCursor();
    // The counter ends on the number of records stored rather than the last running number.
    m_number->setText(QString::number(m_result.records));
    m_done = true;
    m_import->setText(QStringLiteral("Ready"));
    m_import->setEnabled(true);
    m_import->setFocus();
}
