#pragma once

class EntryLookups;
struct EntryFields;

// The callbook and QSL-manager steps of the QSO windows, on the fields of a form.

// Leaving the entry form's callsign field: the callbook fills name, addresses, QTH and the
// entity row (silently when the call is not found). Only for a callsign of more than 2 characters.
void FillFromCallbook(const EntryLookups& lookups, EntryFields& fields);

// Leaving the entry form's callsign field: when the QSL-manager database is open and holds the
// call, its manager goes into the QSL manager field and its name, addresses and QTH where they are
// not empty. True on a hit.
bool FillFromQslManagers(const EntryLookups& lookups, EntryFields& fields);

// "CD Look Up" of the "Edit Qso" dialog: the callbook is asked for the QSL manager when there is
// one (not "DIRECT") and the address found is the manager's, else for the QSO's callsign; the
// lookup reports its failures. The subdivision of the callsign then goes into remarks and CQ zone.
void EditCdLookUp(const EntryLookups& lookups, EntryFields& fields);

// "Qsl mgr db" of the "Edit Qso" dialog: manager, name, addresses, QTH and remarks from the
// database entry of the callsign, empty values included; a box says why when there is none.
void EditQslMgrDb(const EntryLookups& lookups, EntryFields& fields);

inline constexpr char kNotInQslManagerDb[] = "Call is not in Qsl manager database...";
inline constexpr char kOpenQslManagerDbFirst[] =
    "Open Qsl manager database first...\nClose edit window and press Shift+F7";
