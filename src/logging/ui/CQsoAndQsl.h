#pragma once
#include "logging/QsoAndQslModel.h"

#include <QList>
#include <QWidget>

class CDreloDoc;
class CMultiColumnSortListView;
class ProgressReporter;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TabbedLineLabel;

// The QSO-and-QSL window of a logbook, for working through a pile of received cards: type part
// of a callsign, look the QSOs up, mark the card of the selected QSO received with Space, and
// read whether it is the first card of the country on its band or in its mode. The logic is
// QsoAndQslModel's; the window shows its texts after each command.
class CQsoAndQsl : public QWidget {
    Q_OBJECT
public:
    CQsoAndQsl(CDreloDoc* doc, ProgressReporter* progress, QWidget* parent = nullptr);

    // Reads the call table (the window's first update).
    void Open();
    QsoAndQslModel& Model() { return m_model; }
    // The commands of the window's menu, in order: Pentaro rcvd -> Y, Pentaro sent -> L,
    // Change Qso, Clear Form.
    QList<QAction*> MenuCommands() const { return m_commands; }

    void OnLookup();
    void OnMarkReceived();
    void OnMarkSentL();
    void OnChangeQso();
    void OnClearForm();

Q_SIGNALS:
    // The nine worked/confirmed lines changed (for the worked/confirmed window).
    void workedLinesChanged(const QStringList& lines);

private:
    QAction* Command(const char* objectName, const QString& text, const QKeySequence& key,
                     void (CQsoAndQsl::*handler)());
    void Show();
    void UpdateCommands();

    CDreloDoc* m_doc;
    QsoAndQslModel m_model;
    QLineEdit* m_call;
    QPushButton* m_lookup;
    QPushButton* m_received;
    CMultiColumnSortListView* m_list;
    QLabel* m_count;
    QLabel* m_countryLine;
    QLabel* m_message;
    TabbedLineLabel* m_worked[3];
    QStringList m_shownWorked;
    QList<QAction*> m_commands;
    QAction* m_changeAction = nullptr;
};
