#pragma once
#include "logdb/DaoRecordset.h"
#include "stats/EntityStats.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <vector>

class CDreloDoc;
class ProgressReporter;
struct QsoRecord;

// The club-membership list: every logged QSO with a member of an award file, one row each.
enum AwardColumn {
    kAwardNr,
    kAwardDate,
    kAwardTime,
    kAwardCall,
    kAwardSentRst,
    kAwardRcvdRst,
    kAwardFreq,
    kAwardBand,
    kAwardMode,
    kAwardPower,
    kAwardCqzone,
    kAwardGrid,
    kAwardSentQsl,
    kAwardRcvdQsl,
    kAwardName,
    kAwardQth,
    kAwardAddress1,
    kAwardAddress2,
    kAwardRemarks,
    kAwardCountry,
    kAwardQslMgr,
    kAwardColumnCount
};

// "Nr", "Date", "Time", "Call", "SentRst", ... "Country", "QslMgr".
const QStringList& AwardListTitles();

struct AwardListRow {
    DaoBookmark bookmark = 0; // the QSO's row in the logbook
    int entity = 0;
    QStringList columns; // kAwardColumnCount texts
};

// The row of a stored QSO for member number `number`.
AwardListRow AwardRowOf(const QString& number, DaoBookmark bookmark, const QsoRecord& qso);

// For each member line in order, the member's QSOs in date order (index "CallIdx").
std::vector<AwardListRow> FillAwardList(CDreloDoc& doc, const QStringList& members);

// "Save Report As" of the list: the title line, 67 "=", one line per row in the given order,
// CR LF each.
QByteArray AwardReportBytes(const std::vector<const AwardListRow*>& rows);
QByteArray AwardReportBytes(const std::vector<AwardListRow>& rows);

// "&Analyze List".
inline constexpr int kContinentCount = 6;
// "Eu", "Na", "Sa", "Af", "As", "Oc".
const QStringList& AnalysisContinents();

struct ListAnalysis {
    int total = 0;
    int differentCalls = 0;
    int confirmed = 0;
    std::array<int, kStatsModeCount> perMode{};
    std::array<int, kContinentCount> perContinent{};
    std::array<int, kStatsBandCount> perBand{};
    // count * 100 / total, whole numbers; 0 for an empty list.
    int Percent(int count) const { return total > 0 ? int(qint64(count) * 100 / total) : 0; }
};

// One pass over the rows with the status progress "Analyzing data".
ListAnalysis AnalyzeAwardList(const std::vector<const AwardListRow*>& rows, ProgressReporter* progress);
