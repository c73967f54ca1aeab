#pragma once
#include "logdb/QsoRecord.h"

#include <QDate>
#include <QString>
#include <QTime>

// The longest text each field of the QSO forms takes: the widths of the logbook columns.
namespace FieldWidth {
inline constexpr int kCall = 12;
inline constexpr int kSent = 3;
inline constexpr int kRcvd = 3;
inline constexpr int kFreq = 8;
inline constexpr int kBand = 3;
inline constexpr int kPower = 4;
inline constexpr int kCqZone = 2;
inline constexpr int kGrid = 6;
inline constexpr int kName = 30;
inline constexpr int kQth = 30;
inline constexpr int kAddress = 30;
inline constexpr int kRemarks = 30;
inline constexpr int kQslMgr = 12;
inline constexpr int kIota = 6;
} // namespace FieldWidth

// The fields of the entry form and of the "Edit Qso" dialog: one QSO as the operator sees it.
// Lists hold their positions: mode index, QSL sent and received states, entity row.
struct EntryFields {
    QDate date;
    QTime time;
    QString call;
    QString sent;
    QString rcvd;
    QString freq;
    QString band;
    int mode = 0;
    QString power;
    QString cqZone;
    QString grid;
    int qslSent = 0;
    int qslRcvd = 0;
    QString name;
    QString qth;
    QString address1;
    QString address2;
    QString remarks;
    int entity = 0;
    QString qslMgr;
    QString iota;

    // False when a text is longer than its column.
    bool FitsColumns() const;
    // Empties the fields that belong to one QSO only; date, time, frequency, band, mode, power,
    // reports and QSL states stay for the next one.
    void ClearPerQso();

    QsoRecord ToRecord() const;
    // The fields of a stored QSO, its texts without trailing blanks.
    static EntryFields FromRecord(const QsoRecord& qso);
};

bool operator==(const EntryFields& a, const EntryFields& b);
