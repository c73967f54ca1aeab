#include "callsign/DxccEntity.h"

#include "callsign/EntityTableData.h"

namespace {

QString Field(const char* text) {
    return QString::fromLatin1(text).trimmed();
}

} // namespace

bool IsEntityRow(int row) {
    return row >= 0 && row < kEntityCount;
}

bool IsDeletedEntity(int row) {
    return row >= kFirstDeletedEntity && row < kEntityCount;
}

const DxccEntity& EntityAt(int row) {
    return kEntityTable[IsEntityRow(row) ? row : 0];
}

QString EntityName(int row) {
    // Only the padding on the right goes.
    QString name = QString::fromLatin1(EntityAt(row).name);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QString EntityPaddedName(int row) {
    return QString::fromLatin1(EntityAt(row).name);
}

QString EntityCqZoneText(int row) {
    return QString::fromLatin1(EntityAt(row).cqZone);
}

int EntityCqZone(int row) {
    return Field(EntityAt(row).cqZone).toInt();
}

int EntityItuZone(int row) {
    return Field(EntityAt(row).ituZone).toInt();
}

QString EntityContinent(int row) {
    return Field(EntityAt(row).continent);
}

double EntityLatitude(int row) {
    return Field(EntityAt(row).latitude).toDouble();
}

double EntityLongitude(int row) {
    return Field(EntityAt(row).longitude).toDouble();
}

QString EntityUtcOffsetText(int row) {
    return QString::fromLatin1(EntityAt(row).utcOffset);
}

double EntityUtcOffset(int row) {
    return Field(EntityAt(row).utcOffset).toDouble();
}

QString EntityPrefix(int row) {
    return Field(EntityAt(row).prefix);
}

QString EntityDxccCode(int row) {
    return Field(EntityAt(row).dxccCode);
}

int EntityDxccNumber(int row) {
    return EntityDxccCode(row).toInt();
}
