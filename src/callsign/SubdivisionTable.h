#pragma once
#include <QList>
#include <QString>

// The oblasts and regions of the ten former-USSR entity rows: 186 records of 30 bytes. Each
// country's group starts with a row of empty name that stands for "subdivision unknown" and carries
// the country's usual zone; row 185 is empty.
struct SubdivisionEntry {
    char name[27];  // NUL-terminated, NUL-padded, up to 26 characters
    char cqZone[3]; // "16"
};
static_assert(sizeof(SubdivisionEntry) == 30);

constexpr int kSubdivisionCount = 186;

// A country's rows: its unknown row and the named rows firstRow..lastRow.
struct SubdivisionGroup {
    int unknownRow;
    int firstRow;
    int lastRow;
};

// The record of a row; a row outside 0..185 gives the empty row 185.
const SubdivisionEntry& SubdivisionAt(int row);
QString SubdivisionName(int row);       // "" for the unknown rows and row 185
QString SubdivisionCqZoneText(int row); // "16"
int SubdivisionCqZone(int row);

// The eight groups in table order: Russia (entity rows 19, 112, 165), Uzbekistan, Kazakhstan,
// Ukraine, Belarus, Kyrgyzstan, Tajikistan, Turkmenistan.
QList<SubdivisionGroup> SubdivisionGroups();

// The group of an entity row; false for rows without subdivisions.
bool SubdivisionGroupOf(int entityRow, SubdivisionGroup* group);
