#pragma once
#include "common/ui/CMultiColumnSortListView.h"
#include "stats/AwardList.h"

#include <QHash>
#include <QList>

class CDreloDoc;
class ProgressReporter;
class QAction;
class TextRowSource;
class UserFeedback;

// "Club membership list": every logged QSO with a member of the award file the operator chose
// (the member lines the logbook holds when the window is made), one row each, in member order.
// Its commands: "C&hange Qso" (F4, or a double-click) edits the row's QSO and rewrites the row,
// "Save Report As" writes the list as text in the order shown, "&Analyze List" counts it by mode,
// continent and band.
class CAwardListView : public CMultiColumnSortListView {
    Q_OBJECT
public:
    CAwardListView(CDreloDoc* doc, UserFeedback* feedback, ProgressReporter* progress,
                   QWidget* parent = nullptr);

    // The rows in the order shown.
    std::vector<AwardListRow> ShownRows() const;
    TextRowSource* Rows() const { return m_rows; }

    // Commands.
    void OnChangeQso();
    void OnAnalyzeList();
    void OnSaveReportAs();
    // Writes the list to a file; false after the failure message.
    bool SaveReport(const QString& path);
    // The analysis of the rows shown, without the dialog.
    ListAnalysis Analyze() const;

    QList<QAction*> MenuCommands() const { return m_commands; }
    QSize sizeHint() const override;

private:
    void ChangeRow(int row);

    CDreloDoc* m_doc;
    UserFeedback* m_feedback;
    ProgressReporter* m_progress;
    TextRowSource* m_rows;
    QHash<qint64, int> m_entities; // bookmark: entity row
    QList<QAction*> m_commands;
};
