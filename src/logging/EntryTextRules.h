#pragma once
#include <QString>

// Small text rules of the QSO forms.

// The text without the blanks that fixed-width columns leave at its end.
QString WithoutTrailingBlanks(const QString& text);

// A callsign as the forms keep it: blanks, tabs and other white space removed, capitals only,
// at most 12 characters.
QString NormalizedCallsign(const QString& typed);

// A locator as the forms keep it: capitals only.
QString NormalizedLocator(const QString& typed);

// "EU123" becomes "EU-123": a text of at least 3 characters whose third is not "-" gets a dash
// after its first two. Texts that would not fit the 6-character column stay as typed.
QString IotaWithDash(const QString& iota);

// The locator the distance is computed for: a 5-character text is cut to its first 4.
QString LocatorAsChecked(const QString& grid);

struct QsoRecord;
// Removes the trailing blanks from every text field of a stored QSO.
void TrimTrailingBlanks(QsoRecord& qso);
