#pragma once
#include "logging/QsoEntryModel.h"
#include "logging/ui/FormWidgets.h"

#include <QList>
#include <QWidget>
#include <memory>

class CDreloDoc;
class EntryLookups;
class EntrySettings;
class FormPrompts;
class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimeEdit;
class QTimer;
class DropDownList;
class TabbedLineLabel;

// The QSO entry form of an open logbook: every contact is typed here. The window reads the
// operator's input into a QsoEntryModel, which holds all the rules, and shows its results.
//
// Its commands are QActions with their menu texts and keys. They work while the focus is
// anywhere in the form; the main frame puts MenuCommands() into its logbook menu and tool bar
// and follows actualTimeChanged() with its Actual Time button.
class CDreloView : public QWidget {
    Q_OBJECT
public:
    // Without settings the program's profile is read; without prompts message boxes are shown.
    explicit CDreloView(CDreloDoc* doc, EntrySettings* settings = nullptr, FormPrompts* prompts = nullptr,
                        QWidget* parent = nullptr);
    // Writes the remembered values back to the profile.
    ~CDreloView() override;

    // The commands of the logbook menu, in menu order: Add Qso, Clear Form, Set Rst, Actual Time,
    // Lookup Qso's, Change Qso, Delete Qso, Set Qsl Rcvd to Y, Set Qsl Sent to L, Lookup Qso's
    // marked "L", Lookup Qso's marked "D", Check if Qso B4, Callbook lookup.
    QList<QAction*> MenuCommands() const { return m_menuCommands; }
    // Commands reached by key only: set date and time now (Alt+F3), latest QSOs (Ctrl+F6).
    QList<QAction*> KeyCommands() const { return m_keyCommands; }
    QAction* ActualTimeAction() const { return m_actualTimeAction; }

    QsoEntryModel& Model() { return m_model; }
    // The callbook and QSL-manager database the form asks (leaving the callsign field, F2, the
    // "Edit Qso" dialog); without them the form asks neither.
    void SetLookups(std::shared_ptr<const EntryLookups> lookups);
    bool ActualTime() const { return m_model.ActualTime(); }

    // The transceiver's reading: mode (kept while the form shows PSK31) and frequency.
    void SetRadioReading(int mode, const QString& frequency);
    // After another window wrote callsign, reports, name, QTH, remarks and mode into the form:
    // the date and time become now, the callsign is taken as typed and its field's work runs;
    // with addNow the QSO is added as by F10.
    void TakeExternalQso(bool addNow);
    // The setup sheet stored new station settings: the form uses them from now on.
    void StationSettingsChanged();

    // The buttons of the main frame's "Logbook" bar land here (bound in LoggingWindows.cpp) and
    // run the form's commands.
    void OnLookupQso();
    void OnChangeQso();
    void OnDeleteQso();
    void OnSetQslRcvd();
    void OnClearForm();
    void OnSetRst();
    void OnAddQso();
    void OnActualTime();

Q_SIGNALS:
    void actualTimeChanged(bool on);
    // A QSO was written to the logbook (for the contest windows).
    void qsoAdded(const QsoRecord& qso);
    // The nine worked/confirmed lines changed (for the worked/confirmed window).
    void workedLinesChanged(const QStringList& lines);
    // The envelope window is wanted for these five address lines.
    void envelopeRequested(const QStringList& addressLines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFields();
    void BuildLayout();
    void BuildCommands();
    void Connect();
    QAction* Command(const char* objectName, const QString& text, const QKeySequence& key,
                     void (CDreloView::*handler)());
    void Show();
    void UpdateCommands();
    void TriggerCommand(const char* objectName);
    int SelectedRow() const;
    void FocusAfterEntry();

    void OnAdd();
    void OnClear();
    void OnActualTimeToggled(bool on);
    void OnSetNow();
    void OnLatest();
    void OnLookup();
    void OnLookupL();
    void OnCheckWorkedBefore();
    void OnLookupD();
    void OnChange();
    void OnDelete();
    void OnQslReceived();
    void OnQslSentL();
    void OnPrintEnvelopes();
    void OnListDoubleClick();
    void OnCallbookLookup();

    std::unique_ptr<EntrySettings> m_ownSettings;
    std::unique_ptr<FormPrompts> m_ownPrompts;
    CDreloDoc* m_doc;
    FormPrompts* m_prompts;
    std::shared_ptr<const EntryLookups> m_lookups;
    QsoEntryModel m_model;
    QStringList m_shownWorked;

    FormWidgets::QsoFields m_f;
    QCheckBox* m_byCountry;
    QCheckBox* m_listBefore;
    QGroupBox* m_listGroup;
    QTableView* m_list;
    QLabel* m_count;
    QLabel* m_countryLine;
    QLabel* m_distanceLine;
    TabbedLineLabel* m_worked[3];
    QTimer* m_clock;

    QList<QAction*> m_menuCommands;
    QList<QAction*> m_keyCommands;
    QAction* m_addAction = nullptr;
    QAction* m_actualTimeAction = nullptr;
    QList<QAction*> m_rowCommands;
};
