#pragma once
#include <QString>

// The entity row of a U.S. state by its two-letter abbreviation (CT 331 ... SD 378; DC and MD
// both 340); -1 for any other text.
int UsStateRow(const QString& abbreviation);

// A callbook's state selects the row only for a callsign already resolved to a state row
// (331..378): the general row 330 and every other entity keep their row.
int EntityWithState(int entity, const QString& state);
