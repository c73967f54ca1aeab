#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

// What the entry form's date and time pickers show for "now": the PC's local clock corrected by
// the profile's whole hours and minutes. The time moves by both and shows whole minutes; the
// date moves by the hours only, so near midnight the minutes of the correction never change it.
struct UtcMoment {
    QDate date;
    QTime time;
};

UtcMoment CorrectedUtcMoment(const QDateTime& localNow, int offsetHours, int offsetMinutes);
