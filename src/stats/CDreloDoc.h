#pragma once
#include "logdb/CDreloDocBase.h"
#include "stats/DxccStatsStore.h"
#include "stats/QsoRate.h"
#include "stats/TextReport.h"

#include <QStringList>

// One open logbook: its database and QSO record set (CDreloDocBase) and the statistics and
// award-credit files beside it (DxccStatsStore), which follow every QSO change. Every logbook
// window is a view of one CDreloDoc.
//
// The store comes first among the bases, so it is made before the database half and outlives
// it: the database half tells it of the logbook closing while it is destroyed.
class CDreloDoc : public DxccStatsStore, public CDreloDocBase {
public:
    CDreloDoc(UserFeedback* feedback, ProgressReporter* progress)
        : DxccStatsStore(progress), CDreloDocBase(feedback, progress, this) {}

    // "Rebuild dxcc stat": counts every QSO of the logbook again. When the rows cannot all be
    // read or the file cannot be written, the counters stay as they were and error says why.
    bool RebuildDxccStats(QString* error = nullptr) { return RecountAll(Database(), LogbookTable(), error); }

    // What the statistics windows show, kept with the logbook: the current text report, the
    // counters of the last "Show qso rate's" and the member lines of the club list being opened.
    TextReport& Report() { return m_report; }
    QsoRateCounters& Rate() { return m_rate; }
    QStringList& AwardMembers() { return m_awardMembers; }

private:
    TextReport m_report;
    QsoRateCounters m_rate;
    QStringList m_awardMembers;
};
