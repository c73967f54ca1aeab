#pragma once
#include "logging/ContestList.h"

#include <QList>
#include <QWidget>
#include <memory>

class CDreloDoc;
class CMultiColumnSortListView;
class ContestNumberBox;
class FormPrompts;
class QAction;
class UserFeedback;

// The contest window of a logbook: the QSOs of the contest (newest on top), the number of the
// next QSO and the result of the last worked-before check in large letters. Every QSO an entry
// form of the same logbook adds comes in on top. The list is saved to and loaded from
// "contest.bin" in the program's folder and can be filled from the logbook.
class CContestView : public QWidget {
    Q_OBJECT
public:
    // Without feedback or prompts message boxes are shown.
    explicit CContestView(CDreloDoc* doc, UserFeedback* feedback = nullptr, FormPrompts* prompts = nullptr,
                          QWidget* parent = nullptr);
    ~CContestView() override;

    ContestList& List() { return m_list; }
    // The commands of the window's menu, in order: Check if Qso B4, Save list to file, Load list
    // from file, Delete qso from list, Edit qso from list, Load list out of the database.
    QList<QAction*> MenuCommands() const { return m_commands; }

    void OnCheckWorkedBefore();
    void OnSaveList();
    void OnLoadList();
    void OnDeleteRow();
    void OnEditRow();
    void OnLoadFromDatabase();

private:
    QAction* Command(const char* objectName, const QString& text, const QKeySequence& key,
                     void (CContestView::*handler)());
    void ShowNumbers();
    void UpdateCommands();

    CDreloDoc* m_doc;
    std::unique_ptr<UserFeedback> m_ownFeedback;
    std::unique_ptr<FormPrompts> m_ownPrompts;
    UserFeedback* m_feedback;
    FormPrompts* m_prompts;
    ContestList m_list;
    CMultiColumnSortListView* m_view;
    ContestNumberBox* m_next;
    ContestNumberBox* m_status;
    QList<QAction*> m_commands;
    QList<QAction*> m_rowCommands;
};
