#include "callsign/DxccEntity.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TellingRow {
    int row;
    const char* name;
    const char* cq;
    const char* itu;
    const char* continent;
    const char* latitude;
    const char* longitude;
    const char* utcOffset;
    const char* prefix;
    const char* code;
};

// Rows whose every stored field is known, with the padding as stored.
const TellingRow kTellingRows[] = {
    {0, "", "00", "00", "", "", "", "", "", ""},
    {1, "Afghanistan             ", "21", "40", "AS", " 34.40", " -69.20", " +4.5", "YA   ", "3"},
    {4, "Alaska                  ", "01", "01", "NA", " 61.20", " 150.00", " -9.0", "KL   ", "6"},
    {8, "Amsterdam & St. Paul    ", "39", "68", "AF", "-37.70", " -77.60", " +5.0", "FT8Z ", "10"},
    {13, "Antarctica              ", "13", "74", "SA", "-65.00", "  64.00", " +4.0", "CE9  ", "13"},
    {19, "Asiatic Russia          ", "17", "30", "AS", " 55.00", " -83.00", " +7.0", "UA9  ", "15"},
    {51, "Canada                  ", "05", "09", "NA", " 45.00", "  80.00", " -4.0", "VE   ", "1"},
    {52, "Canada-Nova Scotia      ", "05", "09", "NA", " 44.56", "  64.01", " -4.0", "VE1  ", "1"},
    {112, "European Russia         ", "16", "29", "EU", " 55.80", " -37.60", " +3.0", "UA   ", "54"},
    {330, "United States of America", "05", "08", "NA", " 43.00", "  87.90", " -5.0", "K    ", "291"},
    {331, "U.S.A. Connecticut      ", "05", "08", "NA", " 41.60", "  73.00", " -5.0", "W1   ", "291"},
    {399, "Abu Ail Is. (d)         ", "21", "39", "AS", " 14.10", " -42.80", "    0", "J2/a ", "2"},
};

TEST(EntityTable, TellingRowsAreStoredExactly) {
    for (const TellingRow& t : kTellingRows) {
        SCOPED_TRACE(t.row);
        const DxccEntity& e = EntityAt(t.row);
        EXPECT_STREQ(e.name, t.name);
        EXPECT_STREQ(e.cqZone, t.cq);
        EXPECT_STREQ(e.ituZone, t.itu);
        EXPECT_STREQ(e.continent, t.continent);
        EXPECT_STREQ(e.latitude, t.latitude);
        EXPECT_STREQ(e.longitude, t.longitude);
        EXPECT_STREQ(e.utcOffset, t.utcOffset);
        EXPECT_STREQ(e.prefix, t.prefix);
        EXPECT_STREQ(e.dxccCode, t.code);
    }
}

TEST(EntityTable, NamesKeepTheirOddCharactersAndPlaces) {
    const std::pair<int, const char*> names[] = {
        {1, "Afghanistan"},
        {63, "Canada-Newfound+/Labra+"},
        {112, "European Russia"},
        {165, "Kaliningradsk"},
        {330, "United States of America"},
        {332, "U.S.A. Maine"},
        {378, "U.S.A. S. Dakota"},
        {398, "Zimbabwe"},
        {409, "Damao, Diu (d)"},
        {434, "Newfoundland,Labrador(d)"},
        {445, "Serrana Bank/Ron. Cay(d)"},
        {456, "Zanzibar (d)"},
    };
    for (const auto& [row, name] : names)
        EXPECT_EQ(EntityName(row), QString::fromLatin1(name)) << row;
    EXPECT_EQ(EntityPaddedName(63), QStringLiteral("Canada-Newfound+/Labra+ "));
}

// Every row follows the record layout, whichever source its values came from.
TEST(EntityTable, EveryRowFollowsTheFieldFormats) {
    const QRegularExpression zone(QStringLiteral("^\\d\\d$"));
    const QRegularExpression latitude(QStringLiteral("^ *-?\\d{1,2}\\.\\d\\d$"));
    const QRegularExpression longitude(QStringLiteral("^ *-?\\d{1,3}\\.\\d\\d$"));
    const QRegularExpression offset(QStringLiteral("^ *[+-]?\\d{1,2}\\.\\d\\d?$"));
    const QRegularExpression code(QStringLiteral("^[1-9]\\d{0,2}$"));
    const QSet<QString> continents = {QStringLiteral("AF"), QStringLiteral("AS"), QStringLiteral("EU"),
                                      QStringLiteral("NA"), QStringLiteral("OC"), QStringLiteral("SA")};
    int deletedNames = 0;
    for (int row = 1; row < kEntityCount; ++row) {
        SCOPED_TRACE(row);
        const DxccEntity& e = EntityAt(row);
        EXPECT_EQ(strlen(e.name), 24u);
        EXPECT_FALSE(EntityName(row).isEmpty());
        deletedNames += EntityName(row).endsWith(QLatin1String("(d)"));
        EXPECT_EQ(EntityName(row).endsWith(QLatin1String("(d)")), IsDeletedEntity(row));
        EXPECT_TRUE(zone.match(QString::fromLatin1(e.cqZone)).hasMatch());
        EXPECT_TRUE(zone.match(QString::fromLatin1(e.ituZone)).hasMatch());
        EXPECT_GE(EntityCqZone(row), 1);
        EXPECT_LE(EntityCqZone(row), 40);
        EXPECT_TRUE(continents.contains(EntityContinent(row)));
        EXPECT_EQ(strlen(e.latitude), 6u);
        EXPECT_TRUE(latitude.match(QString::fromLatin1(e.latitude)).hasMatch()) << e.latitude;
        EXPECT_LE(std::abs(EntityLatitude(row)), 90.0);
        EXPECT_EQ(strlen(e.longitude), 7u);
        EXPECT_TRUE(longitude.match(QString::fromLatin1(e.longitude)).hasMatch()) << e.longitude;
        EXPECT_LE(std::abs(EntityLongitude(row)), 180.0);
        EXPECT_EQ(strlen(e.utcOffset), 5u);
        if (IsDeletedEntity(row)) {
            EXPECT_STREQ(e.utcOffset, "    0");
        } else {
            EXPECT_TRUE(offset.match(QString::fromLatin1(e.utcOffset)).hasMatch()) << e.utcOffset;
        }
        EXPECT_EQ(strlen(e.prefix), 5u);
        EXPECT_FALSE(EntityPrefix(row).isEmpty());
        EXPECT_TRUE(code.match(QString::fromLatin1(e.dxccCode)).hasMatch()) << e.dxccCode;
    }
    EXPECT_EQ(deletedNames, kDeletedEntityCount);
}

TEST(EntityTable, SubdividedEntitiesShareTheirCountrysCode) {
    for (int row = kFirstUsState; row <= kLastUsState; ++row) {
        EXPECT_TRUE(EntityName(row).startsWith(QLatin1String("U.S.A. "))) << row;
        EXPECT_EQ(EntityDxccCode(row), QStringLiteral("291")) << row;
    }
    for (int row = kFirstCanadianProvince; row <= kLastCanadianProvince; ++row) {
        EXPECT_TRUE(EntityName(row).startsWith(QLatin1String("Canada-"))) << row;
        EXPECT_EQ(EntityDxccCode(row), QStringLiteral("1")) << row;
    }
    // Every other row is an entity of its own: no two share a DXCC number.
    QSet<int> codes;
    for (int row = 1; row < kEntityCount; ++row) {
        if ((row >= kFirstUsState && row <= kLastUsState) ||
            (row >= kFirstCanadianProvince && row <= kLastCanadianProvince))
            continue;
        EXPECT_FALSE(codes.contains(EntityDxccNumber(row))) << row << " " << EntityDxccNumber(row);
        codes.insert(EntityDxccNumber(row));
    }
}

TEST(EntityTable, AccessorsParseTheStoredTexts) {
    EXPECT_DOUBLE_EQ(EntityLongitude(4), 150.0); // west
    EXPECT_DOUBLE_EQ(EntityLongitude(1), -69.2); // east
    EXPECT_DOUBLE_EQ(EntityLatitude(8), -37.7);
    EXPECT_DOUBLE_EQ(EntityUtcOffset(1), 4.5);
    EXPECT_DOUBLE_EQ(EntityUtcOffset(4), -9.0);
    EXPECT_DOUBLE_EQ(EntityUtcOffset(399), 0.0);
    EXPECT_EQ(EntityUtcOffsetText(1), QStringLiteral(" +4.5"));
    EXPECT_EQ(EntityCqZone(51), 5);
    EXPECT_EQ(EntityItuZone(8), 68);
    EXPECT_EQ(EntityPrefix(330), QStringLiteral("K"));
    EXPECT_EQ(EntityDxccNumber(330), 291);
    EXPECT_EQ(EntityContinent(19), QStringLiteral("AS"));

    // "12.75" carries no sign: there is no room for one.
    int unsignedOffsets = 0;
    for (int row = 1; row < kFirstDeletedEntity; ++row)
        if (EntityUtcOffsetText(row) == QLatin1String("12.75")) {
            ++unsignedOffsets;
            EXPECT_DOUBLE_EQ(EntityUtcOffset(row), 12.75);
        }
    EXPECT_GT(unsignedOffsets, 0);
}

TEST(EntityTable, RowZeroAndRowsOutsideTheTable) {
    EXPECT_EQ(EntityName(0), QString());
    EXPECT_EQ(EntityCqZoneText(0), QStringLiteral("00"));
    EXPECT_EQ(EntityDxccCode(0), QString());
    EXPECT_EQ(EntityDxccNumber(0), 0);
    for (int row : {-1, kEntityCount, 100000}) {
        EXPECT_EQ(&EntityAt(row), &EntityAt(0)) << row;
        EXPECT_FALSE(IsEntityRow(row));
    }
    EXPECT_FALSE(IsDeletedEntity(kLastCurrentEntity));
    EXPECT_TRUE(IsDeletedEntity(kFirstDeletedEntity));
    EXPECT_EQ(kFirstDeletedEntity, 399);
}

} // namespace
