#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

// The per-row prefix lists that callsign resolution matches against: one comma-delimited string
// per entity row, beginning and ending with a comma (",T6,YA,"); an empty list is ",,". A token
// ending in "$" is a whole callsign. The lists start as the compiled-in defaults and may be
// replaced in place (from the operator's prefix file or the prefix dialog).
//
// The lists belong to the user-interface thread: read and replace them there. Resolution may run
// on any thread; it works on its own snapshot of the lists.

// Row i's current list; a row outside 0..456 reads ",,".
const QString& PrefixList(int row);

// Replaces row i's list as a whole; a row outside 0..456 is ignored. Resolution sees the new list
// from its next call on.
void SetPrefixList(int row, const QString& list);

// Row i's compiled-in list; ",," for a row outside 0..456.
QString DefaultPrefixList(int row);

// Puts every row back to its compiled-in list.
void ResetPrefixLists();

// For the resolver: a number that changes whenever any list is replaced, and a copy of all 457
// lists together with the number they belong to.
quint64 PrefixListsGeneration();
std::vector<QString> PrefixListsSnapshot(quint64* generation);
