#pragma once
#include "logdb/LogbookRowSource.h"
#include "logging/CallTable.h"

#include <QStringList>
#include <memory>

class CDreloDoc;
class ProgressReporter;

// The columns of the QSO-and-QSL window's list.
enum QslCheckColumn {
    kCheckDate,
    kCheckTime,
    kCheckCall,
    kCheckFreq,
    kCheckMode,
    kCheckSent,
    kCheckRcvd,
    kCheckQslSent,
    kCheckQslRcvd,
    kQslCheckColumnCount
};

// The logic of the QSO-and-QSL window, free of widgets: the call table read when the window
// opens, the QSOs a lookup lists, marking cards received or sent and what the window says about
// it. The window shows its texts after every call; tests drive it the same way.
class QsoAndQslModel {
public:
    QsoAndQslModel(CDreloDoc* doc, ProgressReporter* progress);
    ~QsoAndQslModel();

    // Opening the window: the call table is read with the progress bar.
    void Open();

    LogbookRowSource& List() { return *m_list; }
    const CallTable& Calls() const { return m_calls; }
    int Count() const { return m_list->Count(); }
    const QString& CountryLine() const { return m_countryLine; }
    const QString& Message() const { return m_message; }
    // Nine worked/confirmed lines, one per mode; the window shows CW, SSB and RTTY.
    const QStringList& WorkedLines() const { return m_workedLines; }

    // "Lookup": lists the QSOs whose callsign contains the text.
    void Lookup(const QString& text);
    // Space: the card of a listed QSO was received; false when nothing changed.
    bool MarkReceived(int row);
    // Alt+L: a card goes out for a listed QSO; false when nothing changed.
    bool MarkSentL(int row);
    // F4: the QSO of a row for the "Edit Qso" dialog (the record set stands on it); false when
    // the row is gone. ChangeDone redraws the row after the dialog wrote it.
    bool BeginChange(int row, QsoRecord* qso);
    void ChangeDone(int row);
    // F3: empties the list and the lines.
    void Clear();

private:
    bool MoveTo(int row);
    void ShowEntity(int entity);

    CDreloDoc* m_doc;
    ProgressReporter* m_progress;
    CallTable m_calls;
    std::unique_ptr<LogbookRowSource> m_list;
    QString m_countryLine;
    QString m_message;
    QStringList m_workedLines;
};

// " <name> <prefix>": the entity's name and prefix as the table holds them (padded).
QString QslCheckCountryLine(int entity);
