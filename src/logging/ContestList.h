#pragma once
#include "common/TextRowSource.h"

#include <QDateTime>
#include <QString>
#include <vector>

class CDreloDbSet;
class CDreloDoc;
struct QsoRecord;

// One row of the contest list, as texts: "%d-%m-%Y", "%H:%M", callsign, band, mode name.
struct ContestRow {
    QString date;
    QString time;
    QString call;
    QString band;
    QString mode;

    bool operator==(const ContestRow&) const = default;
};

// The columns of the contest list.
enum ContestColumn {
    kContestDate,
    kContestTime,
    kContestCall,
    kContestBand,
    kContestMode,
    kContestColumnCount
};

// The QSOs worked in a contest, newest on top, with the status of the last worked-before check.
// The list is texts only and never the logbook: deleting or editing a row leaves the logbook as
// it is. A list made for a logbook document takes every QSO its entry forms add.
class ContestList : public TextRowSource {
    Q_OBJECT
public:
    static const QString kWorkedBefore; // "Worked B4"
    static const QString kNewQso;       // "New qso"

    explicit ContestList(CDreloDoc* doc = nullptr, QObject* parent = nullptr);
    ~ContestList() override;

    CDreloDoc* Document() const { return m_doc; }

    // A QSO on top of the list; the status is emptied.
    void AddContestQso(const QDateTime& when, const QString& call, const QString& band, int mode);
    // Yes when a row has this callsign, band text and the name of this mode (exact comparisons).
    bool IsWorkedBefore(const QString& call, const QString& band, int mode) const;

    // "" at first, then "Worked B4" or "New qso".
    const QString& Status() const { return m_status; }
    void SetStatus(const QString& status);
    // Ctrl+E here: the status from the entry forms of the same logbook (the last one decides);
    // false when the logbook has no entry form.
    bool CheckEntryForms();
    // The number of the next QSO, "%.3d": "001" for an empty list.
    QString NextNumberText() const;

    ContestRow RowAt(int row) const;
    void SetRowAt(int row, const ContestRow& value);
    std::vector<ContestRow> Rows() const;
    void SetContestRows(const std::vector<ContestRow>& rows);

    // "Load list out of the database": every QSO from a moment on, in date order, each put on
    // top, so the newest ends on top; the rows already listed stay. Returns the number added.
    int LoadFromDatabase(CDreloDbSet& set, const QDateTime& from);

Q_SIGNALS:
    void statusChanged(const QString& status);

private:
    CDreloDoc* m_doc;
    QString m_status;
};

// Tells every contest list of a logbook of a QSO its entry form added.
void AddToContests(CDreloDoc* doc, const QsoRecord& qso);
// The entry form's worked-before check: the status of every contest list of the logbook for a
// callsign, band and mode. False when the logbook has no contest list.
bool CheckContestsWorkedBefore(CDreloDoc* doc, const QString& call, const QString& band, int mode);
