#pragma once
#include <QString>

// One QSO: the 20 columns of table logbook in their order, with their stored encodings.
struct QsoRecord {
    double Date = 0;      // days since 1899-12-30, UTC, time as fraction
    QString Call;         // 12
    QString Name;         // 30
    QString Qth;          // 30
    QString Address1;     // 30
    QString Address2;     // 30
    QString Remarks;      // 30
    QString Band;         // 3: "160" ... "2"
    QString Cqzone;       // 2
    QString Freq;         // 8
    QString Grid;         // 6
    QString Power;        // 4
    QString Qslmgr;       // 12
    qint16 Qslrcvd = 0;   // 0 "N", 1 "Y"
    qint16 Qslsent = 0;   // 0 "L", 1 "N", 2 "Y", 3 "D"
    qint16 Mode = 0;      // mode index 0..8
    QString Rcvd;         // 3
    QString Sent;         // 3
    qint16 Comboland = 0; // entity row, 0 = none
    QString Iota;         // 6

    bool operator==(const QsoRecord&) const = default;
};
