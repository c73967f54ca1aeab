#include "interchange/ui/FileMenuCommands.h"

#include "callbook/CallbookLookup.h"
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "common/ui/MainFrameHost.h"
#include "common/ui/WindowKinds.h"
#include "interchange/AdifExport.h"
#include "interchange/QslLabelFile.h"
#include "interchange/SqlScriptExport.h"
#include "interchange/ui/CImportContestDialog.h"
#include "interchange/ui/CQslLabelsDialog.h"
#include "logging/QslManagerSource.h"
#include "settings/DreloSettings.h"
#include "stats/CDreloDoc.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace {

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A fixed-name file in the current folder: true when it may be written (it is new, or the
// operator agreed to replace it).
bool MayWrite(MainFrameHost& host, const QString& path, const char* question) {
    return !QFile::exists(path) || host.Feedback().AskOkCancel(QLatin1String(question));
}

} // namespace

void ImportContestLogCommand(MainFrameHost& host, CDreloDoc& doc, ContestLogType type) {
    const bool cabrillo = type == ContestLogType::Cabrillo;
    QFileDialog dialog(host.Window(), QStringLiteral("Open"), QDir::currentPath());
    dialog.setObjectName(cabrillo ? QStringLiteral("openCabrilloDialog") : QStringLiteral("openTrLogDialog"));
    dialog.setNameFilters(
        {cabrillo ? QStringLiteral("Cabrillo Files (*.cbr)") : QStringLiteral("Tr log Files (*.dat)"),
         QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(cabrillo ? QStringLiteral("cbr") : QStringLiteral("dat"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ImportContestLogFile(host, doc, type, dialog.selectedFiles().constFirst());
}

void ImportContestLogFile(MainFrameHost& host, CDreloDoc& doc, ContestLogType type, const QString& path) {
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return;
    probe.close();
    const SetupMain& settings = host.Settings().main;
    // One callbook for the whole file: it is checked once and answers every QSO.
    CallbookLookup callbook(settings.callbook, settings.callbookDrive, &host.Feedback(), &host.Progress());
    auto* managers = dynamic_cast<QslManagerSource*>(host.ToolDocument(kKindQslMgr));
    CImportContestDialog dialog(&doc, path, type, &callbook, managers, &host.Progress(), host.Window());
    dialog.exec();
}

void ExportSqlScriptCommand(MainFrameHost& host, CDreloDoc& doc) {
    CDreloDbSet* set = doc.QsoSet();
    if (!set || set->GetRecordCount() <= 0)
        return;
    const QString path = QDir::current().absoluteFilePath(QLatin1String(kSqlScriptFileName));
    if (!MayWrite(host, path, kSqlScriptExists))
        return;
    SqlScriptResult result;
    {
        WaitCursor wait;
        const QString old = host.Progress().SetStatusText(QStringLiteral("Export to tab separated file"));
        result = ExportSqlScript(doc, path, &host.Progress());
        host.Progress().SetStatusText(old);
    }
    host.Feedback().ShowMessage(result.ok ? QLatin1String(kSqlScriptReady)
                                          : QLatin1String(kSqlScriptCannotCreate));
}

void ExportQslLabelsCommand(MainFrameHost& host, CDreloDoc& doc, int mark) {
    const SetupMain& settings = host.Settings().main;
    const QString path = QDir::current().absoluteFilePath(QLatin1String(kQslLabelFileName));
    std::vector<std::vector<QslLabelRecord>> labels;
    {
        WaitCursor wait;
        labels = CollectQslLabels(doc, mark);
    }
    if (!MayWrite(host, path, kQslLabelExists))
        return;
    const QByteArray text = QslLabelText(labels, settings.labels == 1, settings.callname);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush()) {
        host.Feedback().ShowMessage(QLatin1String(kQslLabelCannotCreate));
        return;
    }
    file.close();
    CQslLabelsDialog made(host.Window(), QLatin1String(kQslLabelMade));
    if (made.exec() == QDialog::Accepted && made.SetQslSent()) {
        WaitCursor wait;
        MarkAdifSelectionSent(doc, mark == 3 ? AdifSelection::MarkedD : AdifSelection::MarkedL);
    }
}
