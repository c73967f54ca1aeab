#pragma once
#include <QByteArray>
#include <QStringList>

// The prefix lists of all entity rows derived from a country file (cty.csv, the public file of
// the DX country-file maintainers, updated as prefixes are allocated), the way the built-in lists
// were derived: each entity's prefixes (and, for entities known only by their stations, its
// stations' calls as whole-call tokens) go to the entity's row; rows with lists of their own keep
// them; tokens that cannot change a result are left out. The built-in country file gives the
// built-in lists.
struct CountryFilePrefixLists {
    QStringList lists; // one per entity row, in their comma form (",T6,YA," or ",,")
    int entities = 0;  // entities read from the file
    // Entities of the file whose prefixes have no row to go to ("Republic of Kosovo (522)").
    QStringList leftOut;
};

// A country file larger than this is no country file.
inline constexpr qint64 kMaxCountryFileBytes = 16 * 1024 * 1024;

// False, with error, when the text holds no entity line (ten comma-separated fields, the third a
// DXCC number).
bool PrefixListsFromCountryFile(const QByteArray& text, CountryFilePrefixLists* out, QString* error);
