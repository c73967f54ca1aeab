#pragma once
#include <QString>

// The entry form's two information lines about the other station.

// The line shown instead of the distance when the typed locator is not valid.
inline constexpr char kNoValidLocatorLine[] = " No valid locator";

// " <name> <prefix> utc<offset>  <continent>" from an entity row's fields as the table holds them:
// name padded to 24 characters, prefix to 5, the UTC offset text unchanged.
QString CountryLine(const QString& name, const QString& prefix, const QString& utcOffset,
                    const QString& continent);

// " %5.0f km %5.0f miles, sp %3.0f°, lp %3.0f°" for a distance in degrees of arc and the
// short-path bearing; the long path is derived from the short path.
QString DistanceLine(double distance, double shortPath);

// The distance line to an entity's position.
QString EntityDistanceLine(float ownLatitude, float ownLongitude, double entityLatitude,
                           double entityLongitude);

// The distance line to the centre of a locator, or kNoValidLocatorLine.
QString LocatorDistanceLine(float ownLatitude, float ownLongitude, const QString& locator);

// The country line of an entity row, from its stored fields.
QString CountryLine(int row);

// The distance line from the own station to an entity row's position.
QString EntityDistanceLine(float ownLatitude, float ownLongitude, int row);
