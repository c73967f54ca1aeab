#include "logdb/OleDate.h"

#include <gtest/gtest.h>

TEST(OleDate, DaysSince1899WithTimeAsFraction) {
    struct Case {
        QDateTime when;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(12, 0), Qt::UTC), 2.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC), -1.25},
        {QDateTime(QDate(2026, 12, 12), QTime(18, 0), Qt::UTC), 46368.75},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), 36526.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(OleDateFromDateTime(c.when), c.days);
        EXPECT_EQ(DateTimeFromOleDate(c.days), c.when);
    }
    // A second-exact time survives the round trip.
    const QDateTime odd(QDate(2021, 3, 7), QTime(23, 59, 59), Qt::UTC);
    EXPECT_EQ(DateTimeFromOleDate(OleDateFromDateTime(odd)), odd);
    // Nonsense values give the zero date instead of an invalid or overflowing one.
    EXPECT_EQ(DateTimeFromOleDate(1e300).date(), QDate(1899, 12, 30));
}
