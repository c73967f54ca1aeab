#include "app/ui/LogbookFileDialog.h"

#include <QFileDialog>

QString LogbookFileDialog(QWidget* parent, const QString& objectName, const QString& title,
                          const QString& folder) {
    QFileDialog dialog(parent, title, folder, QStringLiteral("Logbook Files (*.dat);;All Files (*)"));
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // New may name a file that does not exist yet, and says that it makes one; Open only takes
    // an existing one.
    const bool creates = objectName == QLatin1String("NewLogbookDialog");
    dialog.setFileMode(creates ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (creates)
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Create"));
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
