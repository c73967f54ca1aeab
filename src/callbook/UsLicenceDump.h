#pragma once
#include "callbook/CallbookSource.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

class CallbookIndexWriter;
class ProgressReporter;

// The U.S. amateur licence database dump: text files of "|"-separated records, one a line, the
// first field naming the record type. Fields by their position (1-based, as the published
// layout counts them); a line with fewer fields leaves the missing ones empty, fields past the
// last one read are ignored.
//   HD (HD.dat, licence header): 2 system id, 5 call, 6 licence status, 8 grant date,
//      9 expiry date (dates mm/dd/yyyy)
//   AM (AM.dat, amateur): 2 system id, 5 call, 6 operator class, 9 trustee call,
//      14 vanity call change, 16 previous call, 17 previous operator class, 18 trustee name
//   EN (EN.dat, entity): 2 system id, 5 call, 6 entity type, 8 entity name, 9 first name,
//      10 middle initial, 11 last name, 12 suffix, 14 fax, 15 e-mail, 16 street, 17 city,
//      18 state, 19 zip code, 20 PO box
// The three files are joined on the system id; a call may have several licences (an old and a
// new one), and the index keeps them all, the active and newest first.

struct UsHeaderFields {
    qint64 systemId = 0;
    QByteArrayView call, status, grantDate, expiryDate;
};
struct UsAmateurFields {
    qint64 systemId = 0;
    QByteArrayView call, operatorClass, trusteeCall, vanityChange, previousCall, previousClass, trusteeName;
};
struct UsEntityFields {
    qint64 systemId = 0;
    QByteArrayView call, entityType, entityName, firstName, middleInitial, lastName, suffix, fax, email,
        street, city, state, zip, poBox;
};

// Each takes one line; false for a line that is not a record of its type (wrong type, no usable
// system id or call). `fields` is scratch space; the views point into the line.
bool ParseUsHeaderLine(QByteArrayView line, std::vector<QByteArrayView>* fields, UsHeaderFields* out);
bool ParseUsAmateurLine(QByteArrayView line, std::vector<QByteArrayView>* fields, UsAmateurFields* out);
bool ParseUsEntityLine(QByteArrayView line, std::vector<QByteArrayView>* fields, UsEntityFields* out);

// "Amateur Extra", "General", ... for an operator class letter; the text itself otherwise.
QString UsOperatorClassName(QByteArrayView letter);
// "Active", "Expired", "Cancelled", ... for a licence status letter; the text itself otherwise.
QString UsLicenceStatusName(QByteArrayView letter);
// Orders the licences of one call: an active one first, then by grant date, newest first.
qint64 UsLicenceRank(QByteArrayView status, QByteArrayView grantDate);
// A nine-digit zip code as "12345-6789"; others unchanged.
QByteArray UsZipText(QByteArrayView zip);

// Reads EN.dat (and AM.dat and HD.dat where they are) from the folder into the writer.
// FormatMismatch when EN.dat holds no entity record.
CallbookStatus ReadUsLicenceDump(CallbookIndexWriter& writer, const QString& folder,
                                 ProgressReporter* progress);
