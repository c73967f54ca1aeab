#pragma once
#include "stats/LogbookCheck.h"

#include <QDialog>

class CDreloDoc;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Check logbook": what a check of the active logbook found, with Repair when a repair can mend
// it (indexes made again, statistics counted again; no row is ever deleted).
class CCheckLogbookDialog : public QDialog {
    Q_OBJECT
public:
    CCheckLogbookDialog(CDreloDoc& doc, QWidget* parent = nullptr);

    const LogbookCheckResult& Result() const { return m_result; }

private:
    void Check();
    void Show(const QString& repairError = {});
    void OnRepair();

    CDreloDoc& m_doc;
    LogbookCheckResult m_result;
    QLabel* m_summary;
    QPlainTextEdit* m_report;
    QPushButton* m_repair;
};
