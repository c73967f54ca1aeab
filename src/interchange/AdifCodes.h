#pragma once
#include <QString>

// The values of the ADIF file as the export writes them and the import reads them back. Each
// import rule is the inverse of its export rule.

// BAND: the band text with its unit, "cm" for "70", "35" and "23" (any case), "m" otherwise.
QString AdifBand(const QString& band);
// The band text of BAND data: trailing "m", "M", "c", "C" removed in that order, cut to 4.
QString BandFromAdif(const QString& data);

// MODE: 1 "SSB", 2 "RTTY", 3 "FM", 4 "AM", 5 "TOR", 6 "PKT", 7 "PAC", 8 "PSK", anything else "CW".
QString AdifMode(int mode);
// The mode index of MODE data (any case; "PSK31" is PSK too); -1 when it is none of them.
int ModeFromAdif(const QString& data);

// QSL_RCVD: 1 "Y", anything else "N". Back: "Y" in any case is 1.
QString AdifQslReceived(int state);
int QslReceivedFromAdif(const QString& data);
// QSL_SENT: "L" and "D" (cards still to go out) are "R", "Y" is "Y", the rest "N".
// Back: "Y" is "Y" (2), "R" is "L" (0), the rest "N" (1).
QString AdifQslSent(int state);
int QslSentFromAdif(const QString& data);

// STATE of a U.S. state row (331..378), VE_PROV of a Canadian province row (52..64); empty for
// every other row.
QString AdifStateCode(int entity);
QString AdifProvinceCode(int entity);
// The entity row of a STATE or VE_PROV code (exact case). "DC" is the Maryland row. An unknown
// code gives the general row (330, 51).
int EntityOfStateCode(const QString& code);
int EntityOfProvinceCode(const QString& code);

// The first entity row whose DXCC number text equals the data exactly; 0 when none does.
int EntityOfDxccCode(const QString& data);
