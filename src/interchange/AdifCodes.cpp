/*
 * Converts logbook values to and from ADIF field text through small fixed tables for bands, modes,
 * QSL states, state and province codes, and DXCC numbers. Every lookup walks its table in order,
 * except the DXCC lookup, which builds a hash once on first use.
 */
#include "interchange/AdifCodes.h"

#include "callsign/DxccEntity.h"

#include <QHash>
#include <iterator>

namespace {

// In row order from 331; the numbers are the offsets from the U.S.A. row 330.
const char* const kStateCodes[] = {"CT", "ME", "MA", "NH", "RI", "VT", "NJ", "NY", "DE", "MD", "PA", "AL",
                                   "FL", "GA", "KY", "NC", "SC", "TN", "VA", "AR", "LA", "MS", "NM", "OK",
                                   "TX", "CA", "AZ", "ID", "MT", "NV", "OR", "UT", "WA", "WY", "MI", "OH",
                                   "WV", "IL", "IN", "WI", "CO", "IA", "KS", "MN", "MO", "NE", "ND", "SD"};
// The assertions tie each table's length to its row-range constants. An added or removed row then
// fails to compile instead of shifting the codes.
static_assert(std::size(kStateCodes) == kLastUsState - kFirstUsState + 1);

// In row order from 52. Row 63 (Newfoundland and Labrador) is "NF", row 64 (Nunavut) "LB".
const char* const kProvinceCodes[] = {"NS", "NB", "PE", "QC", "ON", "MB", "SK",
                                      "AB", "BC", "YT", "NT", "NF", "LB"};
static_assert(std::size(kProvinceCodes) == kLastCanadianProvince - kFirstCanadianProvince + 1);

// Index = mode number; mode 6 (SSTV) travels as "PKT".
const char* const kAdifModes[] = {"CW", "SSB", "RTTY", "FM", "AM", "TOR", "PKT", "PAC", "PSK"};

} // namespace

QString AdifBand(const QString& band) {
    // Only an exact match gets "cm", so "70" gives "70cm" and "2" gives "2m".
    for (const char* cm : {"70", "35", "23"})
        if (band.compare(QLatin1String(cm), Qt::CaseInsensitive) == 0)
            return band + QStringLiteral("cm");
    return band + QStringLiteral("m");
}

QString BandFromAdif(const QString& data) {
    QString band = data;
    // Each unit letter is tested once, in this order. So "70cm" loses "m" and then "c", and "2M"
    // loses "M". After that, at most four characters are kept.
    for (QChar unit : {u'm', u'M', u'c', u'C'})
        if (band.endsWith(unit))
            band.chop(1);
    return band.left(4);
}

QString AdifMode(int mode) {
    // An out-of-range mode, such as -1 or 9, falls back to index 0, which is "CW".
    return QLatin1String(mode >= 0 && mode < int(std::size(kAdifModes)) ? kAdifModes[mode] : kAdifModes[0]);
}

int ModeFromAdif(const QString& data) {
    for (int mode = 0; mode < int(std::size(kAdifModes)); ++mode)
        if (data.compare(QLatin1String(kAdifModes[mode]), Qt::CaseInsensitive) == 0)
            return mode;
    // This test comes after the table, so both plain "PSK" and "PSK31" give 8.
    if (data.compare(QLatin1String("PSK31"), Qt::CaseInsensitive) == 0)
        return 8;
    return -1;
}

QString AdifQslReceived(int state) {
    return state == 1 ? QStringLiteral("Y") : QStringLiteral("N");
}

int QslReceivedFromAdif(const QString& data) {
    return data.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

QString AdifQslSent(int state) {
    if (state == 0 || state == 3)
        return QStringLiteral("R");
    return state == 2 ? QStringLiteral("Y") : QStringLiteral("N");
}

int QslSentFromAdif(const QString& data) {
    // These comparisons are case-sensitive, unlike the QSL_RCVD one, so "y" gives 1.
    if (data == QLatin1String("Y"))
        return 2;
    return data == QLatin1String("R") ? 0 : 1;
}

QString AdifStateCode(int entity) {
    if (entity < kFirstUsState || entity > kLastUsState)
        return {};
    // Row 331 maps to index 0, which is "CT". The bounds check above keeps the index inside the
    // table.
    return QLatin1String(kStateCodes[entity - kFirstUsState]);
}

QString AdifProvinceCode(int entity) {
    if (entity < kFirstCanadianProvince || entity > kLastCanadianProvince)
        return {};
    return QLatin1String(kProvinceCodes[entity - kFirstCanadianProvince]);
}

int EntityOfStateCode(const QString& code) {
    // The District of Columbia has no row of its own and counts as Maryland.
    if (code == QLatin1String("DC"))
        return kFirstUsState + 9;
    for (int i = 0; i < int(std::size(kStateCodes)); ++i)
        if (code == QLatin1String(kStateCodes[i]))
            return kFirstUsState + i;
    return kEntityUsa;
}

int EntityOfProvinceCode(const QString& code) {
    for (int i = 0; i < int(std::size(kProvinceCodes)); ++i)
        if (code == QLatin1String(kProvinceCodes[i]))
            return kFirstCanadianProvince + i;
    return kEntityCanada;
}

int EntityOfDxccCode(const QString& data) {
    // The table never changes: the first row of every code is found once.
    static const QHash<QString, int> firstRow = [] {
        QHash<QString, int> rows;
        for (int row = kEntityCount - 1; row >= 0; --row)
            rows.insert(EntityDxccCode(row), row); // lower rows overwrite higher ones
        return rows;
    }();
    return firstRow.value(data, 0);
}
