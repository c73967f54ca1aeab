// An import loses no QSO and says what it could not read; its duplicate test gives the answers of
// a walk along the date index, at a cost that does not grow with QSOs that share a minute.
#include "interchange/AdifImport.h"
#include "interchange/DuplicateQsoTest.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A minimal ADIF header ending in <EOH>, which every test file starts with.
const QByteArray kHeader = "Test file\r\n<EOH>\r\n";

// Returns the part of error.txt after its first blank line (CRLF CRLF), which is where the
// per-record lines begin.
QByteArray ErrorLines(const QString& path) {
    QByteArray text = TempLogbook::Read(path);
    return text.mid(text.indexOf("\r\n\r\n") + 4);
}

// The duplicate test as a walk along DateIdx: seek the minute, then every row of that minute.
bool WalkFindsDuplicate(CDreloDbSet& set, double date, const QString& call) {
    // Counts minutes from Julian day 0 (1440 per day, plus hour times 60 and minutes), so two OLE
    // dates share a UTC minute exactly when their numbers are equal.
    auto minuteOf = [](double d) {
        const QDateTime t = DateTimeFromOleDate(d);
        return t.date().toJulianDay() * 1440 + t.time().hour() * 60 + t.time().minute();
    };
    const QDateTime when = DateTimeFromOleDate(date);
    // start is the moment cut back to its minute. Seeking 1e-6 day (about 0.086 s) earlier also
    // catches rows stored just below the minute.
    const double start =
        OleDateFromDateTime(QDateTime(when.date(), QTime(when.time().hour(), when.time().minute()), Qt::UTC));
    // Seek fails when no row lies at or after that point, and then no duplicate can exist.
    if (!set.Seek(QStringLiteral(">="), {start - 1e-6}))
        return false;
    for (; set.HasCurrent(); set.MoveNext()) {
        // Rows before the minute, let in by the seek margin, are skipped. The first row past the
        // minute ends the walk, because DateIdx is in date order.
        if (minuteOf(set.m.Date) < minuteOf(date))
            continue;
        if (minuteOf(set.m.Date) > minuteOf(date))
            return false;
        // Only trailing spaces are stripped, and the comparison stays case-sensitive, so "K1ABC "
        // matches "K1ABC" but "k1abc" does not.
        QString stored = set.m.Call;
        while (stored.endsWith(u' '))
            stored.chop(1);
        if (stored == call)
            return true;
    }
    return false;
}

} // namespace

TEST(ImportSafety, AFieldNeverSwallowsTheEndOfItsRecord) {
    TempLogbook log;
    // The first record declares a 20-character CALL with 5 characters before <EOR>, and the second
    // a 40-character COMMENT holding 2. Each field stops at <EOR>, so the next record still
    // parses, and the well-formed G4XYZ record gets no error line.
    const QString file = log.Write(
        QStringLiteral("in.adi"),
        kHeader +
            "<QSO_DATE:8>20240101<CALL:20>AB1CD<EOR>\r\n"
            "<CALL:5>K1ABC<QSO_DATE:8>20240101<TIME_ON:4>1200<BAND:3>20m<MODE:2>CW<COMMENT:40>hi<EOR>\r\n"
            "<CALL:5>G4XYZ<QSO_DATE:8>20240101<TIME_ON:4>1201<BAND:3>20m<MODE:2>CW<EOR>\r\n");
    const QString errors = log.FilePath(QStringLiteral("error.txt"));
    const AdifImportResult r = ImportAdif(log.doc, file, errors);
    EXPECT_EQ(r.added, 3);
    // before counts QSOs the import found already in the log, which is 0 for an empty log.
    EXPECT_EQ(r.before, 0);
    const QByteArray lines = ErrorLines(errors);
    // Each error line starts with the QSO's date as dd-mm-yyyy and its time, then the call. AB1CD
    // has no TIME_ON, so its time is 00:00.
    EXPECT_TRUE(lines.contains("01-01-2024 00:00 AB1CD - Drelo found field CALL running past the end of the "
                               "record, please check the record.\r\n"))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains("01-01-2024 12:00 K1ABC - Drelo found field COMMENT running past the end of "
                               "the record, please check the record.\r\n"))
        << lines.toStdString();
    EXPECT_FALSE(lines.contains("G4XYZ"));
    std::vector<QsoRecord> rows = log.SortedRows();
    ASSERT_EQ(rows.size(), 3u);
    // In date order K1ABC (12:00) comes between AB1CD (00:00) and G4XYZ (12:01). Its cut-short
    // COMMENT keeps "hi".
    EXPECT_EQ(rows[1].Call, QStringLiteral("K1ABC"));
    EXPECT_EQ(rows[1].Remarks, QStringLiteral("hi"));
}

// A bad date falls back to the zero date, shown as 30-12-1899, but keeps the time. A bad time
// keeps the date and gives 00:00. 20230229 fails because 2023 is no leap year, while 20240229 with
// seconds is accepted.
TEST(ImportSafety, UnreadableDatesAndTimesAreListedAndTheQsoIsAdded) {
    const struct {
        const char* fields;
        const char* date;  // as error.txt shows it
        const char* error; // the line after "<date> <call> - ", empty for none
    } cases[] = {
        {"<QSO_DATE:8>202301 \r\n<TIME_ON:4>1200", "30-12-1899 12:00",
         "Drelo could not read the date \"202301 \", please check the record."},
        {"<QSO_DATE:8>20231332<TIME_ON:4>1200", "30-12-1899 12:00",
         "Drelo could not read the date \"20231332\", please check the record."},
        {"<QSO_DATE:8>20230229<TIME_ON:4>1200", "30-12-1899 12:00",
         "Drelo could not read the date \"20230229\", please check the record."},
        {"<QSO_DATE:8>20230101<TIME_ON:4>2561", "01-01-2023 00:00",
         "Drelo could not read the time \"2561\", please check the record."},
        {"<QSO_DATE:8>20230101<TIME_ON:4>24:0", "01-01-2023 00:00",
         "Drelo could not read the time \"24:0\", please check the record."},
        {"<QSO_DATE:8>20240229<TIME_ON:6>235959", "29-02-2024 23:59", ""},
        {"<TIME_ON:4>0930", "30-12-1899 09:30", ""}, // no date at all: the zero date, as always
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TempLogbook log;
        const QString file = log.Write(QStringLiteral("in.adi"), kHeader + "<CALL:5>K1ABC" + c.fields +
                                                                     "<BAND:3>20m<MODE:2>CW<EOR>\r\n");
        const QString errors = log.FilePath(QStringLiteral("error.txt"));
        const AdifImportResult r = ImportAdif(log.doc, file, errors);
        EXPECT_EQ(r.added, 1);
        const QByteArray expected =
            *c.error ? QByteArray(c.date) + " K1ABC - " + c.error + "\r\n" : QByteArray("None\r\n");
        EXPECT_EQ(ErrorLines(errors), expected);
        // Only records with an error line count as questionable, so the missing date does not.
        EXPECT_EQ(r.questionable, *c.error ? 1 : 0);
    }
}

TEST(ImportSafety, DuplicateTestGivesTheAnswersOfTheWalkAlongTheDates) {
    TempLogbook log;
    QRandomGenerator gen(12);
    const QStringList calls = {"K1ABC", "k1abc", "K1ABC ", "K1AB", "DL1XYZ", "", "G4A   ", "K1ABCD"};
    // Few minutes, so that many QSOs share one; some on the second before or after a minute.
    const double base = QsoDate(2023, 6, 1, 10, 0);
    // Six minutes times the seconds 0, 1, 30 and 59, plus three further dates, make 27 dates in
    // all, so 600 random QSOs crowd many into each minute.
    std::vector<double> dates;
    for (int m = 0; m < 6; ++m)
        for (int s : {0, 1, 30, 59})
            dates.push_back(base + (m * 60 + s) / 86400.0);
    // 59.9996 s is 0.4 ms before the minute ends, so rounding to whole seconds would move it into
    // the next minute.
    dates.push_back(base + 59.9996 / 86400.0);
    dates.push_back(0.0);
    dates.push_back(QsoDate(1899, 12, 29, 6, 0)); // before the epoch the day's fraction counts back
    // A single transaction keeps the 600 inserts to one commit.
    ASSERT_TRUE(log.doc.Database().BeginTrans());
    for (int i = 0; i < 600; ++i) {
        // The calls include a lower-case form, a trailing-space form, an empty call and calls that
        // are prefixes of others.
        QsoRecord q = MakeQso(calls[int(gen.bounded(calls.size()))], 291, 0, QStringLiteral("20"));
        q.Date = dates[size_t(gen.bounded(int(dates.size())))];
        ASSERT_TRUE(log.Add(q));
    }
    ASSERT_TRUE(log.doc.Database().CommitTrans());

    CDreloDbSet& set = *log.doc.QsoSet();
    set.SetCurrentIndex(QStringLiteral("DateIdx"));
    int yes = 0;
    // Each probe is tried at every date with shifts of 0, +20 s, +60 s and -1 s, so same-minute
    // matches, next-minute misses and previous-minute misses all occur.
    for (const char* probe : {"K1ABC", "k1abc", "K1AB", "G4A", "N0NE", ""}) {
        const QString probeCall = QLatin1String(probe);
        for (double d : dates) {
            for (double shift : {0.0, 20 / 86400.0, 60 / 86400.0, -1 / 86400.0}) {
                if (d < 0 && shift != 0.0)
                    continue; // the walk cannot find those: the fraction runs the other way
                QString error;
                const DuplicateAnswer answer =
                    FindDuplicateQso(log.doc.Database(), d + shift, probeCall, &error);
                // A read failure would make the comparison meaningless, so it stops the test.
                ASSERT_NE(answer, DuplicateAnswer::ReadFailed) << error.toStdString();
                const bool walked = WalkFindsDuplicate(set, d + shift, probeCall);
                EXPECT_EQ(answer == DuplicateAnswer::Yes, walked)
                    << probeCall.toStdString() << " at "
                    << DateTimeFromOleDate(d + shift).toString().toStdString();
                yes += walked;
            }
        }
    }
    EXPECT_GT(yes, 20); // the probes find duplicates as well as miss them
}

TEST(ImportSafety, AFileOfQsosWithoutDatesImportsAndReimportsAsDuplicates) {
    // Every QSO of such a file shares the zero date's minute.
    TempLogbook log;
    QByteArray text = kHeader;
    for (int i = 0; i < 3000; ++i)
        text += "<CALL:" + QByteArray::number(QByteArray::number(i).size() + 2) + ">K" +
                QByteArray::number(i) + "X<BAND:3>20m<MODE:2>CW<EOR>\r\n";
    const QString file = log.Write(QStringLiteral("nodates.adi"), text);
    const QString errors = log.FilePath(QStringLiteral("error.txt"));
    AdifImportResult r = ImportAdif(log.doc, file, errors);
    EXPECT_EQ(r.added, 3000);
    // The second import of the same file finds all 3000 QSOs already present: added is 0 and
    // before is 3000.
    r = ImportAdif(log.doc, file, errors);
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.before, 3000);
}
