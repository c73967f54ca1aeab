/*
 * Runs the ADIF export and import menu commands around ExportAdif, MarkAdifSelectionSent and
 * ImportAdif. Each command asks for a path with AskAdifPath, does the work under a WaitCursor,
 * then reports through ShowMessage. A label-selection export also shows CQslLabelsDialog and, if
 * its box is ticked, marks the exported QSOs as sent. The import writes its questionable QSOs to
 * an error file in the current folder and opens that file in the desktop's viewer when there are
 * any.
 */
#include "interchange/ui/AdifMenuCommands.h"

#include "interchange/AdifExport.h"
#include "interchange/AdifImport.h"
#include "interchange/ui/CQslLabelsDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

const QStringList kAdifFilters = {QStringLiteral("Adif Files (*.adi)"), QStringLiteral("All Files (*)")};

// The chosen path, or empty when the dialog was cancelled.
QString AskAdifPath(QWidget* parent, bool save) {
    QFileDialog dialog(parent, save ? QStringLiteral("Save Adif file") : QStringLiteral("Load Adif file"),
                       QDir::currentPath());
    dialog.setObjectName(save ? QStringLiteral("saveAdifDialog") : QStringLiteral("loadAdifDialog"));
    dialog.setNameFilters(kAdifFilters);
    // A name typed without an extension gets ".adi".
    dialog.setDefaultSuffix(QStringLiteral("adi"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving allows a new file name; loading accepts only an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Information) {
    QMessageBox box(icon, QStringLiteral("Drelo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("adifMessage"));
    box.exec();
}

// Restores the cursor in its destructor. The braced scopes around each call end it before any
// message box appears.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void ExportAdifCommand(QWidget* parent, CDreloDoc& doc, AdifSelection selection, ProgressReporter* progress) {
    const QString path = AskAdifPath(parent, true);
    if (path.isEmpty())
        return;
    AdifExportResult result;
    {
        WaitCursor wait;
        result = ExportAdif(doc, path, selection, progress);
    }
    // An empty readError means the file could not be made; otherwise the database read error is
    // shown with its text.
    if (!result.ok) {
        ShowMessage(parent,
                    result.readError.isEmpty() ? QLatin1String(kCannotMakeAdifFile)
                                               : QLatin1String(kCouldNotReadDatabase) + result.readError,
                    QMessageBox::Warning);
        return;
    }
    // An empty logbook ends the command silently.
    if (result.emptyLogbook)
        return;
    const QString missing =
        result.withoutFrequency > 0 ? AdifWithoutFrequencyText(result.withoutFrequency) : QString();
    // Only the full export ends here; label selections go on to the labels dialog.
    if (selection == AdifSelection::All) {
        ShowMessage(parent, missing.isEmpty() ? QLatin1String(kAdifExportReady)
                                              : QLatin1String(kAdifExportReady) + u'\n' + missing);
        return;
    }
    if (!missing.isEmpty())
        ShowMessage(parent, missing);
    CQslLabelsDialog labels(parent);
    if (labels.exec() == QDialog::Accepted && labels.SetQslSent()) {
        QString readError;
        int marked = 0;
        {
            WaitCursor wait;
            marked = MarkAdifSelectionSent(doc, selection, &readError);
        }
        // A negative count means the marking failed, but it is only reported when an error text
        // came back.
        if (marked < 0 && !readError.isEmpty())
            ShowMessage(parent, QLatin1String(kCouldNotReadDatabase) + readError, QMessageBox::Warning);
    }
}

void ImportAdifCommand(QWidget* parent, CDreloDoc& doc, ProgressReporter* progress) {
    const QString path = AskAdifPath(parent, false);
    if (path.isEmpty())
        return;
    // Resolved once, so the import writes to the same file that is later opened.
    const QString errorPath = QDir::current().absoluteFilePath(QLatin1String(kErrorFileName));
    AdifImportResult result;
    {
        WaitCursor wait;
        result = ImportAdif(doc, path, errorPath, progress);
    }
    switch (result.status) {
    case AdifImportResult::CannotOpen:
        ShowMessage(parent, QLatin1String(kCannotOpenAdifFile), QMessageBox::Warning);
        return;
    // A file without a header end ends the command with no message at all.
    case AdifImportResult::NoHeaderEnd:
        return;
    case AdifImportResult::ReadFailed:
        ShowMessage(parent, QLatin1String(kCouldNotReadDatabase) + result.error, QMessageBox::Warning);
        // After this warning, control falls through to the error-file check and the summary below.
        break;
    case AdifImportResult::Imported:
    case AdifImportResult::DatabaseFailed:
        break;
    }
    // A missing error file gets a warning, but the summary still follows.
    if (!result.errorFileMade)
        ShowMessage(parent, QLatin1String(kCannotMakeErrorFile), QMessageBox::Warning);
    ShowMessage(parent, result.SummaryText());
    // The desktop's own editor for text files, never a shell command.
    if (result.questionable > 0 && result.errorFileMade)
        QDesktopServices::openUrl(QUrl::fromLocalFile(errorPath));
}
