/*
 * Counts the logbook's QSOs per minute over a 24-hour period by walking the date index, and turns
 * those counts into a per-hour curve smoothed over a window. It also maps the dialog's scale and
 * average list indexes to values. CollectQsoRate fills a QsoRateCounters whose counts RateCurve
 * then reads; the list texts are function-local statics built on first use.
 */
#include "stats/QsoRate.h"

#include "logdb/OleDate.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"

#include <QDateTime>

namespace {

// The one column the rate reads.
class CDateDbSet : public DaoRecordset {
public:
    explicit CDateDbSet(DaoDatabase* db) : DaoRecordset(db) {}
    double m_Date = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override { fx.Date("Date", m_Date); }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};

// Plot tops in QSOs per hour, in the order of RateScaleTexts.
constexpr int kScales[] = {50, 100, 150, 200, 300, 400, 500};
// Window lengths in minutes, in the order of RateAverageTexts and kWindowTitles.
constexpr int kWindows[] = {10, 20, 30, 60, 120, 240, 720, 1440};
const char* const kWindowTitles[] = {"10 min.", "20 min.", "30 min.",  "1 hour",
                                     "2 hours", "4 hours", "12 hours", "24 hours"};

} // namespace

bool CollectQsoRate(CDreloDoc& doc, const QDate& date, int hour, QsoRateCounters* rate) {
    // An invalid date or an hour outside 0..23 also returns false with the counters untouched, not
    // only an empty logbook.
    if (LogbookIsEmpty(doc) || !date.isValid() || hour < 0 || hour > 23)
        return false;
    // Reset and the period recorded before any open, so a failed open or seek still returns true
    // with all-zero counts.
    rate->counts.fill(0);
    rate->startDate = date;
    rate->startHour = hour;
    // The period is [start, end), with end at the same hour the next day, so it spans exactly
    // kRateMinutes minutes.
    const double start = OleDateFromDateTime(QDateTime(date, QTime(hour, 0), Qt::UTC));
    const double end = OleDateFromDateTime(QDateTime(date.addDays(1), QTime(hour, 0), Qt::UTC));
    CDateDbSet set(&doc.Database());
    if (!set.Open(&doc.LogbookTable()) || !set.SetCurrentIndex(QStringLiteral("DateIdx")))
        return true;
    if (!set.Seek(QStringLiteral(">="), {start}))
        return true;
    // DateIdx orders by date, so the walk stops at the first QSO at or after end.
    for (; !set.IsEOF() && set.m_Date < end; set.MoveNext()) {
        const QTime time = DateTimeFromOleDate(set.m_Date).time();
        // Minute offset from the start hour, wrapping past midnight: start 22:00 and a QSO at
        // 01:15 give h = -21 + 24 = 3, index 3*60 + 15 = 195.
        int h = time.hour() - hour;
        if (h < 0)
            h += 24;
        rate->counts[size_t(h * 60 + time.minute())] += 1;
    }
    return true;
}

const QStringList& RateScaleTexts() {
    static const QStringList texts = [] {
        QStringList list;
        for (int scale : kScales)
            list << QString::number(scale);
        return list;
    }();
    return texts;
}

int RateScale(int index) {
    // An unknown index gives 100, the same as RatePlot's default scale.
    return index >= 0 && index < int(std::size(kScales)) ? kScales[index] : 100;
}

const QStringList& RateAverageTexts() {
    static const QStringList texts = {QStringLiteral("10 min"),  QStringLiteral("20 min"),
                                      QStringLiteral("30 min"),  QStringLiteral("1 hour"),
                                      QStringLiteral("2 hour"),  QStringLiteral("4 hour"),
                                      QStringLiteral("12 hour"), QStringLiteral("24 hour")};
    return texts;
}

int RateAverageWindow(int index) {
    // With window 0, half is 0 in RateCurve, so each minute shows its own count times 60.
    return index >= 0 && index < int(std::size(kWindows)) ? kWindows[index] : 0;
}

QString RateAverageTitle(int index) {
    const bool known = index >= 0 && index < int(std::size(kWindowTitles));
    // An unknown index gives " - average 0 min.", in line with window 0.
    return QStringLiteral(" - average ") + QLatin1String(known ? kWindowTitles[index] : "0 min.");
}

std::array<int, kRateMinutes> RateCurve(const std::array<qint32, kRateMinutes>& counts, int window) {
    std::array<int, kRateMinutes> curve{};
    const int half = window / 2;
    // A running sum over the window, clipped to the period.
    qint64 sum = 0;
    int from = 0, to = -1; // the minutes in the sum: from..to
    // Each minute enters the sum once as `to` advances and leaves once as `from` advances, so the
    // whole curve costs one pass however wide the window is.
    for (int t = 0; t < kRateMinutes; ++t) {
        const int lo = std::max(0, t - half);
        const int hi = std::min(kRateMinutes - 1, t + half);
        while (to < hi)
            sum += counts[size_t(++to)];
        while (from < lo)
            sum -= counts[size_t(from++)];
        // The mean per minute times 60 gives per hour, truncated. Window 10 gives half 5, so
        // minute 0 averages minutes 0..5: 3 QSOs there give 3*60/6 = 30. Minute 100 averages
        // 95..105, 11 minutes.
        curve[size_t(t)] = int(sum * 60 / (hi - lo + 1));
    }
    return curve;
}
