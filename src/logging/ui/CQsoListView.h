#pragma once
#include "logging/QsoFilter.h"

#include <QList>
#include <QWidget>
#include <memory>

class CDreloDoc;
class CMultiColumnSortListView;
class LogbookRowSource;
class ProgressReporter;
class QAction;
class UserFeedback;

// The filtered QSO list of a logbook: every QSO that meets the conditions of the "Filter list"
// dialog, one row with all its fields, sortable by any column. From it the operator changes a
// QSO, mails a selection, saves the list as a report or has it analysed.
class CQsoListView : public QWidget {
    Q_OBJECT
public:
    // The column widths are kept under this name in "ColumnWidths".
    static const QString kListName;

    // Without feedback message boxes are shown.
    CQsoListView(CDreloDoc* doc, const QsoFilter& filter, UserFeedback* feedback = nullptr,
                 QWidget* parent = nullptr);
    ~CQsoListView() override;

    // Lists the QSOs (the view's first update), with the progress bar.
    void Fill(ProgressReporter* progress);

    const QsoFilter& Filter() const { return m_filter; }
    LogbookRowSource& Rows() { return *m_rows; }
    CMultiColumnSortListView* List() const { return m_list; }
    // The commands of the window's menu, in order: Change Qso, Send mail, Analyze List, Save
    // Report As.
    QList<QAction*> MenuCommands() const { return m_commands; }

    void OnChangeQso();
    void OnSendMail();
    void OnAnalyzeList();
    void OnSaveReport();

    // Where the status-bar progress of Analyze List goes (the frame's, once shown).
    void SetProgress(ProgressReporter* progress) { m_progress = progress; }

    // Room for the first columns and about twenty rows: the frame opens at this size.
    QSize sizeHint() const override;

private:
    QAction* Command(const char* objectName, const QString& text, const QKeySequence& key,
                     void (CQsoListView::*handler)());
    void UpdateCommands();

    CDreloDoc* m_doc;
    QsoFilter m_filter;
    std::unique_ptr<UserFeedback> m_ownFeedback;
    UserFeedback* m_feedback;
    ProgressReporter* m_progress = nullptr;
    std::unique_ptr<LogbookRowSource> m_rows;
    CMultiColumnSortListView* m_list;
    QList<QAction*> m_commands;
    QAction* m_changeAction = nullptr;
};
