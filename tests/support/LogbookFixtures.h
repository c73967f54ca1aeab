#pragma once
#include "logdb/OleDate.h"
#include "logdb/QsoRecord.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <ostream>
#include <vector>

// Logbook files as older versions of the program left them, and an independent recount of the
// statistics from the rows of a logbook file.

// Builds a logbook of schema `version` (4..10): no DateIdx before 6, the old QslSentIdx before 7,
// no Iota field before 9; [setup] holds `version`. Rows get the given [Comboland] values.
void BuildOldLogbook(const QString& path, int version, const std::vector<QsoRecord>& rows);

// A QSO with the fields the statistics read.
QsoRecord MakeQso(const QString& call, int entity, int mode, const QString& band, int qslRcvd = 0,
                  int qslSent = 1, double date = 45000.0);

// Counters as the statistics file should hold them, counted from the rows read straight from the
// file: state rows 331..378 also count on 330, province rows 52..64 on 51.
std::vector<qint32> RecountStats(const QString& logbookPath);
// The counters of a statistics file as stored.
std::vector<qint32> ReadStatsFile(const QString& statsPath);
// All rows of table logbook in insertion order.
std::vector<QsoRecord> ReadRows(const QString& logbookPath);
int ReadVersion(const QString& logbookPath);

// Adds `count` QSOs of assorted calls, entities, bands, modes and QSL states to an open logbook, in
// one transaction; the i-th is on minute i after 1 January 2020.
class CDreloDoc;
bool FillLogbook(CDreloDoc& doc, int count);
// The page numbers of one b-tree of a closed logbook file ("logbook" for the table, or an index
// name), of the given page type ("leaf", "internal"), in file order.
std::vector<int> PagesOf(const QString& logbookPath, const QString& btree, const QString& pageType);
// Overwrites page `page` of a closed logbook file with garbage, as a bad sector or a stray write
// would; false when the file could not be written.
bool DamagePage(const QString& logbookPath, int page);
// The bytes of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// Readable QSOs in test failure messages.
inline void PrintTo(const QsoRecord& q, std::ostream* out) {
    *out << q.Date << ' ' << q.Call.toStdString() << " name=" << q.Name.toStdString()
         << " qth=" << q.Qth.toStdString() << " a1=" << q.Address1.toStdString()
         << " a2=" << q.Address2.toStdString() << " rem=" << q.Remarks.toStdString()
         << " band=" << q.Band.toStdString() << " cq=" << q.Cqzone.toStdString()
         << " freq=" << q.Freq.toStdString() << " grid=" << q.Grid.toStdString()
         << " pwr=" << q.Power.toStdString() << " mgr=" << q.Qslmgr.toStdString() << " rcvd=" << q.Qslrcvd
         << " sent=" << q.Qslsent << " mode=" << q.Mode << " rst=" << q.Rcvd.toStdString() << '/'
         << q.Sent.toStdString() << " land=" << q.Comboland << " iota=" << q.Iota.toStdString();
}

// QSO dates in whole minutes, as the logbook keeps them.
inline double QsoDate(int year, int month, int day, int hour, int minute) {
    return OleDateFromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}
