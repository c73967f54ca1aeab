#include "callsign/GridLocator.h"

namespace {

QString RangeProblem(const char* what, int value, int max) {
    if (value >= 0 && value <= max)
        return {};
    return QStringLiteral("%1 must be 0 to %2, not %3").arg(QLatin1String(what)).arg(max).arg(value);
}

// Positions are counted in half minutes from the south pole and from 180 degrees west, so every
// square and subsquare edge is a whole number. A position given as west or south is read half a
// minute further west or south: "5 0 W" lies in the square west of 5 degrees west, just as
// "5 0 E" lies in the square east of 5 degrees east.
constexpr int kHalfMinutesPerDegree = 120;
constexpr int kLongitudeSpan = 360 * kHalfMinutesPerDegree;
constexpr int kLatitudeSpan = 180 * kHalfMinutesPerDegree;

int HalfMinutes(int degrees, int minutes, bool negative) {
    const int value = 2 * (degrees * 60 + minutes);
    return negative ? -value - 1 : value;
}

} // namespace

QString GridPositionProblem(const GridPosition& p) {
    for (const QString& problem :
         {RangeProblem("latitude degrees", p.latitudeDegrees, kGridMaxLatitudeDegrees),
          RangeProblem("latitude minutes", p.latitudeMinutes, kGridMaxMinutes),
          RangeProblem("longitude degrees", p.longitudeDegrees, kGridMaxLongitudeDegrees),
          RangeProblem("longitude minutes", p.longitudeMinutes, kGridMaxMinutes)}) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString GridLocator(const GridPosition& p) {
    if (!GridPositionProblem(p).isEmpty())
        return {};
    // Longitudes past 180 degrees wrap around; latitudes past a pole stay in its row of squares.
    int lon = HalfMinutes(p.longitudeDegrees, p.longitudeMinutes, p.west) + 180 * kHalfMinutesPerDegree;
    lon = ((lon % kLongitudeSpan) + kLongitudeSpan) % kLongitudeSpan;
    int lat = HalfMinutes(p.latitudeDegrees, p.latitudeMinutes, p.south) + 90 * kHalfMinutesPerDegree;
    lat = qBound(0, lat, kLatitudeSpan - 1);

    // Fields are 20 by 10 degrees, squares 2 by 1 degrees, subsquares 5 by 2.5 minutes.
    const char code[6] = {
        char('A' + lon / (20 * kHalfMinutesPerDegree)),
        char('A' + lat / (10 * kHalfMinutesPerDegree)),
        char('0' + lon % (20 * kHalfMinutesPerDegree) / (2 * kHalfMinutesPerDegree)),
        char('0' + lat % (10 * kHalfMinutesPerDegree) / kHalfMinutesPerDegree),
        char('a' + lon % (2 * kHalfMinutesPerDegree) / 10),
        char('a' + lat % kHalfMinutesPerDegree / 5),
    };
    return QString::fromLatin1(code, 6);
}
