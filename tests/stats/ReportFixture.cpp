#include "ReportFixture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Entity rows with a callsign stem each, so resolution plays no part.
struct Station {
    int entity;
    const char* prefix;
    bool neverConfirmed = false; // no card ever comes back
};
const Station kStations[] = {
    {230, "DL"},       {227, "F"},        {355, "W5"},      {333, "W1"},  {330, "K"},   {4, "KL7"},
    {141, "KH6"},      {52, "VE1"},       {58, "VE3"},      {51, "VE"},   {19, "UA9"},  {112, "UA3"},
    {112, "RA1"},      {165, "UA2"},      {327, "UR5"},     {327, "UT7"}, {34, "EU1"},  {381, "UK8"},
    {167, "UN7"},      {174, "EX8"},      {308, "EY8"},     {322, "EZ8"}, {399, "VS6"}, {0, "XX"},
    {150, "YI", true}, {290, "1S", true}, {8, "FT8", true},
};
const char* const kBands[] = {"160", "80", "40", "30", "20 ", "17", "15", "12", "10", "6", "2", "20m", "70"};
const char* const kZones[] = {"14", "05", "3", "40", "00", "41", "", "x", "16", "29"};
const char* const kFreqs[] = {"14.025.0", "7.012.5", "3.510.0", "21.200.0", "28.500.0", "1.830.0"};

} // namespace

VariedLogbook::VariedLogbook(int count, unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QDateTime start(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
    qint64 minutes = 0;
    for (int i = 0; i < count; ++i) {
        const Station& station = kStations[pick(int(std::size(kStations)))];
        QsoRecord q;
        // Calls repeat now and then, so several QSOs share a call.
        q.Call = QStringLiteral("%1%2%3")
                     .arg(QLatin1String(station.prefix))
                     .arg(QChar('A' + pick(6)))
                     .arg(QChar('A' + pick(3)));
        q.Comboland = qint16(station.entity);
        q.Mode = qint16(pick(9));
        q.Band = QLatin1String(kBands[pick(int(std::size(kBands)))]);
        q.Cqzone = QLatin1String(kZones[pick(int(std::size(kZones)))]);
        q.Freq = QLatin1String(kFreqs[pick(int(std::size(kFreqs)))]);
        q.Qslrcvd = qint16(pick(3) == 0 && !station.neverConfirmed);
        q.Qslsent = qint16(pick(4));
        q.Name = QStringLiteral("Name%1").arg(i);
        q.Address1 = QStringLiteral("Street %1").arg(i);
        q.Address2 = i % 5 ? QStringLiteral("Town %1").arg(i) : QString();
        q.Qth = QStringLiteral("Qth%1").arg(i % 7);
        q.Qslmgr = i % 4 ? QString() : QStringLiteral("MGR%1").arg(i % 3);
        q.Sent = q.Rcvd = QStringLiteral("599");
        minutes += 1 + pick(90);
        q.Date = OleDateFromDateTime(start.addSecs(minutes * 60));
        EXPECT_TRUE(log.Add(q));
        rows.push_back(q);
    }
}
