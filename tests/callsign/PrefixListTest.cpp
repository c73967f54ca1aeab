#include "callsign/PrefixList.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList Tokens(int row) {
    return PrefixList(row).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

class PrefixLists : public ::testing::Test {
protected:
    void SetUp() override { ResetPrefixLists(); }
    void TearDown() override { ResetPrefixLists(); }
};

TEST_F(PrefixLists, TellingListsAreExact) {
    const std::pair<int, const char*> lists[] = {
        {0, ",,"},
        {1, ",T6,YA,"},
        {4, ",AL,KL,NL,WL,"},
        {22, ",AX,VH,VI,VJ,VK,VL,VM,VN,VZ,"},
        {51, ",CF,CG,CH,CI,CJ,CK,CY,CZ,VA,VB,VC,VD,VE,VF,VG,VO,VX,VY,VY,XJ,XK,XL,XM,XN,XO,"},
        {54, ",VY2,"},
        {107, ",2E,G,M,"},
        {112, ",R,U,"},
    };
    for (const auto& [row, list] : lists)
        EXPECT_EQ(PrefixList(row), QString::fromLatin1(list)) << row;

    // The general USA row: the one- and two-letter blocks, then one whole-call token.
    const QString usa = PrefixList(kEntityUsa);
    EXPECT_TRUE(usa.startsWith(QLatin1String(",K,N,W,AA,AB,AC,AD,AE,AF,AG,AI,AJ,AK,"))) << usa.toStdString();
    EXPECT_EQ(Tokens(kEntityUsa).size(), 14);
    EXPECT_TRUE(Tokens(kEntityUsa).last().endsWith(QLatin1Char('$')));
}

TEST_F(PrefixLists, AsiaticRussiaHoldsItsSixtyTwoTokensInOrder) {
    QStringList expected;
    for (const char* p : {"R", "RA", "RE", "RF", "RI", "RJ", "RK", "RM", "RN", "RP", "RQ", "RS", "RU", "RV",
                          "RW", "RX", "RY", "RZ"})
        for (const char* d : {"0", "8", "9"})
            expected << QLatin1String(p) + QLatin1String(d);
    expected << QStringLiteral("U0") << QStringLiteral("U9");
    for (const char* p : {"UA", "UE"})
        for (const char* d : {"0", "8", "9"})
            expected << QLatin1String(p) + QLatin1String(d);
    EXPECT_EQ(Tokens(kEntityAsiaticRussia), expected);
    EXPECT_EQ(expected.size(), 62);
}

// Call area 1 lists K1, N1, W1, AA1..AK1 without AH1, then the K, N and W two-letter blocks without
// the H, L and P letters; every other area lists the same with its own digit.
TEST_F(PrefixLists, UsCallAreaRowsFollowOnePattern) {
    QStringList area1 = {QStringLiteral("K1"), QStringLiteral("N1"), QStringLiteral("W1")};
    for (char c = 'A'; c <= 'K'; ++c)
        if (c != 'H')
            area1 << QString(QLatin1Char('A')) + QLatin1Char(c) + QLatin1Char('1');
    for (char first : {'K', 'N', 'W'})
        for (char c = 'A'; c <= 'Z'; ++c)
            if (c != 'H' && c != 'L' && c != 'P')
                area1 << QString(QLatin1Char(first)) + QLatin1Char(c) + QLatin1Char('1');
    EXPECT_EQ(area1.size(), 82);
    EXPECT_EQ(Tokens(kFirstUsState), area1);

    const std::pair<int, char> firstRows[] = {{331, '1'}, {337, '2'}, {339, '3'}, {342, '4'}, {350, '5'},
                                              {356, '6'}, {357, '7'}, {365, '8'}, {368, '9'}, {371, '0'}};
    QSet<int> listed;
    for (const auto& [row, digit] : firstRows) {
        QStringList expected = area1;
        expected.replaceInStrings(QStringLiteral("1"), QString(QLatin1Char(digit)));
        EXPECT_EQ(Tokens(row), expected) << row;
        EXPECT_EQ(EntityPrefix(row), QStringLiteral("W%1").arg(QLatin1Char(digit)));
        listed.insert(row);
    }
    for (int row = kFirstUsState; row <= kLastUsState; ++row) {
        if (!listed.contains(row)) {
            EXPECT_EQ(PrefixList(row), QStringLiteral(",,")) << row;
        }
    }
}

TEST_F(PrefixLists, EveryListHasTheListFormat) {
    int tokens = 0;
    for (int row = 0; row < kEntityCount; ++row) {
        SCOPED_TRACE(row);
        const QString list = PrefixList(row);
        EXPECT_TRUE(list.startsWith(QLatin1Char(',')) && list.endsWith(QLatin1Char(',')));
        EXPECT_FALSE(list.contains(QLatin1Char(' ')));
        const QStringList parts = list.mid(1, list.size() - 2).split(QLatin1Char(','));
        if (list == QLatin1String(",,"))
            continue;
        for (int i = 0; i < parts.size(); ++i) {
            const QString& t = parts[i];
            EXPECT_FALSE(t.isEmpty());
            const qsizetype dollar = t.indexOf(QLatin1Char('$'));
            EXPECT_TRUE(dollar < 0 || dollar == t.size() - 1) << t.toStdString();
            for (QChar c : t.left(dollar < 0 ? t.size() : dollar))
                EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || (c == u'/' && dollar > 0))
                    << t.toStdString();
            // A token never hides behind an earlier token it is a proper prefix of.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(parts[j] != t && parts[j].startsWith(t)) << t.toStdString();
        }
        tokens += parts.size();
    }
    EXPECT_GT(tokens, 2400);
    EXPECT_LT(tokens, 2600);
}

TEST_F(PrefixLists, DeletedRowsAndRowZeroAreEmpty) {
    EXPECT_EQ(PrefixList(0), QStringLiteral(",,"));
    for (int row = kFirstDeletedEntity; row < kEntityCount; ++row)
        EXPECT_EQ(PrefixList(row), QStringLiteral(",,")) << row;
    for (int row = kFirstCanadianProvince; row <= kLastCanadianProvince; ++row)
        EXPECT_NE(PrefixList(row), QStringLiteral(",,")) << row;
}

TEST_F(PrefixLists, SharedTokensSitInTheDocumentedRows) {
    const std::pair<const char*, QList<int>> shared[] = {
        {"CE9", {13, 287}}, {"KC4", {13, 342}}, {"KG4", {135, 342}}, {"4U", {126, 306}}};
    for (const auto& [token, rows] : shared) {
        QList<int> found;
        const QString enclosed = QStringLiteral(",%1,").arg(QLatin1String(token));
        for (int row = 0; row < kEntityCount; ++row)
            if (PrefixList(row).contains(enclosed))
                found << row;
        EXPECT_EQ(found, rows) << token;
    }
}

TEST_F(PrefixLists, ReplacementIsSeenByResolutionAndCanBeUndone) {
    const QString original = PrefixList(5);
    EXPECT_EQ(ResolveEntity(QStringLiteral("QQ1ABC")), 0);
    SetPrefixList(5, QStringLiteral(",QQ,"));
    EXPECT_EQ(PrefixList(5), QStringLiteral(",QQ,"));
    EXPECT_EQ(DefaultPrefixList(5), original);
    EXPECT_EQ(ResolveEntity(QStringLiteral("QQ1ABC")), 5);
    EXPECT_EQ(ResolveEntity(QStringLiteral("ZA1A")), 0); // Albania's token went with the old list

    SetPrefixList(-1, QStringLiteral(",QZ,"));
    SetPrefixList(kEntityCount, QStringLiteral(",QZ,"));
    EXPECT_EQ(ResolveEntity(QStringLiteral("QZ1A")), 0);
    EXPECT_EQ(PrefixList(kEntityCount), QStringLiteral(",,"));
    EXPECT_EQ(DefaultPrefixList(-1), QStringLiteral(",,"));

    ResetPrefixLists();
    EXPECT_EQ(PrefixList(5), original);
    EXPECT_EQ(ResolveEntity(QStringLiteral("QQ1ABC")), 0);
    EXPECT_EQ(ResolveEntity(QStringLiteral("ZA1A")), 5);
}

} // namespace
