#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

class CDreloDoc;

// "Show qso rate's": the QSOs of one 24-hour period counted per minute, and the QSO rate
// (QSOs per hour) as a moving average over a chosen window.
inline constexpr int kRateMinutes = 1440;

struct QsoRateCounters {
    std::array<qint32, kRateMinutes> counts{};
    QDate startDate;   // the day the period starts
    int startHour = 0; // 0..23: minute 0 is startDate at startHour:00 UTC
};

// Counts the QSOs from `date` at `hour`:00 for 24 hours (index "DateIdx"). False, with the
// counters untouched, when the logbook is empty.
bool CollectQsoRate(CDreloDoc& doc, const QDate& date, int hour, QsoRateCounters* rate);

// "Scale Y-as": QSOs per hour at the top of the plot. An index outside the list means 100.
const QStringList& RateScaleTexts();
int RateScale(int index);

// "Average": the list texts, the window in minutes (0 for an index outside the list) and the
// plot title's suffix (" - average 10 min.", " - average 2 hours").
const QStringList& RateAverageTexts();
int RateAverageWindow(int index);
QString RateAverageTitle(int index);

// The rate curve: for each minute t the QSOs per hour averaged over the minutes t - w/2 ..
// t + w/2 that lie inside the period (integer arithmetic).
std::array<int, kRateMinutes> RateCurve(const std::array<qint32, kRateMinutes>& counts, int window);
