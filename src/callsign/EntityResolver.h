#pragma once
#include <QString>

// Which entity row a callsign belongs to: 1..456, or 0 when it belongs to none or cannot be
// resolved. A pure function of the callsign and the current prefix lists; every text resolves.
//
// The callsign is expected in capitals without spaces (lower-case letters match no token):
//  - a call ending in "/MM" gives 0; a trailing "/M" and every "/QRP" are ignored;
//  - leading and trailing "/", "\" and "-" are ignored at first;
//  - with a separator in the first half, the text before it is a prefix; otherwise the text after
//    it is a suffix; when that part is a complete token of some row, the lowest such row wins;
//  - otherwise the longest beginning of the text (the part, or the whole trimmed call) that is a
//    token decides, the lowest row among equals; a "$" token matches only the whole text;
//  - when that finds nothing, the same scan runs over the whole untrimmed callsign.
// Uses an index built from the prefix lists and rebuilt after any list is replaced.
int ResolveEntity(QString callsign);

// The same function computed the plain way, by searching the list strings row by row on every
// call. Far slower; kept as the reference that the indexed resolution is checked against. Reads
// the lists directly, so call it on the thread that owns them.
int ResolveEntityLinear(QString callsign);
