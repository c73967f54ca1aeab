#include "callsign/Locator.h"

#include <algorithm>
#include <cmath>

namespace {

// 1/60 as the single-precision constant 0.016666668 that the subsquare centres are computed with.
constexpr float kOneSixtieth = 1.0f / 60.0f;
static_assert(kOneSixtieth == 0.016666668f);

bool InRange(QChar c, char16_t first, char16_t last) {
    return c.unicode() >= first && c.unicode() <= last;
}

int Offset(QChar c, char16_t first) {
    return c.unicode() - first;
}

} // namespace

bool IsValidLocator(const QString& locator) {
    if (locator.size() != 4 && locator.size() != 6)
        return false;
    if (!InRange(locator[0], u'A', u'R') || !InRange(locator[1], u'A', u'R'))
        return false;
    if (!InRange(locator[2], u'0', u'9') || !InRange(locator[3], u'0', u'9'))
        return false;
    return locator.size() == 4 || (InRange(locator[4], u'A', u'X') && InRange(locator[5], u'A', u'X'));
}

float LocatorLatitude(const QString& locator) {
    if (!IsValidLocator(locator))
        return 0.0f;
    // Field A is 90 south, each next letter 10 degrees further north; the digit adds whole degrees.
    const float lat = float(-90 + 10 * Offset(locator[1], u'A') + Offset(locator[3], u'0'));
    if (locator.size() == 4)
        return lat + 0.5f;
    const float sub = float(Offset(locator[5], u'A'));
    return (lat * 60.0f + sub * 2.5f + 1.25f) * kOneSixtieth;
}

float LocatorLongitude(const QString& locator) {
    if (!IsValidLocator(locator))
        return 0.0f;
    // West positive: field A starts at 180 west, each next letter 20 degrees further east, each
    // square digit 2 degrees.
    const float lon = float(180 - 20 * Offset(locator[0], u'A') - 2 * Offset(locator[2], u'0'));
    if (locator.size() == 4)
        return lon - 1.0f;
    const float sub = float(Offset(locator[4], u'A'));
    return (lon * 60.0f - sub * 5.0f - 2.5f) * kOneSixtieth;
}

QString LocatorOfPosition(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90.0 ||
        std::abs(longitude) > 180.0)
        return QString();
    // Degrees from the south pole and from 180 west eastwards; the poles and the date line on the
    // far side stay in the last square.
    const double north = std::min(latitude + 90.0, 179.999999);
    const double east = std::min(180.0 - longitude, 359.999999);
    const int field[2] = {int(east / 20.0), int(north / 10.0)};
    const int square[2] = {int(std::fmod(east, 20.0) / 2.0), int(std::fmod(north, 10.0))};
    const int subsquare[2] = {int(std::fmod(east, 2.0) * 12.0), int(std::fmod(north, 1.0) * 24.0)};
    QString locator;
    for (int i : {0, 1})
        locator.append(QChar(u'A' + field[i]));
    for (int i : {0, 1})
        locator.append(QChar(u'0' + square[i]));
    for (int i : {0, 1})
        locator.append(QChar(u'A' + subsquare[i]));
    return locator;
}
