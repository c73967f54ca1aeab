#pragma once
#include "logdb/LogbookRowSource.h"

#include <QDate>
#include <QString>

// The conditions of the filtered QSO list, as the "Filter list" dialog sets them. Every
// condition left at its value "without condition" lets every QSO through.
struct QsoFilter {
    QDate from = QDate(1945, 1, 1); // from 0:00 of this day
    QDate to;                       // to the end of this day; invalid: no end
    int mode = -1;                  // mode index, -1 all modes
    QString band;                   // compared as whole numbers; empty or 0: every band
    QString zone;                   // the same for the CQ zone
    int qslSent = -1;               // [Qslsent] value, -1 any
    int qslReceived = -1;           // [Qslrcvd] value, -1 any
    QString qslMgr;                 // equal to [Qslmgr]; empty any
    bool onlyIota = false;          // [Iota] not empty
    int country = 0;                // entity row, 0 all countries
    QString remarks;                // found in [Remarks], both in capitals; empty any

    // As stored on OK: a "To" before "From" becomes "From".
    QsoFilter Stored() const;

    // The moments the list reads between: "from" at 0:00 (a day before 30 December 1899 counts
    // as that day), and the end of "to" (its 0:00 plus one day; with no "to" the end of time).
    double FromMoment() const;
    double ToMoment() const;

    // The query of the list: the rows that meet every condition, in date order.
    LogbookQuery Query() const;
};

// The whole number at the start of a text, as the filter compares bands and zones: leading
// blanks and a sign are read, reading stops at the first character that is no digit, and a
// text without digits is 0 ("20" 20, " 7" 7, "2a" 2, "ab" 0).
int LeadingWholeNumber(const QString& text);
