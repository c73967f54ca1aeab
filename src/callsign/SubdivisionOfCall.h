#pragma once
#include <QString>

// The subdivision (oblast, region) of a callsign of one of the ten former-USSR entity rows, as a
// row of the subdivision table. Each country's rule looks at the first digit of the call and at
// what follows it; a call that selects nothing gives the country's unknown row.

// For entity rows 19, 112, 165, 381, 167, 327, 34, 174, 308 and 322 the row chosen by that
// country's rule; -1 for every other entity row.
int SubdivisionOfCall(int entityRow, const QString& callsign);

int RussianSubdivisionOfCall(const QString& callsign);    // rows 0..89
int UzbekSubdivisionOfCall(const QString& callsign);      // rows 90..105
int KazakhSubdivisionOfCall(const QString& callsign);     // rows 106..128
int UkrainianSubdivisionOfCall(const QString& callsign);  // rows 129..154
int BelarusianSubdivisionOfCall(const QString& callsign); // rows 155..162
int KyrgyzSubdivisionOfCall(const QString& callsign);     // rows 163..170
int TajikSubdivisionOfCall(const QString& callsign);      // rows 171..177
int TurkmenSubdivisionOfCall(const QString& callsign);    // rows 178..184
