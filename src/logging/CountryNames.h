#pragma once
#include <QStringList>

// The "Country" list of the QSO forms: the 457 entity names in row order, row 0 giving an empty
// first entry, so a list position is an entity row.
const QStringList& CountryNames();
