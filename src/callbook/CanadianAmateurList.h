#pragma once
#include "callbook/CallbookSource.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <vector>

class CallbookIndexWriter;
class ProgressReporter;

// The Canadian amateur list: one station a line, fields separated by ";". Its first line names
// the columns; the columns are found by those names, so added or reordered columns are read
// right. Without that line the published order is assumed:
//   callsign; first_name; surname; address_line; city; prov_cd; postal_code; qual_a .. qual_e;
//   club_name; club_name_2; club_address; club_city; club_prov_cd; club_postal_code
// Qualifications: A Basic, B Morse code 5 w.p.m., C Morse code 12 w.p.m., D Advanced, E Basic
// with Honours; a column that is not empty holds the qualification.
struct CanadianColumns {
    enum Name {
        kCall,
        kFirst,
        kSurname,
        kAddress,
        kCity,
        kProvince,
        kPostal,
        kQualA,
        kQualB,
        kQualC,
        kQualD,
        kQualE,
        kClub,
        kClub2,
        kClubAddress,
        kClubCity,
        kClubProvince,
        kClubPostal,
        kCount
    };
    std::array<int, kCount> index{}; // field position of each column, -1 when absent
    CanadianColumns();               // the published order
};

struct CanadianFields {
    std::array<QByteArrayView, CanadianColumns::kCount> value;
};

// True for the line naming the columns; fills `columns` from it.
bool ReadCanadianHeader(QByteArrayView line, CanadianColumns* columns);
// False for a line that is not a station (no separator, no usable callsign).
bool ParseCanadianLine(QByteArrayView line, const CanadianColumns& columns,
                       std::vector<QByteArrayView>* fields, CanadianFields* out);
// "Basic, Advanced" for the qualifications held.
QString CanadianQualifications(const CanadianFields& fields);

// Reads "amateur_delim.txt" from the folder into the writer; FormatMismatch when it holds no
// station.
CallbookStatus ReadCanadianAmateurList(CallbookIndexWriter& writer, const QString& folder,
                                       ProgressReporter* progress);
