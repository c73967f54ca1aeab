/*
 * Tests the two line parsers, ParseCabrilloLine and ParseTrLogLine, one line at a time with no
 * logbook involved. Each parser takes a line, a pointer to the mode carried over from the previous
 * line, and a ContestQso to fill. It returns false for a line that is no QSO, and it writes back
 * the mode it used so that the next line can inherit it. The helpers Cabrillo and TrLog build
 * lines in the fixed columns each format uses, so tests can vary single fields, cut lines short or
 * overwrite them at known offsets.
 */
#include "interchange/ContestLogParser.h"
#include "callsign/Bands.h"
#include "callsign/Modes.h"
#include "support/QtPrinters.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A Cabrillo QSO line in the columns of the QSO template.
QString Cabrillo(const char* freq, const char* mode, const char* date, const char* time, const char* call,
                 const char* sentRst = "599", const char* rcvdRst = "579") {
    // The widths follow the QSO template: frequency 5 right-aligned, mode 2, date 10, time 4,
    // calls 13, reports 3 and exchanges 6, each separated by one space. With these widths the
    // received call starts at column 55, and a six-letter call ends at column 60.
    return QString::asprintf("QSO: %5s %-2s %-10s %-4s %-13s %-3s %-6s %-13s %-3s %-6s 0", freq, mode, date,
                             time, "PA3XYZ", sentRst, "14", call, rcvdRst, "05");
}

// A TR-log line: band, mode, date and time, number, call, received and sent report.
QString TrLog(const char* band, const char* mode, const char* when, const char* call,
              const char* rcvd = "579", const char* sent = "599") {
    // The widths are band 3 right-aligned, mode 3, date and time 15, number 5, call 11, then the
    // received and sent reports. The call starts at column 29, and the sent report ends at column
    // 51.
    return QString::asprintf("%3s%-3s %-15s %5s %-11s    %-3s  %-3s  05", band, mode, when, "1", call, rcvd,
                             sent);
}

// Returns a QDateTime because ContestQso::when holds one, unlike the OLE double the import test
// compares.
QDateTime Utc(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

} // namespace

TEST(CabrilloLine, ColumnsAndConversions) {
    int mode = kModeCw;
    ContestQso q;
    // The call is given in lower case to show that the parser upper-cases it.
    ASSERT_TRUE(ParseCabrilloLine(Cabrillo("14025", "CW", "2005-03-12", "1432", "k1abc"), &mode, &q));
    EXPECT_EQ(q.freq, "14.025.0");
    EXPECT_EQ(q.band, FrequencyToBand(QStringLiteral("14.025.0")));
    EXPECT_EQ(q.band, "20");
    EXPECT_EQ(q.mode, kModeCw);
    EXPECT_EQ(q.when, Utc(2005, 3, 12, 14, 32));
    EXPECT_EQ(q.call, "K1ABC");
    EXPECT_EQ(q.rcvd, "579");
    EXPECT_EQ(q.sent, "599");

    // Each case starts from a carried mode. PH gives SSB and CW gives CW whatever came before,
    // while RY leaves both the QSO's mode and the carried mode unchanged. Frequencies " 7012" and
    // " 1825" become 7.012.0 and 1.825.0.
    const struct {
        QString line;
        int modeBefore;
        const char* freq;
        int mode;
        const char* call;
    } cases[] = {
        {Cabrillo(" 7012", "PH", "2005-03-12", "0001", "W5TXS"), kModeCw, "7.012.0", kModeSsb, "W5TXS"},
        // A mode the format does not name keeps the mode of the line before.
        {Cabrillo("21260", "RY", "2005-03-12", "0001", "DL1AAA"), kModeSsb, "21.260.0", kModeSsb, "DL1AAA"},
        {Cabrillo("21260", "RY", "2005-03-12", "0001", "DL1AAA"), kModeCw, "21.260.0", kModeCw, "DL1AAA"},
        {Cabrillo(" 1825", "CW", "2005-03-12", "0001", "G3ABC"), kModeSsb, "1.825.0", kModeCw, "G3ABC"},
        // No kilohertz figure: the text as it stands.
        {Cabrillo("   50", "CW", "2005-03-12", "0001", "G3ABC"), kModeCw, "50", kModeCw, "G3ABC"},
    };
    // m is both input and output. Checking it against the expected mode shows the parser writes
    // back the mode the line used.
    for (const auto& c : cases) {
        int m = c.modeBefore;
        ASSERT_TRUE(ParseCabrilloLine(c.line, &m, &q)) << c.line.toStdString();
        EXPECT_EQ(q.freq, QLatin1String(c.freq)) << c.line.toStdString();
        EXPECT_EQ(q.mode, c.mode) << c.line.toStdString();
        EXPECT_EQ(m, c.mode);
        EXPECT_EQ(q.call, QLatin1String(c.call));
    }
}

TEST(CabrilloLine, LengthsHeadersAndDates) {
    const QString full = Cabrillo("14025", "CW", "2005-03-12", "1432", "G3ABCD");
    int mode = 0;
    ContestQso q;
    // 61 characters without the line end are enough; 60 are not.
    ASSERT_TRUE(ParseCabrilloLine(full.left(61), &mode, &q));
    EXPECT_EQ(q.call, "G3ABCD");
    EXPECT_EQ(q.rcvd, "");
    // Sixty characters still hold "G3ABC" in the call field but are refused. The line length
    // decides, not the call's content.
    EXPECT_FALSE(ParseCabrilloLine(full.left(60), &mode, &q));
    // Headers, the bare tag, a leading space and a lower-case "qso:" are all refused. The tag must
    // start the line exactly as "QSO:".
    for (const char* line :
         {"START-OF-LOG: 3.0", "CALLSIGN: PA3XYZ", "END-OF-LOG:", "",
          "QSO:", " QSO: 14025 CW 2005-03-12 1432 PA3XYZ        599 14     K1ABC         599 05     0",
          "qso: 14025 CW 2005-03-12 1432 PA3XYZ        599 14     K1ABC         599 05     0"})
        EXPECT_FALSE(ParseCabrilloLine(QLatin1String(line), &mode, &q)) << line;

    // A date or time that does not parse leaves the moment invalid; the line is still a QSO.
    for (const auto& [date, time] : {std::pair{"2005-13-40", "1432"}, std::pair{"2005-03-12", "2561"},
                                     std::pair{"12-03-2005", "1432"}, std::pair{"          ", "    "}}) {
        // The cases are month 13, hour 25 with minute 61, day-first order, and blanks. Each still
        // parses with the call intact.
        ASSERT_TRUE(ParseCabrilloLine(Cabrillo("14025", "CW", date, time, "K1ABC"), &mode, &q)) << date;
        EXPECT_FALSE(q.when.isValid()) << date << ' ' << time;
        EXPECT_EQ(q.call, "K1ABC");
    }
}

// TR-log gives the band in metres, so the frequency is that band's default taken from the CW or
// phone column, chosen by the mode. The loop checks that the band derived back from that frequency
// matches.
TEST(TrLogLine, ColumnsBandsAndDefaultFrequencies) {
    const struct {
        QString line;
        int modeBefore;
        QString freq;
        int mode;
        QDateTime when;
    } cases[] = {
        {TrLog(" 20", "SSB", "12-Mar-05 14:40", "VE3ABC", "57", "59"), kModeCw, QStringLiteral("14.200.0"),
         kModeSsb, Utc(2005, 3, 12, 14, 40)},
        {TrLog(" 20", "CW", "12-Mar-05 14:40", "VE3ABC"), kModeSsb, QStringLiteral("14.000.0"), kModeCw,
         Utc(2005, 3, 12, 14, 40)},
        {TrLog("160", "CW", "01-Dec-98 23:59", "JA1BBB"), kModeCw,
         DefaultFrequency(QStringLiteral("160"), FrequencyColumn::Cw), kModeCw, Utc(1998, 12, 1, 23, 59)},
        {TrLog("  6", "SSB", "01-Jun-99 18:00", "G4XYZ"), kModeCw,
         DefaultFrequency(QStringLiteral("6"), FrequencyColumn::Phone), kModeSsb, Utc(1999, 6, 1, 18, 0)},
        // An unknown mode keeps the one before, and its default frequency.
        {TrLog(" 40", "RTT", "13-Mar-05 00:10", "DL1AAA"), kModeSsb,
         DefaultFrequency(QStringLiteral("40"), FrequencyColumn::Phone), kModeSsb, Utc(2005, 3, 13, 0, 10)},
        {TrLog(" 40", "DIG", "13-Mar-05 00:10", "DL1AAA"), kModeCw,
         DefaultFrequency(QStringLiteral("40"), FrequencyColumn::Cw), kModeCw, Utc(2005, 3, 13, 0, 10)},
        // A date that does not exist.
        {TrLog(" 80", "CW", "31-Feb-05 01:00", "JA1BBB"), kModeCw,
         DefaultFrequency(QStringLiteral("80"), FrequencyColumn::Cw), kModeCw, QDateTime()},
    };
    for (const auto& c : cases) {
        int mode = c.modeBefore;
        ContestQso q;
        ASSERT_TRUE(ParseTrLogLine(c.line, &mode, &q)) << c.line.toStdString();
        EXPECT_EQ(q.freq, c.freq) << c.line.toStdString();
        // Every accepted band gets a frequency, even when the date fails, as it does for
        // 31-Feb-05.
        EXPECT_FALSE(q.freq.isEmpty());
        EXPECT_EQ(q.band, FrequencyToBand(q.freq));
        EXPECT_EQ(q.mode, c.mode) << c.line.toStdString();
        EXPECT_EQ(q.when, c.when) << c.line.toStdString();
    }
    // A carried mode of 0 is harmless here, because the line names SSB itself.
    int mode = 0;
    ContestQso q;
    ASSERT_TRUE(ParseTrLogLine(TrLog(" 20", "SSB", "12-Mar-05 14:40", "ve3abc", "57", "59"), &mode, &q));
    EXPECT_EQ(q.call, "VE3ABC");
    EXPECT_EQ(q.rcvd, "57");
    EXPECT_EQ(q.sent, "59");
    EXPECT_EQ(q.freq, "14.200.0");
}

TEST(TrLogLine, LinesThatAreNoQsos) {
    const QString good = TrLog(" 20", "CW", "12-Mar-05 14:32", "K1ABC");
    int mode = 0;
    ContestQso q;
    // Fifty-two characters reach the end of the sent report. Fifty-one are refused.
    ASSERT_TRUE(ParseTrLogLine(good.left(52), &mode, &q));
    EXPECT_FALSE(ParseTrLogLine(good.left(51), &mode, &q));
    // The refused lines are band 5, band 1, a left-aligned "20 ", the header text, an empty line
    // and a 153-character line.
    for (const QString& line :
         {TrLog("  5", "CW", "12-Mar-05 14:32", "K1ABC"), TrLog("20 ", "CW", "12-Mar-05 14:32", "K1ABC"),
          TrLog("  1", "CW", "12-Mar-05 14:32", "K1ABC"), QStringLiteral(" TR LOG data file"), QString(),
          QString(153, QLatin1Char('x'))})
        EXPECT_FALSE(ParseTrLogLine(line, &mode, &q)) << line.toStdString();
}

// Upper-casing may lengthen a text ("\u00df" gives "SS"): the call keeps the width of its columns.
TEST(ContestLogLines, CallsKeepTheirColumnsWidth) {
    // Seven U+00DF after k1abc fill 12 characters, and upper-casing turns each of them into two
    // letters. The expected calls show the result cut back to the length of the text taken from
    // the field: 12 characters for Cabrillo, where 12 of the 13 columns are overwritten at 55, and
    // 11 for TR-log.
    const QString sharp = QStringLiteral("k1abc") + QString(7, QChar(0xDF));
    QString cabrillo = Cabrillo("14025", "CW", "2005-03-12", "1432", "K1ABC");
    cabrillo.replace(55, 12, sharp);
    QString trLog = TrLog(" 20", "CW", "12-Mar-05 14:32", "K1ABC");
    trLog.replace(29, 11, sharp.left(11));
    int mode = 0;
    ContestQso q;
    ASSERT_TRUE(ParseCabrilloLine(cabrillo, &mode, &q));
    EXPECT_EQ(q.call, "K1ABCSSSSSSS");
    ASSERT_TRUE(ParseTrLogLine(trLog, &mode, &q));
    EXPECT_EQ(q.call, "K1ABCSSSSSS");
}
