#pragma once
#include "interchange/ContestLogImport.h"

#include <QDialog>

class CallbookLookup;
class CDreloDoc;
class ProgressReporter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QslManagerSource;

// "Import": imports a Cabrillo or TR-log file into the logbook. It asks what contest logs do
// not carry (power, remarks, the QSL-sent mark), shows the call and number of each QSO while it
// imports, and a summary at the end. During the import "Cancel" reads "Ready" and is disabled;
// afterwards it closes the dialog.
class CImportContestDialog : public QDialog {
    Q_OBJECT
public:
    CImportContestDialog(CDreloDoc* doc, const QString& path, ContestLogType type, CallbookLookup* callbook,
                         QslManagerSource* managers, ProgressReporter* progress, QWidget* parent = nullptr);

    void OnImport();
    const ContestImportResult& Result() const { return m_result; }

private:
    CDreloDoc* m_doc;
    QString m_path;
    ContestLogType m_type;
    CallbookLookup* m_callbook;
    QslManagerSource* m_managers;
    ProgressReporter* m_progress;
    QLabel* m_call;
    QLabel* m_number;
    QLineEdit* m_power;
    QLineEdit* m_remarks;
    QComboBox* m_qslSent;
    QLabel* m_summary;
    QPushButton* m_import;
    QPushButton* m_cancel;
    ContestImportResult m_result;
};
