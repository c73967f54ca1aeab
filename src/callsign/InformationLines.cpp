/*
 * Builds the two text lines the entry form shows about the other station. The country line comes
 * from an entity row's name, prefix, UTC offset and continent. The distance line gives kilometres,
 * miles and the short- and long-path bearings. The distance overloads take the own position and
 * either an entity row's stored position or the centre of a Maidenhead locator, get a distance in
 * degrees of arc and a bearing, and pass both to DistanceLine. The row overloads only look up the
 * stored fields and delegate.
 */
#include "callsign/InformationLines.h"

#include "callsign/DxccEntity.h"
#include "callsign/GreatCircle.h"
#include "callsign/Locator.h"

QString CountryLine(const QString& name, const QString& prefix, const QString& utcOffset,
                    const QString& continent) {
    // The table pads its fields already; padding here keeps the columns if a caller trimmed them.
    return QStringLiteral(" %1 %2 utc%3  %4")
        .arg(name.leftJustified(24), prefix.leftJustified(5), utcOffset, continent);
}

QString DistanceLine(double distance, double shortPath) {
    // Degrees of arc are scaled by the two per-degree constants; the .0f widths round to whole
    // numbers, so a bearing of 45.6 prints as " 46".
    return QString::asprintf(" %5.0f km %5.0f miles, sp %3.0f°, lp %3.0f°", distance * kKilometresPerDegree,
                             distance * kMilesPerDegree, shortPath, LongPathBearing(shortPath));
}

QString EntityDistanceLine(float ownLatitude, float ownLongitude, double entityLatitude,
                           double entityLongitude) {
    const double distance = EntityDistance(ownLatitude, ownLongitude, entityLatitude, entityLongitude);
    // The distance just computed is handed to the bearing call as well, so it is worked out once
    // per line.
    return DistanceLine(distance,
                        EntityBearing(ownLatitude, ownLongitude, entityLatitude, entityLongitude, distance));
}

QString LocatorDistanceLine(float ownLatitude, float ownLongitude, const QString& locator) {
    // Wrong length, lower case or out-of-range characters give the fixed text, so LocatorDistance
    // only ever sees a valid locator.
    if (!IsValidLocator(locator))
        return QString::fromLatin1(kNoValidLocatorLine);
    const double distance = LocatorDistance(ownLatitude, ownLongitude, locator);
    return DistanceLine(distance, LocatorBearing(ownLatitude, ownLongitude, locator, distance));
}

QString CountryLine(int row) {
    const DxccEntity& entity = EntityAt(row);
    return CountryLine(QString::fromLatin1(entity.name), QString::fromLatin1(entity.prefix),
                       QString::fromLatin1(entity.utcOffset), QString::fromLatin1(entity.continent));
}

QString EntityDistanceLine(float ownLatitude, float ownLongitude, int row) {
    return EntityDistanceLine(ownLatitude, ownLongitude, EntityLatitude(row), EntityLongitude(row));
}
