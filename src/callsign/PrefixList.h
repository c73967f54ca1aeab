#pragma once
#include <QString>

// Placeholder for the program-wide prefix lists (replaced at merge by the real lists):
// one comma-delimited token string per entity row, replaceable in place.
const QString& PrefixList(int row);
void SetPrefixList(int row, const QString& list);
QString DefaultPrefixList(int row);
void ResetPrefixLists();
