#include "callsign/DxccEntity.h"
#include "callsign/SubdivisionOfCall.h"
#include "callsign/SubdivisionTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(SubdivisionTable, GroupsFollowEachOtherWithTheirUnknownRows) {
    const QList<SubdivisionGroup> groups = SubdivisionGroups();
    const int counts[] = {89, 15, 22, 25, 7, 7, 6, 6};
    const char* zones[] = {"16", "17", "17", "16", "16", "17", "17", "17"};
    ASSERT_EQ(groups.size(), 8);
    int next = 0;
    for (int g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        const SubdivisionGroup& group = groups[g];
        EXPECT_EQ(group.unknownRow, next);
        EXPECT_EQ(group.firstRow, group.unknownRow + 1);
        EXPECT_EQ(group.lastRow - group.firstRow + 1, counts[g]);
        EXPECT_EQ(SubdivisionName(group.unknownRow), QString());
        EXPECT_EQ(SubdivisionCqZoneText(group.unknownRow), QLatin1String(zones[g]));
        for (int row = group.firstRow; row <= group.lastRow; ++row) {
            EXPECT_FALSE(SubdivisionName(row).isEmpty()) << row;
            if (g > 0) {
                EXPECT_EQ(SubdivisionCqZoneText(row), QLatin1String(zones[g])) << row;
            }
        }
        next = group.lastRow + 1;
    }
    EXPECT_EQ(next, kSubdivisionCount - 1);
    EXPECT_STREQ(SubdivisionAt(185).name, "");
}

TEST(SubdivisionTable, RussianZonesAndTellingRows) {
    QSet<int> zones;
    for (int row = 1; row <= 89; ++row) {
        zones.insert(SubdivisionCqZone(row));
        EXPECT_EQ(SubdivisionCqZone(row) == 15, row == 10) << row;
    }
    EXPECT_EQ(zones, (QSet<int>{15, 16, 17, 18, 19}));

    const std::pair<int, const char*> rows[] = {
        {1, "St. Petersburg city"},
        {10, "Kaliningradskaja Obl"},
        {42, "Karacharovo-Cerkessija Rep"},
        {89, "Kamchatka Obl"},
        {105, "Clubstation"},
        {113, "Alma-Ata"},
        {122, "Alma-Ata"},
        {128, "Clubstation"},
        {133, "Zakarpatskaja, Uzhgorod"},
        {149, "Kiev (region)"},
        {162, "Gomel region"},
        {170, "Clubstation"},
        {177, "Nurek"},
        {184, "Askhabad"},
    };
    for (const auto& [row, name] : rows)
        EXPECT_EQ(SubdivisionName(row), QLatin1String(name)) << row;
    EXPECT_EQ(SubdivisionCqZone(53), 18);
    EXPECT_EQ(SubdivisionCqZone(89), 19);
    EXPECT_EQ(&SubdivisionAt(-1), &SubdivisionAt(185));
    EXPECT_EQ(&SubdivisionAt(kSubdivisionCount), &SubdivisionAt(185));
}

struct Case {
    int entity;
    const char* call;
    int row;
};

TEST(SubdivisionOfCall, EachCountryPicksByDigitAndLetter) {
    const Case cases[] = {
        // Russia: digit and the letter right after it.
        {kEntityEuropeanRussia, "UA1ABC", 1},
        {kEntityEuropeanRussia, "UA1CDE", 2},
        {kEntityEuropeanRussia, "RA1NA", 3},
        {kEntityEuropeanRussia, "UA1ZA", 9},
        {kEntityEuropeanRussia, "UA1KA", 0},
        {kEntityKaliningrad, "UA2FA", 10},
        {kEntityKaliningrad, "UA2KA", 0},
        {kEntityEuropeanRussia, "UA3AA", 11},
        {kEntityEuropeanRussia, "RA3ZZ", 29},
        {kEntityEuropeanRussia, "UA3KA", 0},
        {kEntityEuropeanRussia, "UA4YA", 40},
        {kEntityEuropeanRussia, "UA4GA", 0},
        {kEntityEuropeanRussia, "UA5AA", 0},
        {kEntityEuropeanRussia, "UA7AA", 0},
        {kEntityEuropeanRussia, "UA6AA", 41},
        {kEntityEuropeanRussia, "UA6YA", 52},
        {kEntityAsiaticRussia, "UA8TA", 53},
        {kEntityAsiaticRussia, "UA8VA", 54},
        {kEntityAsiaticRussia, "UA8AA", 0},
        {kEntityAsiaticRussia, "UA9AA", 55},
        {kEntityAsiaticRussia, "RZ9ZA", 71},
        {kEntityAsiaticRussia, "UA0AA", 72},
        {kEntityAsiaticRussia, "UA0ZA", 89},
        {kEntityAsiaticRussia, "UA9", 0},
        {kEntityAsiaticRussia, "UA", 0},
        {kEntityAsiaticRussia, "", 0},
        {kEntityAsiaticRussia, "UA99A", 0},
        {kEntityAsiaticRussia, "R9/UA3ABC", 0},
        {kEntityAsiaticRussia, "ua9aa", 0},
        // Uzbekistan: the letter after the run of digits.
        {kEntityUzbekistan, "UK8AA", 91},
        {kEntityUzbekistan, "UK8WA", 105},
        {kEntityUzbekistan, "UK88ZA", 104},
        {kEntityUzbekistan, "UK8EA", 90},
        {kEntityUzbekistan, "UK8", 90},
        {kEntityUzbekistan, "UK", 90},
        // Kazakhstan: digits 8 and 9 are club stations.
        {kEntityKazakhstan, "UN7AA", 107},
        {kEntityKazakhstan, "UN7YA", 127},
        {kEntityKazakhstan, "UN77A", 107},
        {kEntityKazakhstan, "UN8AA", 128},
        {kEntityKazakhstan, "UN9ZZ", 128},
        {kEntityKazakhstan, "UN7HA", 106},
        {kEntityKazakhstan, "UN7", 106},
        {kEntityKazakhstan, "UN", 106},
        // Ukraine: A..N, then P..Z; no row for O.
        {kEntityUkraine, "UR5AA", 130},
        {kEntityUkraine, "UR5NA", 143},
        {kEntityUkraine, "UR5OA", 129},
        {kEntityUkraine, "UR5PA", 144},
        {kEntityUkraine, "UR5ZA", 154},
        {kEntityUkraine, "UR", 129},
        // Belarus, Tajikistan, Turkmenistan: the digit alone.
        {kEntityBelarus, "EU1A", 156},
        {kEntityBelarus, "EW4A", 159},
        {kEntityBelarus, "EU5A", 155},
        {kEntityBelarus, "EW6A", 160},
        {kEntityBelarus, "EW8A", 162},
        {kEntityBelarus, "EU0A", 155},
        {kEntityBelarus, "EU", 155},
        {kEntityTajikistan, "EY4A", 172},
        {kEntityTajikistan, "EY9A", 177},
        {kEntityTajikistan, "EY3A", 171},
        {kEntityTajikistan, "EY", 171},
        {kEntityTurkmenistan, "EZ3A", 179},
        {kEntityTurkmenistan, "EZ8A", 184},
        {kEntityTurkmenistan, "EZ9A", 178},
        // Kyrgyzstan: digit 9 is club stations, otherwise the letter after the digits.
        {kEntityKyrgyzstan, "EX9A", 170},
        {kEntityKyrgyzstan, "EX8MA", 164},
        {kEntityKyrgyzstan, "EX8VA", 169},
        {kEntityKyrgyzstan, "EX8AA", 163},
        {kEntityKyrgyzstan, "EX", 163},
        // Other entities have no subdivisions.
        {kEntityUsa, "W1AW", -1},
        {0, "UA9AA", -1},
        {kEntityCanada, "VE3ABC", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubdivisionOfCall(c.entity, QString::fromLatin1(c.call)), c.row)
            << c.entity << " " << c.call;
}

TEST(SubdivisionOfCall, GroupsBelongToTheirEntityRows) {
    const std::pair<int, int> unknownRows[] = {
        {kEntityAsiaticRussia, 0},  {kEntityEuropeanRussia, 0}, {kEntityKaliningrad, 0},
        {kEntityUzbekistan, 90},    {kEntityKazakhstan, 106},   {kEntityUkraine, 129},
        {kEntityBelarus, 155},      {kEntityKyrgyzstan, 163},   {kEntityTajikistan, 171},
        {kEntityTurkmenistan, 178},
    };
    for (const auto& [entity, unknown] : unknownRows) {
        SubdivisionGroup group{};
        ASSERT_TRUE(SubdivisionGroupOf(entity, &group)) << entity;
        EXPECT_EQ(group.unknownRow, unknown);
        // Without a digit every country falls back to its unknown row.
        EXPECT_EQ(SubdivisionOfCall(entity, QStringLiteral("ABC")), unknown) << entity;
    }
    EXPECT_FALSE(SubdivisionGroupOf(kEntityUsa, nullptr));
}

} // namespace
