#pragma once
#include "printing/LabelEntry.h"

#include <vector>

class CDreloDbSet;

// The labels for the QSOs whose [Qslsent] is `markedAs`, in QslSentIdx order. A QSO joins the
// label of the same call that still has room for it (at most qsosPerLabel QSOs), else it starts
// a new label. The record set's current index is put back afterwards.
std::vector<LabelEntry> CollectLabelEntries(CDreloDbSet& set, int markedAs, int qsosPerLabel);

// Orders the labels by the entity their cards go to, the highest entity row first; labels with
// the same entity keep their order.
void SortLabelEntries(std::vector<LabelEntry>& labels);
