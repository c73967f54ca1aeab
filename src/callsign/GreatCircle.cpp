#include "callsign/GreatCircle.h"

#include "callsign/Locator.h"

#include <algorithm>
#include <cmath>

namespace {

// acos of a value that rounding may have pushed just past +-1 (two stations at one spot).
double SafeAcos(double x) {
    return std::acos(std::clamp(x, -1.0, 1.0));
}

double ArcDistance(double latO, double lonO, double latT, double lonT) {
    const double k = kDegreesToRadians;
    return kRadiansToDegrees *
           SafeAcos(std::cos(k * (lonO - lonT)) * std::cos(k * latT) * std::cos(k * latO) +
                    std::sin(k * latT) * std::sin(k * latO));
}

// Longitudes count as equal when they read the same with two decimals.
bool SameLongitude(double a, double b) {
    return QString::asprintf("%.2f", a) == QString::asprintf("%.2f", b);
}

double ShortPath(double latO, double lonO, double latT, double lonT, double distance) {
    // On the own meridian the target is due north or due south; the formula below could stray
    // past the range of acos there.
    if (SameLongitude(lonO, lonT))
        return latT >= latO ? 0.0 : 180.0;
    const double k = kDegreesToRadians;
    const double denominator = std::sin(k * distance) * std::cos(k * latO);
    // Zero distance leaves no direction; report north rather than a value that is not a number.
    if (denominator == 0.0 || std::isnan(denominator))
        return 0.0;
    const double q = (std::sin(k * latT) - std::cos(k * distance) * std::sin(k * latO)) / denominator;
    double bearing = kRadiansToDegrees * SafeAcos(q);
    if (std::sin(k * (lonO - lonT)) < 0) // the target lies west of the own station
        bearing = 360.0 - bearing;
    return bearing;
}

} // namespace

double EntityDistance(float ownLatitude, float ownLongitude, double entityLatitude, double entityLongitude) {
    return ArcDistance(ownLatitude, ownLongitude, entityLatitude, entityLongitude);
}

double EntityBearing(float ownLatitude, float ownLongitude, double entityLatitude, double entityLongitude,
                     double distance) {
    return ShortPath(ownLatitude, ownLongitude, entityLatitude, entityLongitude, distance);
}

double LocatorDistance(float ownLatitude, float ownLongitude, const QString& locator) {
    return ArcDistance(ownLatitude, ownLongitude, LocatorLatitude(locator), LocatorLongitude(locator));
}

double LocatorBearing(float ownLatitude, float ownLongitude, const QString& locator, double distance) {
    return ShortPath(ownLatitude, ownLongitude, LocatorLatitude(locator), LocatorLongitude(locator),
                     distance);
}

double LongPathBearing(double shortPath) {
    return shortPath <= 180.0 ? shortPath + 180.0 : shortPath - 180.0;
}
