#pragma once
#include <QList>

class CDreloDoc;
class ContestList;
class QsoEntryModel;

// The windows of one logbook that talk to each other: every QSO the entry form adds goes into
// the contest lists of the same logbook, and the worked-before check runs between the entry
// forms and the contest lists of one logbook, from either side. Each registers itself for as
// long as it lives.
namespace LogbookPeers {

void AddContest(CDreloDoc* doc, ContestList* contest);
void RemoveContest(ContestList* contest);
void AddEntryForm(CDreloDoc* doc, QsoEntryModel* form);
void RemoveEntryForm(QsoEntryModel* form);

QList<ContestList*> Contests(const CDreloDoc* doc);
QList<QsoEntryModel*> EntryForms(const CDreloDoc* doc);

} // namespace LogbookPeers
