#include "callsign/DxccEntity.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The first line where two texts differ, for a readable failure.
QString FirstDifference(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (left.value(i) != right.value(i))
            return QStringLiteral("line %1: \"%2\" against \"%3\"")
                .arg(i + 1)
                .arg(QString::fromLatin1(left.value(i)), QString::fromLatin1(right.value(i)));
    }
    return QString();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The compiled-in tables are exactly what tools/derive_entity_table.py makes from the reference
// files, so a change to the script or the files shows here.
TEST(EntityTable, CommittedTablesAreWhatTheScriptDerivesFromTheReferenceFiles) {
    const QString cty = QStringLiteral("/usr/share/hamradio-files/cty.csv");
    const QString tqsl = QStringLiteral("/usr/share/TrustedQSL/config.xml");
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!QFileInfo::exists(cty) || !QFileInfo::exists(tqsl) || python.isEmpty())
        GTEST_SKIP() << "cty.csv (hamradio-files), config.xml (trustedqsl) or python3 is not installed";
    QTemporaryDir out;
    QProcess script;
    script.start(python,
                 {QStringLiteral(DRELO_SOURCE_DIR "/tools/derive_entity_table.py"), QStringLiteral("--cty"),
                  cty, QStringLiteral("--tqsl"), tqsl, QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(script.waitForFinished(120000));
    ASSERT_EQ(script.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    for (const char* name : {"EntityTableData.cpp", "DefaultPrefixLists.cpp", "CountryFileMapping.cpp"}) {
        const QByteArray derived = ReadFile(out.filePath(QLatin1String(name)));
        const QByteArray committed =
            ReadFile(QStringLiteral(DRELO_SOURCE_DIR "/src/callsign/") + QLatin1String(name));
        ASSERT_FALSE(derived.isEmpty()) << name;
        EXPECT_TRUE(derived == committed)
            << name << ", " << FirstDifference(committed, derived).toStdString();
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
