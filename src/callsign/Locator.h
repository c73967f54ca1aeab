#pragma once
#include <QString>

// Maidenhead locators of 4 ("JO22") or 6 ("JO22AA") characters in capitals: field letters A-R,
// square digits 0-9, subsquare letters A-X, each pair longitude first.

// True for a 4- or 6-character locator written in capitals; every other text is not valid.
bool IsValidLocator(const QString& locator);

// The centre of the locator's square or subsquare in decimal degrees, single precision: latitude
// north positive, longitude west positive. A text that is not a valid locator gives 0.
float LocatorLatitude(const QString& locator);
float LocatorLongitude(const QString& locator);

// The six-character locator (capitals) of the subsquare that holds a position in decimal degrees,
// latitude north positive, longitude west positive; empty for a position off the globe. A
// position on a line belongs to the square north or east of it.
QString LocatorOfPosition(double latitude, double longitude);
