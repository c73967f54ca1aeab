#pragma once
#include <QString>

// Everything a callbook source knows of one callsign. Fields a source does not carry stay empty.
struct CallbookRecord {
    QString call;
    QString firstName;
    QString middleInitial;
    QString lastName;
    QString suffix;
    QString entityName; // the licensee as one text: a club, or a name the source does not split
    QString street;
    QString poBox;
    QString city;
    QString state; // two-letter state or province
    QString zip;
    QString country; // the postal country
    QString licenceClass;
    QString issueDate;
    QString expirationDate;
    QString previousCall;
    QString previousClass;
    QString vanityCall; // "Yes", "No" or empty
    QString email;
    QString fax;
    QString comment;

    // "JOHN Q PUBLIC JR", or the entity name when the name has no parts.
    QString FullName() const;
    // The street, else "PO Box n".
    QString StreetLine() const;
    // "City, ST zip" without the parts that are empty.
    QString QthLine() const;
    // One line with name, street and place, for the lookup window.
    QString AddressLine() const;
};
