#include "ReportFixture.h"
#include "stats/QsoRate.h"
#include "support/CliRunner.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Counted {
    int hour, minute; // on the day after the start when nextDay
    bool nextDay;
    int counter; // -1: outside the period
};

} // namespace

TEST(QsoRateTest, QsosCountInTheMinuteOfTheirPeriod) {
    struct Case {
        int startHour;
        std::vector<Counted> qsos;
    };
    const Case cases[] = {
        {0, {{0, 0, false, 0}, {23, 59, false, 1439}, {0, 0, true, -1}, {12, 30, false, 750}}},
        {14,
         {{10, 5, true, 1205},
          {14, 0, false, 0},
          {13, 59, false, -1},
          {13, 59, true, 1439},
          {14, 0, true, -1}}},
        {23, {{23, 0, false, 0}, {0, 0, true, 60}, {22, 59, true, 1439}, {22, 0, false, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startHour);
        TempLogbook log;
        std::array<qint32, kRateMinutes> expected{};
        int i = 0;
        for (const Counted& q : c.qsos) {
            ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("K%1X").arg(i++), 291, 0, "20", 0, 1,
                                        QsoDate(2022, 6, q.nextDay ? 11 : 10, q.hour, q.minute))));
            if (q.counter >= 0)
                expected[size_t(q.counter)] += 1;
        }
        // Far outside: a day before and a day after.
        ASSERT_TRUE(log.Add(MakeQso("K9X", 291, 0, "20", 0, 1, QsoDate(2022, 6, 9, 15, 0))));
        ASSERT_TRUE(log.Add(MakeQso("K8X", 291, 0, "20", 0, 1, QsoDate(2022, 6, 12, 15, 0))));
        QsoRateCounters rate;
        ASSERT_TRUE(CollectQsoRate(log.doc, QDate(2022, 6, 10), c.startHour, &rate));
        EXPECT_EQ(rate.counts, expected);
        EXPECT_EQ(rate.startHour, c.startHour);
    }
}

TEST(QsoRateTest, EmptyLogbookCollectsNothing) {
    TempLogbook log;
    QsoRateCounters rate;
    rate.counts[5] = 3;
    EXPECT_FALSE(CollectQsoRate(log.doc, QDate(2022, 6, 10), 0, &rate));
    EXPECT_EQ(rate.counts[5], 3);
}

TEST(QsoRateTest, MovingAverageIsClippedToThePeriod) {
    // A single QSO gives a plateau of 60 / 11 over the 11 minutes around it with the 10-minute
    // window; near the ends of the period fewer minutes share the sum.
    std::array<qint32, kRateMinutes> one{};
    one[700] = 1;
    const auto curve = RateCurve(one, RateAverageWindow(0));
    for (int t = 0; t < kRateMinutes; ++t)
        EXPECT_EQ(curve[size_t(t)], t >= 695 && t <= 705 ? 5 : 0) << t;

    std::array<qint32, kRateMinutes> edges{};
    edges[0] = 1;
    edges[1439] = 2;
    const auto clipped = RateCurve(edges, 10);
    EXPECT_EQ(clipped[0], 60 / 6);  // minutes 0..5
    EXPECT_EQ(clipped[5], 60 / 11); // minutes 0..10
    EXPECT_EQ(clipped[6], 0);
    EXPECT_EQ(clipped[1439], 120 / 6);  // minutes 1434..1439
    EXPECT_EQ(clipped[1434], 120 / 11); // minutes 1429..1439

    // Every window against the sum written out.
    VariedLogbook book(600);
    QsoRateCounters rate;
    ASSERT_TRUE(CollectQsoRate(book.log.doc, QDate(2021, 3, 3), 7, &rate));
    for (int index = -1; index <= 8; ++index) {
        const int w = RateAverageWindow(index);
        const auto curve2 = RateCurve(rate.counts, w);
        for (int t = 0; t < kRateMinutes; t += 7) {
            qint64 sum = 0, n = 0;
            for (int u = t - w / 2; u <= t + w / 2; ++u)
                if (u >= 0 && u < kRateMinutes) {
                    sum += rate.counts[size_t(u)] * 60;
                    ++n;
                }
            ASSERT_EQ(curve2[size_t(t)], sum / n) << index << " " << t;
        }
    }
}

TEST(QsoRateTest, ChoicesAndTitles) {
    struct Case {
        int index, scale, window;
        const char* title;
    };
    const Case cases[] = {{0, 50, 10, " - average 10 min."},    {1, 100, 20, " - average 20 min."},
                          {3, 200, 60, " - average 1 hour"},    {4, 300, 120, " - average 2 hours"},
                          {6, 500, 720, " - average 12 hours"}, {7, 100, 1440, " - average 24 hours"},
                          {8, 100, 0, " - average 0 min."},     {-1, 100, 0, " - average 0 min."}};
    for (const Case& c : cases) {
        EXPECT_EQ(RateScale(c.index), c.scale) << c.index;
        EXPECT_EQ(RateAverageWindow(c.index), c.window) << c.index;
        EXPECT_EQ(RateAverageTitle(c.index), c.title) << c.index;
    }
    EXPECT_EQ(RateAverageTexts().size(), 8);
    EXPECT_EQ(RateScaleTexts().join(','), "50,100,150,200,300,400,500");
}

TEST(QsoRateCli, PrintsTheCountersOrDrawsThePlot) {
    TempLogbook log;
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(log.Add(
            MakeQso(QStringLiteral("K%1X").arg(i), 291, 0, "20", 0, 1, QsoDate(2022, 6, 11, 9, i % 3))));
    log.doc.CloseDocument();

    const CliResult text =
        RunCli({"rate", log.path, "--date", "2022-06-10", "--hour", "14", "--average", "1 hour"});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QList<QByteArray> lines = text.out.split('\n');
    ASSERT_EQ(lines.size(), 1 + kRateMinutes + 1);
    EXPECT_EQ(lines[0], "minute\ttime\tqsos\trate");
    // 09:00 of the next day is minute (9 - 14 + 24) * 60 = 1140.
    EXPECT_EQ(lines[1 + 1140], "1140\t09:00\t10\t" + QByteArray::number(30 * 60 / 61));
    EXPECT_EQ(lines[1 + 1141], "1141\t09:01\t10\t" + QByteArray::number(30 * 60 / 61));
    EXPECT_EQ(lines[1], "0\t14:00\t0\t0");

    const QString png = log.FilePath("rate.png");
    const CliResult plot =
        RunCli({"rate", log.path, "--date", "2022-06-10", "--hour", "14", "--png", png, "--size", "640x400"});
    ASSERT_EQ(plot.exitCode, 0) << plot.err.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(640, 400));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 100);

    EXPECT_EQ(RunCli({"rate", log.path, "--hour", "24"}).exitCode, 2);
    EXPECT_EQ(RunCli({"rate", log.path, "--average", "5 min"}).exitCode, 2);
    EXPECT_EQ(RunCli({"rate", log.path, "--date", "2022-13-01"}).exitCode, 2);
}
