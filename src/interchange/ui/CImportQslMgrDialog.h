#pragma once
#include "interchange/QslMgrImport.h"

#include <QDialog>

class CQslMgrDoc;
class QLabel;
class QLineEdit;
class QPushButton;

// "Import Qslmgr": shows the file, the call being imported and the record counter; for a
// separated file it asks the separating character first. The first press of "Import" runs the
// import and turns the button into "Ready"; the next one closes the dialog.
class CImportQslMgrDialog : public QDialog {
    Q_OBJECT
public:
    CImportQslMgrDialog(CQslMgrDoc* doc, const QString& path, QslMgrFileType type, QWidget* parent = nullptr);

    void OnImport();
    const QslMgrImportResult& Result() const { return m_result; }

private:
    CQslMgrDoc* m_doc;
    QString m_path;
    QslMgrFileType m_type;
    QLineEdit* m_separator = nullptr;
    QLabel* m_call;
    QLabel* m_number;
    QPushButton* m_import;
    QPushButton* m_cancel;
    bool m_done = false;
    QslMgrImportResult m_result;
};
