#include "stats/ui/ReportFileDialog.h"

#include <QFileDialog>

QString AskReportFileName(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Save Report"), QStringLiteral("."),
                       QStringLiteral("Report Files (*.txt);;All Files (*)"));
    dialog.setObjectName(QStringLiteral("saveReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("Report.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
