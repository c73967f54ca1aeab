#pragma once
#include <QString>

// A position as the "Grid" dialog takes it: whole degrees and minutes with a hemisphere each.
struct GridPosition {
    int latitudeDegrees = 0; // 0..90
    int latitudeMinutes = 0; // 0..59
    bool south = false;
    int longitudeDegrees = 0; // 0..180
    int longitudeMinutes = 0; // 0..59
    bool west = false;
};

inline constexpr int kGridMaxLatitudeDegrees = 90;
inline constexpr int kGridMaxLongitudeDegrees = 180;
inline constexpr int kGridMaxMinutes = 59;

// Why a position cannot be converted ("latitude degrees must be 0 to 90, not 91"); empty when
// every value is in its range.
QString GridPositionProblem(const GridPosition& position);

// The six-character locator of a position, field letters in capitals and subsquare letters in
// lower case (52 30 N, 5 0 E gives "JO22mm"); empty when a value is out of range. A west or south
// position on a square's edge belongs to the square beyond it (0 0 W lies in field I).
QString GridLocator(const GridPosition& position);
