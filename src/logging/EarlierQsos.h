#pragma once
#include "logging/ListedQso.h"

#include <functional>
#include <vector>

class CDreloDbSet;
struct EntryFields;

// Name, QTH, addresses, QSL manager and IOTA found in stored QSOs with exactly the typed
// callsign; each value comes from the last such row read that has one.
struct CopyBack {
    QString qslMgr;
    QString name;
    QString address1;
    QString address2;
    QString qth;
    QString iota;

    void Take(const QsoRecord& qso);
    // Writes every value found into the form's fields; fields without a value stay as they are.
    void ApplyTo(EntryFields& fields) const;
};

// Asked with 1000, 10000 and 25000 as the list passes those sizes; false ends the listing.
using ContinueListing = std::function<bool(int listed)>;

// "There are more than %d qso's\nContinue?"
QString MoreThanQuestion(int listed);

// The queries behind the entry form's QSO list. Each moves the record set (and may change its
// current index); an empty logbook lists nothing.
namespace EarlierQsos {

// The latest `count` QSOs by date and time, newest first.
std::vector<ListedQso> Latest(CDreloDbSet& set, int count = 30);

// Every QSO whose callsign begins with `call`, in callsign and date order. Rows are listed only
// when `listRows` is set; `copyBack`, when given, collects the values of rows with exactly `call`.
std::vector<ListedQso> ByCallPrefix(CDreloDbSet& set, const QString& call, bool listRows,
                                    const ContinueListing& more, CopyBack* copyBack);

// Every QSO of an entity row, newest first (each row goes to the top of the list). Copy-back
// as above for the rows with exactly `call`.
std::vector<ListedQso> ByCountry(CDreloDbSet& set, int entity, const QString& call, bool listRows,
                                 const ContinueListing& more, CopyBack* copyBack);

// Every QSO whose [Qslsent] is `state`, in entity row and callsign order.
std::vector<ListedQso> MarkedSent(CDreloDbSet& set, int state);

} // namespace EarlierQsos
