#pragma once
#include "common/ui/CMultiColumnSortListView.h"

#include <QList>

class CDreloDoc;
class QAction;
class TextRowSource;
class UserFeedback;

// "Dxcc Award Listing": one line per entity row 1..456 with its display prefix and the 16 DXCC
// award credits the operator has been granted, kept in the logbook's award-credit file. A
// double-click, the space bar or Return edits a line's credits. Its commands: "Dxcc Award
// Credits" (the totals) and the fifteen "Can I get" lists. While the credit file cannot be opened
// the entities are listed without credits and the commands do nothing.
class CDxccListView : public CMultiColumnSortListView {
    Q_OBJECT
public:
    CDxccListView(CDreloDoc* doc, UserFeedback* feedback, QWidget* parent = nullptr);
    ~CDxccListView() override;

    // The first display: opens the credit file (or says why it cannot) and lists the entities.
    void OnInitialUpdate();
    bool CreditsOpen() const { return m_creditsOpen; }

    // Commands.
    void OnCreditTotals();
    void OnCanIGet(int category);
    // Edits the credits of a list row in "Edit Dxcc Award Credit List".
    void EditRow(int row);

    QList<QAction*> MenuCommands() const { return m_commands; }
    QSize sizeHint() const override;
    TextRowSource* Rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();

    CDreloDoc* m_doc;
    UserFeedback* m_feedback;
    TextRowSource* m_rows;
    bool m_creditsOpen = false;
    QList<QAction*> m_commands;
};
