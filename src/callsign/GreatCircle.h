#pragma once
#include <QString>

// Distances and bearings on the sphere from the own station to a target. Positions are decimal
// degrees, latitude north positive and longitude WEST positive. The own position is held in single
// precision, as it is read from the settings; entity positions come from the entity table's
// latitude and longitude texts parsed as decimals.

inline constexpr double kDegreesToRadians = 0.017453292519943295;
inline constexpr double kRadiansToDegrees = 57.29577951308232;
inline constexpr double kKilometresPerDegree = 111.1775;
inline constexpr double kMilesPerDegree = 69.0826;

// Great-circle distance in degrees of arc from the own station to an entity's position.
double EntityDistance(float ownLatitude, float ownLongitude, double entityLatitude, double entityLongitude);

// Short-path bearing in degrees (0 to 360) to an entity, given the distance EntityDistance gave.
// A target on the own longitude (equal when both are written with two decimals, as the entity
// table writes them) has bearing 0, or 180 when it lies south of the own station.
double EntityBearing(float ownLatitude, float ownLongitude, double entityLatitude, double entityLongitude,
                     double distance);

// The same to the centre of a locator's square; a text that is not a valid locator is taken as
// latitude 0, longitude 0 (check it with IsValidLocator first).
double LocatorDistance(float ownLatitude, float ownLongitude, const QString& locator);
double LocatorBearing(float ownLatitude, float ownLongitude, const QString& locator, double distance);

// The long-path bearing of a short-path bearing: sp + 180 up to 180 degrees, sp - 180 above.
double LongPathBearing(double shortPath);
