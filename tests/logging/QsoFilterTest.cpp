/*
 * Checks that the SQL a QsoFilter builds lists exactly the QSOs its conditions admit. Meets
 * restates every condition by hand, and the fixture's Listed runs the filter's query against a
 * fresh logbook and collects the calls in list order. One test walks each condition over five
 * hand-picked QSOs around a midnight boundary. Another compares the database with Meets for random
 * filters over 600 generated QSOs. LeadingWholeNumber and the day-to-moment conversion of Stored,
 * FromMoment and ToMoment get their own small tests.
 */
#include "logging/QsoFilter.h"
#include "LoggingFixture.h"
#include "logdb/LogbookRowSource.h"
#include "logging/QsoListColumns.h"
#include "support/QtPrinters.h"

#include <QRandomGenerator>
#include <functional>

namespace {

constexpr int kGermany = 115;
constexpr int kJapan = 159;

// The filter's conditions written out once more, straight from their description, to check the
// SQL against.
bool Meets(const QsoFilter& f, const QsoRecord& q) {
    // Moments count days from 1899-12-30, and the lower bound is clamped at 0, so a start in 1850
    // begins at day 0.
    const double from = std::max(0.0, double(QDate(1899, 12, 30).daysTo(f.from)));
    // One day is added because "to" covers that whole day, and the comparison below is inclusive.
    // A QSO at exactly the next midnight therefore matches, as JA1CCC does in the "one day" case.
    // An invalid "to" leaves no upper bound.
    const double to = f.to.isValid() ? double(QDate(1899, 12, 30).daysTo(f.to)) + 1 : 1e300;
    // Only trailing blanks are removed; leading ones stay and count in comparisons.
    auto trimmed = [](QString s) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    // A condition is off at its neutral value: country 0, a negative mode or QSL flag, an empty
    // manager or remarks, or a band or zone whose leading number is 0. The manager must equal the
    // trimmed field whole, while remarks match case-insensitively as a substring of the trimmed
    // field.
    return q.Date >= from && q.Date <= to && (f.country == 0 || q.Comboland == f.country) &&
           (f.mode < 0 || q.Mode == f.mode) && (f.qslReceived < 0 || q.Qslrcvd == f.qslReceived) &&
           (f.qslSent < 0 || q.Qslsent == f.qslSent) &&
           (f.qslMgr.isEmpty() || trimmed(q.Qslmgr) == f.qslMgr) &&
           (LeadingWholeNumber(f.band) == 0 || LeadingWholeNumber(q.Band) == LeadingWholeNumber(f.band)) &&
           (LeadingWholeNumber(f.zone) == 0 || LeadingWholeNumber(q.Cqzone) == LeadingWholeNumber(f.zone)) &&
           (!f.onlyIota || !trimmed(q.Iota).isEmpty()) &&
           (f.remarks.isEmpty() || trimmed(q.Remarks).toUpper().contains(f.remarks.toUpper()));
}

class QsoFilterTest : public ::testing::Test {
protected:
    // The list functions are registered before the select, and a failed select is reported with
    // the row source's last error. The callback returns true to keep visiting rows, so calls come
    // back in the order the database lists them.
    QStringList Listed(const QsoFilter& filter) {
        RegisterListFunctions(log.doc.Database());
        LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
        EXPECT_TRUE(rows.Select(filter.Query())) << rows.LastError().toStdString();
        QStringList calls;
        rows.ForEachQso([&](int, const QsoRecord& q) {
            calls << q.Call;
            return true;
        });
        return calls;
    }
    // ASSERT_TRUE here leaves only this helper, not the calling test.
    void Add(QsoRecord q) { ASSERT_TRUE(log.Add(q)); }

    OpenLogbook log;
};

} // namespace

// The cases cover leading blanks skipped, reading stopped at the first non-digit, a minus sign
// kept, no digits giving 0, and a number too large for int also giving 0.
TEST(LeadingWholeNumber, ReadsLikeTheLogbookComparesBandsAndZones) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"20", 20}, {" 7", 7},  {"2a", 2},    {"ab", 0},
                 {"", 0},    {"-3", -3}, {"160", 160}, {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LeadingWholeNumber(QLatin1String(c.text)), c.value) << c.text;
}

// Stored raises a "to" earlier than "from" up to "from". ToMoment is the start of the day after
// "to", so one stored day spans 10 March 00:00 to 11 March 00:00.
TEST(QsoFilterMoments, DaysBecomeTheRangeOfTheList) {
    QsoFilter f;
    f.from = QDate(2024, 3, 10);
    f.to = QDate(2024, 3, 9); // before "from": stored as "from"
    const QsoFilter stored = f.Stored();
    EXPECT_EQ(stored.to, QDate(2024, 3, 10));
    EXPECT_DOUBLE_EQ(stored.FromMoment(), DateOf(2024, 3, 10));
    EXPECT_DOUBLE_EQ(stored.ToMoment(), DateOf(2024, 3, 11));
    f.from = QDate(1850, 1, 1); // before the logbook's day 0
    EXPECT_DOUBLE_EQ(f.FromMoment(), 0.0);
}

TEST_F(QsoFilterTest, EachConditionAsDescribed) {
    auto qso = [](const char* call, double date, int entity, int mode, const char* band) {
        return MakeQso(QLatin1String(call), entity, mode, QLatin1String(band), 0, 1, date);
    };
    QsoRecord a = qso("DL1AAA", DateOf(2024, 3, 10, 0, 0), kGermany, 0, "20");
    a.Remarks = QStringLiteral("good dx ");
    a.Cqzone = QStringLiteral("14");
    Add(a);
    QsoRecord b = qso("DL1BBB", DateOf(2024, 3, 10, 23, 59), kGermany, 1, "40");
    b.Qslmgr = QStringLiteral("W3HNK");
    b.Iota = QStringLiteral("EU-005");
    b.Cqzone = QStringLiteral("14");
    b.Qslrcvd = 1;
    Add(b);
    QsoRecord c = qso("JA1CCC", DateOf(2024, 3, 11, 0, 0), kJapan, 0, "20"); // the next midnight
    c.Cqzone = QStringLiteral("25");
    c.Qslsent = 3;
    c.Remarks = QStringLiteral("DXpedition");
    Add(c);
    // One minute past midnight, so unlike JA1CCC it falls outside a range ending on the 10th.
    Add(qso("JA1DDD", DateOf(2024, 3, 11, 0, 1), kJapan, 8, "2"));
    Add(qso("OLD1", DateOf(1944, 12, 31, 12, 0), kJapan, 0, "20")); // before the dialog's start

    // Expected calls are in date order, and the unfiltered case omits OLD1 because the default
    // start lies after 1944.
    const struct {
        const char* name;
        std::function<void(QsoFilter&)> set;
        QStringList expected;
    } cases[] = {
        {"no condition", [](QsoFilter&) {}, {"DL1AAA", "DL1BBB", "JA1CCC", "JA1DDD"}},
        // "To" equal to "From" lists that whole day, up to the next midnight.
        {"one day", [](QsoFilter& f) { f.from = f.to = QDate(2024, 3, 10); }, {"DL1AAA", "DL1BBB", "JA1CCC"}},
        {"from the 11th", [](QsoFilter& f) { f.from = QDate(2024, 3, 11); }, {"JA1CCC", "JA1DDD"}},
        {"band 20", [](QsoFilter& f) { f.band = QStringLiteral("20"); }, {"DL1AAA", "JA1CCC"}},
        {"band 0",
         [](QsoFilter& f) { f.band = QStringLiteral("0"); },
         {"DL1AAA", "DL1BBB", "JA1CCC", "JA1DDD"}},
        {"band 2", [](QsoFilter& f) { f.band = QStringLiteral("2"); }, {"JA1DDD"}},
        {"zone 14", [](QsoFilter& f) { f.zone = QStringLiteral("14"); }, {"DL1AAA", "DL1BBB"}},
        {"zone 99", [](QsoFilter& f) { f.zone = QStringLiteral("99"); }, {}},
        {"mode SSB", [](QsoFilter& f) { f.mode = 1; }, {"DL1BBB"}},
        {"mode PSK31", [](QsoFilter& f) { f.mode = 8; }, {"JA1DDD"}},
        {"sent D", [](QsoFilter& f) { f.qslSent = 3; }, {"JA1CCC"}},
        {"received Y", [](QsoFilter& f) { f.qslReceived = 1; }, {"DL1BBB"}},
        {"manager", [](QsoFilter& f) { f.qslMgr = QStringLiteral("W3HNK"); }, {"DL1BBB"}},
        {"manager prefix only", [](QsoFilter& f) { f.qslMgr = QStringLiteral("W3"); }, {}},
        {"only IOTA", [](QsoFilter& f) { f.onlyIota = true; }, {"DL1BBB"}},
        {"country", [](QsoFilter& f) { f.country = kJapan; }, {"JA1CCC", "JA1DDD"}},
        // The remarks condition is found in any case.
        {"remarks dx", [](QsoFilter& f) { f.remarks = QStringLiteral("dx"); }, {"DL1AAA", "JA1CCC"}},
        {"remarks with the blank", [](QsoFilter& f) { f.remarks = QStringLiteral("dx "); }, {}},
        {"from before 1945",
         [](QsoFilter& f) { f.from = QDate(1900, 1, 1); },
         {"OLD1", "DL1AAA", "DL1BBB", "JA1CCC", "JA1DDD"}},
        {"two conditions",
         [](QsoFilter& f) {
             // Conditions combine with AND: DL1AAA is German but on band 20, so only DL1BBB
             // remains.
             f.country = kGermany;
             f.band = QStringLiteral("40");
         },
         {"DL1BBB"}},
    };
    // Each case starts from a default filter and goes through Stored, as a saved dialog would.
    for (const auto& each : cases) {
        QsoFilter f;
        each.set(f);
        EXPECT_EQ(Listed(f.Stored()), each.expected) << each.name;
    }
}

// The fixed seed keeps every run drawing the same logbook and filters.
TEST_F(QsoFilterTest, TheDatabaseAgreesWithTheConditionsOnManyQsos) {
    // A varied logbook and random filters: what the SQL lists is what the conditions say.
    QRandomGenerator random(15);
    // Empty, blank-led and letter-trailed bands exercise LeadingWholeNumber in SQL: " 20" counts
    // as 20, "2a" as 2 and "" as no band.
    const QStringList bands = {"160", "80", "40", "20", "15", "10", "2", "", " 20", "2a"};
    const QStringList remarks = {"", "dx", "Good DX", "test ", "pileup", "dxcc new one"};
    // One transaction wraps the 600 inserts.
    log.doc.Database().BeginTrans();
    std::vector<QsoRecord> all;
    for (int i = 0; i < 600; ++i) {
        // Entities land in 100..119, the same range the country condition draws from, so it both
        // hits and misses. Dates spread over about 666 days from 2020 with fractional times of
        // day.
        QsoRecord q =
            MakeQso(QStringLiteral("C%1").arg(i), int(random.bounded(1, 457)) % 20 + 100,
                    int(random.bounded(9)), bands[int(random.bounded(bands.size()))], int(random.bounded(2)),
                    int(random.bounded(4)), DateOf(2020, 1, 1) + random.bounded(2000) / 3.0);
        q.Cqzone = QString::number(random.bounded(1, 41));
        q.Remarks = remarks[int(random.bounded(remarks.size()))];
        q.Qslmgr = random.bounded(3) == 0 ? QStringLiteral("W3HNK") : QString();
        q.Iota = random.bounded(4) == 0 ? QStringLiteral("OC-001") : QString();
        all.push_back(q);
        Add(q);
    }
    log.doc.Database().CommitTrans();
    // "to" is never before "from" here, so the filter is used without Stored.
    for (int round = 0; round < 40; ++round) {
        QsoFilter f;
        f.from = QDate(2020, 1, 1).addDays(int(random.bounded(300)));
        f.to = f.from.addDays(int(random.bounded(700)));
        if (random.bounded(2))
            f.mode = int(random.bounded(9));
        if (random.bounded(2))
            f.band = bands[int(random.bounded(bands.size()))];
        if (random.bounded(3) == 0)
            f.zone = QString::number(random.bounded(1, 41));
        if (random.bounded(3) == 0)
            f.qslSent = int(random.bounded(4));
        if (random.bounded(3) == 0)
            f.qslReceived = int(random.bounded(2));
        if (random.bounded(4) == 0)
            f.qslMgr = QStringLiteral("W3HNK");
        f.onlyIota = random.bounded(4) == 0;
        if (random.bounded(3) == 0)
            f.country = int(random.bounded(100, 120));
        if (random.bounded(3) == 0)
            f.remarks = QStringList{"dx", "DX", "test", "new"}[int(random.bounded(4))];
        // The stable sort orders by date and keeps insertion order among equal dates, which the
        // list must match too.
        std::vector<std::pair<double, QString>> expected;
        for (const QsoRecord& q : all)
            if (Meets(f, q))
                expected.push_back({q.Date, q.Call});
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        QStringList calls;
        for (const auto& e : expected)
            calls << e.second;
        EXPECT_EQ(Listed(f), calls) << "round " << round;
    }
}
