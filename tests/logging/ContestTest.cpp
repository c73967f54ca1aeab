#include "LoggingFixture.h"
#include "common/AppDirectory.h"
#include "logging/ContestFile.h"
#include "logging/ContestList.h"
#include "logging/QsoEntryModel.h"
#include "support/QtPrinters.h"

#include <QFile>

namespace {

constexpr int kGermany = 115;

QDateTime At(int day, int hour, int minute) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC);
}

std::vector<ContestRow> SomeRows() {
    return {{"10-03-2024", "14:05", "DL1ABC", "20", "CW"},
            {"10-03-2024", "14:01", "W1AW/QRP1234", "160", "PACTOR"},
            {"09-03-2024", "23:59", "JA1X", "2", "PSK31"}};
}

} // namespace

TEST(ContestList, NewestOnTopAndTheWorkedBeforeTest) {
    ContestList list;
    EXPECT_EQ(list.NextNumberText(), QStringLiteral("001"));
    EXPECT_FALSE(list.IsWorkedBefore(QStringLiteral("DL1ABC"), QStringLiteral("20"), 0)); // empty list
    list.SetStatus(ContestList::kNewQso);
    list.AddContestQso(At(10, 14, 0), QStringLiteral("DL1ABC  "), QStringLiteral("20 "), 0);
    EXPECT_EQ(list.Status(), QString()); // emptied by every add
    list.AddContestQso(At(10, 14, 5), QStringLiteral("PA3XYZ"), QStringLiteral("40"), 1);
    EXPECT_EQ(list.RowAt(0), (ContestRow{"10-03-2024", "14:05", "PA3XYZ", "40", "SSB"}));
    EXPECT_EQ(list.RowAt(1), (ContestRow{"10-03-2024", "14:00", "DL1ABC", "20", "CW"}));
    EXPECT_EQ(list.NextNumberText(), QStringLiteral("003"));
    const struct {
        const char* call;
        const char* band;
        int mode;
        bool worked;
    } cases[] = {{"DL1ABC", "20", 0, true},  {"DL1ABC", "20", 1, false}, {"DL1ABC", "40", 0, false},
                 {"dl1abc", "20", 0, false}, {"DL1AB", "20", 0, false},  {"PA3XYZ", "40", 1, true},
                 {"PA3XYZ", "40", 99, false}};
    for (const auto& c : cases)
        EXPECT_EQ(list.IsWorkedBefore(QLatin1String(c.call), QLatin1String(c.band), c.mode), c.worked)
            << c.call << ' ' << c.band << ' ' << c.mode;
    for (int i = 0; i < 997; ++i)
        list.AddContestQso(At(11, 0, 0), QStringLiteral("X"), QStringLiteral("20"), 0);
    EXPECT_EQ(list.NextNumberText(), QStringLiteral("1000"));
}

TEST(ContestFile, RecordsOf41BytesRoundTrip) {
    const QByteArray bytes = ContestFile::Encode(SomeRows());
    ASSERT_EQ(bytes.size(), 3 * 41);
    // The first record field by field, zeros after each text.
    EXPECT_EQ(bytes.mid(0, 11), QByteArray("10-03-2024\0", 11));
    EXPECT_EQ(bytes.mid(11, 6), QByteArray("14:05\0", 6));
    EXPECT_EQ(bytes.mid(17, 13), QByteArray("DL1ABC\0\0\0\0\0\0\0", 13));
    EXPECT_EQ(bytes.mid(30, 4), QByteArray("20\0\0", 4));
    EXPECT_EQ(bytes.mid(34, 7), QByteArray("CW\0\0\0\0\0", 7));
    // A twelve-character call and a six-character mode fill their fields up to the NUL.
    EXPECT_EQ(bytes.mid(41 + 17, 13), QByteArray("W1AW/QRP1234\0", 13));
    EXPECT_EQ(bytes.mid(41 + 34, 7), QByteArray("PACTOR\0", 7));
    const ContestFile::Decoded back = ContestFile::Decode(bytes);
    EXPECT_EQ(back.rows, SomeRows());
    EXPECT_EQ(back.leftoverBytes, 0);
    EXPECT_TRUE(ContestFile::Encode({}).isEmpty());
}

TEST(ContestFile, DamagedFilesGiveWhatTheyHoldAndNoMore) {
    QByteArray noNuls(41, 'A'); // no field ends in a NUL: each is read to its end
    const ContestFile::Decoded full = ContestFile::Decode(noNuls);
    ASSERT_EQ(full.rows.size(), 1u);
    EXPECT_EQ(full.rows[0].date, QString(11, QLatin1Char('A')));
    EXPECT_EQ(full.rows[0].call, QString(13, QLatin1Char('A')));
    EXPECT_EQ(full.rows[0].mode, QString(7, QLatin1Char('A')));
    // Bytes after a NUL carry no meaning; control bytes never reach the list.
    QByteArray record = ContestFile::Encode({SomeRows()[0]});
    record[17 + 8] = 'Z';
    record[30] = '\t';
    const ContestFile::Decoded odd = ContestFile::Decode(record);
    EXPECT_EQ(odd.rows[0].call, QStringLiteral("DL1ABC"));
    EXPECT_EQ(odd.rows[0].band, QStringLiteral(" 0"));

    const QByteArray three = ContestFile::Encode(SomeRows());
    const struct {
        int size;
        size_t rows;
        int leftover;
    } sizes[] = {{40, 0, 40}, {43, 1, 2}, {82, 2, 0}, {122, 2, 40}, {0, 0, 0}};
    for (const auto& s : sizes) {
        const ContestFile::Decoded d = ContestFile::Decode(three.left(s.size));
        EXPECT_EQ(d.rows.size(), s.rows) << s.size;
        EXPECT_EQ(d.leftoverBytes, s.leftover) << s.size;
    }
}

TEST(ContestFile, SaveAndLoadWithTheirMessages) {
    TempLogbook log(TempLogbook::kNothing);
    RecordingFeedback feedback;
    const QString path = log.FilePath(QStringLiteral("contest.bin"));
    ASSERT_TRUE(ContestFile::Save(path, SomeRows(), &feedback));
    EXPECT_EQ(QFile(path).size(), 3 * 41);
    EXPECT_EQ(ContestFile::Load(path, &feedback).value(), SomeRows());
    EXPECT_TRUE(feedback.messages.isEmpty());

    // A file of 43 bytes: its whole record, and a word about the rest.
    const QString damaged =
        log.Write(QStringLiteral("damaged.bin"), ContestFile::Encode(SomeRows()).left(43));
    EXPECT_EQ(ContestFile::Load(damaged, &feedback).value(), std::vector<ContestRow>{SomeRows()[0]});
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("2 bytes"))) << feedback.messages[0];
    feedback.messages.clear();

    EXPECT_FALSE(ContestFile::Load(log.FilePath(QStringLiteral("missing.bin")), &feedback).has_value());
    EXPECT_FALSE(
        ContestFile::Save(log.FilePath(QStringLiteral("no/folder/contest.bin")), SomeRows(), &feedback));
    EXPECT_EQ(feedback.messages,
              (QStringList{"Could not open binary file...", "Could not make binary file..."}));
}

TEST(ContestFile, TheFileIsFoundWhateverTheCaseOfItsName) {
    TempLogbook log(TempLogbook::kNothing);
    const QString saved = AppDirectory();
    SetAppDirectory(log.dir.path());
    EXPECT_EQ(ContestFile::DefaultPath(), log.FilePath(QStringLiteral("contest.bin")));
    EXPECT_EQ(ContestFile::PathToLoad(), ContestFile::DefaultPath()); // none there yet
    log.Write(QStringLiteral("Contest.bin"), ContestFile::Encode(SomeRows()));
    EXPECT_EQ(ContestFile::PathToLoad(), log.FilePath(QStringLiteral("Contest.bin")));
    log.Write(QStringLiteral("contest.bin"), {});
    EXPECT_EQ(ContestFile::PathToLoad(), ContestFile::DefaultPath()); // the exact name first
    SetAppDirectory(saved);
}

TEST(ContestList, LoadOutOfTheDatabaseFromAMomentNewestOnTop) {
    OpenLogbook log;
    const double dates[] = {DateOf(2024, 3, 10, 12, 0), DateOf(2024, 3, 9, 23, 59),
                            DateOf(2024, 3, 10, 9, 30), DateOf(2024, 3, 10, 10, 0)};
    const char* calls[] = {"NEWEST", "BEFORE", "FIRST", "SECOND"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            log.Add(MakeQso(QLatin1String(calls[i]), kGermany, 1, QStringLiteral("40"), 0, 1, dates[i])));
    ContestList list;
    list.AddContestQso(At(1, 0, 0), QStringLiteral("KEPT"), QStringLiteral("20"), 0);
    log.doc.QsoSet()->SetCurrentIndex(QStringLiteral("CallIdx"));
    EXPECT_EQ(list.LoadFromDatabase(*log.doc.QsoSet(), At(10, 9, 30)), 3);
    QStringList order;
    for (const ContestRow& row : list.Rows())
        order << row.call;
    EXPECT_EQ(order, (QStringList{"NEWEST", "SECOND", "FIRST", "KEPT"}));
    EXPECT_EQ(list.RowAt(0), (ContestRow{"10-03-2024", "12:00", "NEWEST", "40", "SSB"}));
    EXPECT_EQ(log.doc.QsoSet()->GetCurrentIndex(), QStringLiteral("CallIdx"));
    // After the newest QSO nothing is found; an empty logbook adds nothing either.
    EXPECT_EQ(list.LoadFromDatabase(*log.doc.QsoSet(), At(11, 0, 0)), 0);
    OpenLogbook empty;
    EXPECT_EQ(list.LoadFromDatabase(*empty.doc.QsoSet(), At(1, 0, 0)), 0);
    EXPECT_EQ(list.Count(), 4);
}

TEST(ContestList, TheEntryFormFeedsItsContestsAndChecksFromEitherSide) {
    OpenLogbook log;
    ContestList contest(&log.doc);
    ContestList other(&log.doc);
    QsoEntryModel form(&log.doc, log.settings.get(), &log.prompts);
    form.SetClock(FixedLocalClock);
    form.Open();
    auto type = [&](const char* call, const char* band, int mode) {
        form.CallEdited(QLatin1String(call));
        form.Fields().band = QLatin1String(band);
        form.ModeSelected(mode);
    };
    type("DL1ABC", "20", 0);
    ASSERT_EQ(form.AddQso(), QsoEntryModel::AddResult::Added);
    ASSERT_EQ(contest.Count(), 1);
    EXPECT_EQ(other.Count(), 1);
    EXPECT_EQ(contest.RowAt(0).call, QStringLiteral("DL1ABC"));

    // Leaving the callsign field runs the check first; Ctrl+E runs it again.
    type("DL1ABC", "20", 0);
    form.LeaveCall();
    EXPECT_EQ(contest.Status(), ContestList::kWorkedBefore);
    EXPECT_EQ(other.Status(), ContestList::kWorkedBefore);
    type("DL1ABC", "20", 1);
    form.CheckWorkedBefore();
    EXPECT_EQ(contest.Status(), ContestList::kNewQso);
    // From the contest's side: the form's callsign, band and mode.
    form.ModeSelected(0);
    EXPECT_TRUE(contest.CheckEntryForms());
    EXPECT_EQ(contest.Status(), ContestList::kWorkedBefore);

    // A contest of another logbook takes nothing; one without a form changes nothing.
    OpenLogbook second;
    ContestList elsewhere(&second.doc);
    type("PA3XYZ", "40", 0);
    ASSERT_EQ(form.AddQso(), QsoEntryModel::AddResult::Added);
    EXPECT_EQ(elsewhere.Count(), 0);
    EXPECT_FALSE(elsewhere.CheckEntryForms());
    EXPECT_EQ(elsewhere.Status(), QString());
    // Deleting a row of the list leaves the logbook as it is.
    contest.RemoveRow(0);
    EXPECT_EQ(log.doc.QsoSet()->GetRecordCount(), 2);
}
