#pragma once
#include <QString>
#include <cstddef>

// One row of the compiled-in entity table: nine NUL-terminated text fields at fixed offsets,
// 65 bytes in all. Row 0 means "no entity": every field empty except the zones, which hold "00".
struct DxccEntity {
    char name[25];     // exactly 24 characters, padded with spaces; deleted rows end in "(d)"
    char cqZone[3];    // "05"
    char ituZone[3];   // "08"; carried along, nothing reads it
    char continent[3]; // "AF", "AS", "EU", "NA", "OC", "SA"
    char latitude[7];  // " 34.40", north positive
    char longitude[8]; // " -69.20", WEST positive: this one is 69.2 degrees east
    char utcOffset[6]; // local time minus UTC as displayed: " +4.5", "12.75", "  0.0", "    0"
    char prefix[6];    // display prefix padded to five characters ("K    "); never used for matching
    char dxccCode[4];  // DXCC entity number without padding ("291"); shared by subdivided rows
};
static_assert(sizeof(DxccEntity) == 65);
static_assert(offsetof(DxccEntity, cqZone) == 25 && offsetof(DxccEntity, ituZone) == 28 &&
              offsetof(DxccEntity, continent) == 31 && offsetof(DxccEntity, latitude) == 34 &&
              offsetof(DxccEntity, longitude) == 41 && offsetof(DxccEntity, utcOffset) == 49 &&
              offsetof(DxccEntity, prefix) == 55 && offsetof(DxccEntity, dxccCode) == 61);

// The row number is an entity's identity everywhere (QSOs, statistics, country lists).
constexpr int kEntityCount = 457;
constexpr int kDeletedEntityCount = 58; // the last rows, 399..456
constexpr int kFirstDeletedEntity = kEntityCount - kDeletedEntityCount;
constexpr int kLastCurrentEntity = kFirstDeletedEntity - 1; // current entities are rows 1..398

// Rows the program refers to by name.
constexpr int kEntityCanada = 51;
constexpr int kFirstCanadianProvince = 52; // 52..64, each with its own prefix list
constexpr int kLastCanadianProvince = 64;
constexpr int kEntityAsiaticRussia = 19;
constexpr int kEntityEuropeanRussia = 112;
constexpr int kEntityKaliningrad = 165;
constexpr int kEntityKazakhstan = 167;
constexpr int kEntityKyrgyzstan = 174;
constexpr int kEntityTajikistan = 308;
constexpr int kEntityTurkmenistan = 322;
constexpr int kEntityUkraine = 327;
constexpr int kEntityUsa = 330;
constexpr int kFirstUsState = 331; // 331..378, grouped by call area 1, 2, ... 9, 0
constexpr int kLastUsState = 378;
constexpr int kEntityUzbekistan = 381;
constexpr int kEntityBelarus = 34;

bool IsEntityRow(int row);     // 0..456
bool IsDeletedEntity(int row); // 399..456

// The record of a row; a row outside 0..456 gives row 0.
const DxccEntity& EntityAt(int row);

// Field values. Texts are trimmed unless the name says otherwise; rows outside 0..456 read row 0.
QString EntityName(int row);       // "Afghanistan"; "" for row 0
QString EntityPaddedName(int row); // the stored 24 characters, for lists whose columns line up
QString EntityCqZoneText(int row); // "05"; "00" for row 0
int EntityCqZone(int row);
int EntityItuZone(int row);
QString EntityContinent(int row);
double EntityLatitude(int row);       // north positive
double EntityLongitude(int row);      // west positive
QString EntityUtcOffsetText(int row); // as stored, for display: " +4.5", "    0"
double EntityUtcOffset(int row);      // hours, local time minus UTC
QString EntityPrefix(int row);        // "VE3"
QString EntityDxccCode(int row);      // "291"; "" for row 0
int EntityDxccNumber(int row);        // 291; 0 for row 0
