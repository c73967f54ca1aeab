/*
 * Drives ImportContestLog end to end against a temporary logbook. Each test feeds it a Cabrillo or
 * TR-log file, taken from the fixtures or written inline, together with ContestImportOptions and
 * optional callbook and QSL-manager lookups. It then checks the returned ContestImportResult
 * counters and the rows read back through log.Rows(). Several tests finish with ExpectStatsInStep,
 * which checks that the per-entity worked statistics still agree with the stored QSOs, including
 * after a repeated import and after a refused insert undoes the whole file. The last two tests
 * cover file-level outcomes (too large, cannot open, junk) and the text SummaryText builds from
 * the counters.
 */
#include "interchange/ContestLogImport.h"
#include "callbook/CallbookLookup.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/Modes.h"
#include "interchange/CQslMgrDoc.h"
#include "logdb/OleDate.h"
#include "support/FixtureFiles.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Builds expected dates through the same OleDateFromDateTime conversion from a UTC wall-clock
// moment, rather than from hand-written day counts.
double Utc(int y, int mo, int d, int h, int mi) {
    return OleDateFromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()));
}

// Does a linear search on the exact call and returns a pointer into rows, or nullptr when no row
// matches. The pointer is valid only while that vector lives unchanged. Checks that dereference it
// without ASSERT_NE rely on the fixture holding that call.
const QsoRecord* Find(const std::vector<QsoRecord>& rows, const char* call) {
    for (const QsoRecord& q : rows)
        if (q.Call == QLatin1String(call))
            return &q;
    return nullptr;
}

} // namespace

TEST(ContestLogImport, CabrilloFileWithTheDialogsValues) {
    TempLogbook log;
    ContestImportOptions options;
    options.power = QStringLiteral("1000W");
    options.remarks = QStringLiteral("CQ WW CW 2005");
    options.qslSent = 0; // "L": every QSO is marked for a label
    std::vector<std::pair<QString, int>> shown;
    // The trailing lambda records each call the import reports as added, with its number.
    const ContestImportResult result = ImportContestLog(
        log.doc, FixturePath(QStringLiteral("contest/sample.cbr")), options, nullptr, nullptr, nullptr,
        [&](const QString& call, int no) { shown.emplace_back(call, no); });
    // The fixture gives 6 QSOs, 9 skipped lines and 1 unreadable date. The undated QSO still
    // counts among the 6 added, as the JA1BBB row below shows.
    ASSERT_EQ(result.status, ContestImportResult::Imported);
    EXPECT_EQ(result.added, 6);
    EXPECT_EQ(result.skipped, 9);
    EXPECT_EQ(result.badDates, 1);
    ASSERT_EQ(shown.size(), 6u);
    // The second reported QSO carries number 2, so the callback numbers QSOs from 1 in the order
    // it reports them.
    EXPECT_EQ(shown[1], std::make_pair(QStringLiteral("W5TXS"), 2));

    const std::vector<QsoRecord> rows = log.Rows();
    ASSERT_EQ(rows.size(), 6u);
    const QsoRecord* k1abc = Find(rows, "K1ABC");
    ASSERT_NE(k1abc, nullptr);
    // Cabrillo gives kilohertz (14025). The logbook stores it as the dotted text 14.025.0, and the
    // band 20 follows from that frequency.
    EXPECT_EQ(k1abc->Freq, "14.025.0");
    EXPECT_EQ(k1abc->Band, "20");
    EXPECT_EQ(k1abc->Mode, kModeCw);
    EXPECT_DOUBLE_EQ(k1abc->Date, Utc(2005, 3, 12, 14, 32));
    EXPECT_EQ(k1abc->Rcvd, "579");
    EXPECT_EQ(k1abc->Sent, "599");
    // No callbook was passed, so the entity comes from the call alone and the CQ zone from that
    // entity.
    EXPECT_EQ(k1abc->Comboland, ResolveEntity(QStringLiteral("K1ABC")));
    EXPECT_EQ(k1abc->Cqzone, EntityCqZoneText(k1abc->Comboland));
    // The option text "1000W" is stored as "1000".
    EXPECT_EQ(k1abc->Power, "1000");
    EXPECT_EQ(k1abc->Remarks, "CQ WW CW 2005");
    EXPECT_EQ(k1abc->Qslrcvd, 0);
    // Without a callbook or manager lookup the name, grid and IOTA fields stay empty.
    EXPECT_TRUE(k1abc->Name.isEmpty() && k1abc->Grid.isEmpty() && k1abc->Iota.isEmpty());
    // qslSent 0 reaches every imported row, not only the first.
    for (const QsoRecord& q : rows)
        EXPECT_EQ(q.Qslsent, 0) << q.Call.toStdString();
    EXPECT_EQ(Find(rows, "VE3ABC")->Mode, kModeSsb);
    EXPECT_EQ(Find(rows, "DL1AAA")->Mode, kModeSsb);
    EXPECT_EQ(Find(rows, "W5TXS")->Freq, "7.012.0");
    // The line whose date does not parse is logged without a date.
    EXPECT_EQ(Find(rows, "JA1BBB")->Date, 0.0);
    EXPECT_EQ(Find(rows, "G3ABCD")->Rcvd, "");
    // Checks that the entity statistics kept beside the log match the stored QSOs after the
    // import.
    log.ExpectStatsInStep();
}

TEST(ContestLogImport, TrLogFile) {
    TempLogbook log;
    ContestImportOptions options;
    // Only the type is set. Power and qslSent keep their defaults, and the checks below show "100"
    // and 1 for them.
    options.type = ContestLogType::TrLog;
    const ContestImportResult result = ImportContestLog(
        log.doc, FixturePath(QStringLiteral("contest/sample_trlog.dat")), options, nullptr, nullptr);
    ASSERT_EQ(result.status, ContestImportResult::Imported);
    EXPECT_EQ(result.added, 6);
    // The TR-log fixture gives 6 added, 3 skipped lines and 1 unreadable date.
    EXPECT_EQ(result.skipped, 3);
    EXPECT_EQ(result.badDates, 1);
    const std::vector<QsoRecord> rows = log.Rows();
    const QsoRecord* ve3abc = Find(rows, "VE3ABC");
    ASSERT_NE(ve3abc, nullptr);
    // TR-log lines carry a band and a mode but no frequency. 14.200.0 is what a 20 m SSB line
    // gets, as the parser test shows too.
    EXPECT_EQ(ve3abc->Freq, "14.200.0");
    EXPECT_EQ(ve3abc->Band, "20");
    EXPECT_EQ(ve3abc->Mode, kModeSsb);
    EXPECT_EQ(ve3abc->Rcvd, "57");
    EXPECT_EQ(ve3abc->Sent, "59");
    EXPECT_EQ(ve3abc->Power, "100");
    EXPECT_EQ(ve3abc->Qslsent, 1);
    EXPECT_DOUBLE_EQ(ve3abc->Date, Utc(2005, 3, 12, 14, 40));
    // The two-digit year 99 becomes 1999, while 05 in the VE3ABC line becomes 2005.
    EXPECT_DOUBLE_EQ(Find(rows, "G4XYZ")->Date, Utc(1999, 6, 1, 18, 0));
    // A tab in the call field is no part of the call.
    EXPECT_NE(Find(rows, "W5TXS"), nullptr);
    EXPECT_EQ(Find(rows, "JA1BBB")->Date, 0.0);
    log.ExpectStatsInStep();
}

TEST(ContestLogImport, TwiceDoublesTheQsosAndTheCounters) {
    TempLogbook log;
    const QString file = FixturePath(QStringLiteral("contest/sample.cbr"));
    // Empty options take every default. The same file imported again is not treated as duplicates
    // here, so the rows and the worked counters both double.
    ASSERT_EQ(ImportContestLog(log.doc, file, {}, nullptr, nullptr).added, 6);
    const int entity = ResolveEntity(QStringLiteral("K1ABC"));
    // ReadEntityStats fills the buffer that EntityStatsBuffer returns. The test copies it into
    // once before the second import can change it.
    ASSERT_TRUE(log.doc.ReadEntityStats(entity));
    const EntityStats once = log.doc.EntityStatsBuffer();
    ASSERT_EQ(ImportContestLog(log.doc, file, {}, nullptr, nullptr).added, 6);
    EXPECT_EQ(log.Rows().size(), 12u);
    ASSERT_TRUE(log.doc.ReadEntityStats(entity));
    const EntityStats twice = log.doc.EntityStatsBuffer();
    const int band = DxccStatsStore::BandIndexOf(QStringLiteral("20"));
    // Requiring a non-zero count keeps the doubling check from passing trivially as 0 == 2 * 0.
    EXPECT_GT(once.Worked(kModeCw, band), 0);
    EXPECT_EQ(twice.Worked(kModeCw, band), 2 * once.Worked(kModeCw, band));
    log.ExpectStatsInStep();
}

TEST(ContestLogImport, NamesFromTheCallbookAndTheQslManagerDatabase) {
    TempLogbook log;
    Callbooks books;
    // A single feedback object collects messages from both the callbook and the manager database,
    // so the end of the test can assert that neither raised one.
    CallbookLookup callbook(2, books.us, &books.feedback);
    CQslMgrDoc managers(&books.feedback);
    // The manager database must be open before StoreQslManager can add records to it.
    ASSERT_TRUE(managers.OnOpenDocument(log.FilePath(QStringLiteral("QslMgr.mdb"))));
    // K1ABC goes via a manager whose address replaces the callbook's where it has one.
    ASSERT_TRUE(managers.StoreQslManager(true, QStringLiteral("K1ABC"), QStringLiteral("W1MGR"), QString(),
                                         QStringLiteral("Box 1"), QStringLiteral("Manager Town"), QString(),
                                         QStringLiteral("not copied")));
    // This record has a name and a QTH but no address lines. The DL1AAA row below shows exactly
    // these values.
    ASSERT_TRUE(managers.StoreQslManager(true, QStringLiteral("DL1AAA"), QStringLiteral("DL9MGR"),
                                         QStringLiteral("Hans Muster"), QString(), QString(),
                                         QStringLiteral("Berlin"), QString()));
    // The three lines cover three cases: a call found only through the callbook (W5TXS), one found
    // through both sources (K1ABC) and one found only through the manager record (DL1AAA).
    const QString file =
        log.Write(QStringLiteral("w5.cbr"),
                  "QSO:  7012 CW 2005-03-12 1501 PA3XYZ        599 14     W5TXS         599 04     0\n"
                  "QSO: 14025 CW 2005-03-12 1432 PA3XYZ        599 14     K1ABC         579 05     0\n"
                  "QSO: 14026 CW 2005-03-12 1433 PA3XYZ        599 14     DL1AAA        579 05     0\n");
    ASSERT_EQ(ImportContestLog(log.doc, file, {}, &callbook, &managers).added, 3);
    const std::vector<QsoRecord> rows = log.Rows();
    const QsoRecord* w5 = Find(rows, "W5TXS");
    // W5TXS has no manager record, so its name and address fields all come from the callbook.
    EXPECT_EQ(w5->Name, "ANNA ROSE");
    EXPECT_EQ(w5->Address1, "PO Box 77");
    EXPECT_EQ(w5->Qth, "AUSTIN, TX 78701");
    EXPECT_EQ(w5->Comboland, 355); // Texas, from the licence
    EXPECT_EQ(w5->Cqzone, EntityCqZoneText(355));
    const QsoRecord* k1 = Find(rows, "K1ABC");
    EXPECT_EQ(k1->Qslmgr, "W1MGR");
    // K1ABC mixes its sources. The name and QTH come from the callbook and the two address lines
    // from the manager record. The manager's remark "not copied" does not reach Remarks.
    EXPECT_EQ(k1->Name, "JOHN Q PUBLIC JR");
    EXPECT_EQ(k1->Address1, "Box 1");
    EXPECT_EQ(k1->Address2, "Manager Town");
    EXPECT_EQ(k1->Qth, "HARTFORD, CT 06101-1234");
    EXPECT_EQ(k1->Remarks, "");
    const QsoRecord* dl = Find(rows, "DL1AAA");
    EXPECT_EQ(dl->Qslmgr, "DL9MGR");
    EXPECT_EQ(dl->Name, "Hans Muster");
    EXPECT_EQ(dl->Qth, "Berlin");
    // Not in the callbook: silently.
    EXPECT_TRUE(books.feedback.messages.isEmpty()) << books.feedback.messages.join('|').toStdString();
    log.ExpectStatsInStep();
}

TEST(ContestLogImport, AnUnusableCallbookIsReportedOnceAndTheImportGoesOn) {
    TempLogbook log;
    RecordingFeedback feedback;
    // A folder that does not exist makes the callbook unusable. The file has 6 QSOs, yet the
    // feedback holds exactly one message, and all 6 QSOs are still added.
    CallbookLookup callbook(2, log.FilePath(QStringLiteral("no-such-folder")), &feedback);
    const ContestImportResult result =
        ImportContestLog(log.doc, FixturePath(QStringLiteral("contest/sample.cbr")), {}, &callbook, nullptr);
    EXPECT_EQ(result.added, 6);
    EXPECT_EQ(feedback.messages, QStringList{QStringLiteral("QRZ cd in not in the correct cd drive...")});
}

TEST(ContestLogImport, AFailedWriteKeepsNothingOfTheFile) {
    TempLogbook log;
    // One earlier QSO lets the test tell a rollback of the file from a wiped log.
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA0OLD"), 263, kModeCw, QStringLiteral("20"))));
    // The engine refuses the third QSO of the file.
    ASSERT_TRUE(
        log.doc.Database().Exec("CREATE TRIGGER refuse BEFORE INSERT ON logbook WHEN NEW.Call = 'VE3ABC' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const ContestImportResult result =
        ImportContestLog(log.doc, FixturePath(QStringLiteral("contest/sample.cbr")), {}, nullptr, nullptr);
    // The refused insert also undoes the QSOs before it. added is 0 and only the earlier row
    // remains, and ExpectStatsInStep shows the counters went back as well.
    EXPECT_EQ(result.status, ContestImportResult::DatabaseFailed);
    EXPECT_EQ(result.added, 0);
    ASSERT_EQ(log.Rows().size(), 1u);
    EXPECT_EQ(log.Rows().front().Call, "PA0OLD");
    ASSERT_EQ(log.feedback.messages.size(), 1);
    // The database's error text reaches the logbook's own feedback, exactly once.
    EXPECT_TRUE(log.feedback.messages.front().contains(QStringLiteral("refused")));
    log.ExpectStatsInStep();
}

TEST(ContestLogImport, FilesThatGiveNothing) {
    TempLogbook log;
    // Larger than any contest log: refused before it is read (a sparse file takes no room).
    const QString huge = log.FilePath(QStringLiteral("huge.cbr"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // qint64(2) << 30 is 2 GiB. resize extends the new file without writing data, so only the
        // size check can reject it.
        ASSERT_TRUE(file.resize(qint64(2) << 30));
    }
    EXPECT_EQ(ImportContestLog(log.doc, huge, {}, nullptr, nullptr).status, ContestImportResult::TooLarge);
    EXPECT_EQ(
        ImportContestLog(log.doc, log.FilePath(QStringLiteral("missing.cbr")), {}, nullptr, nullptr).status,
        ContestImportResult::CannotOpen);
    // A directory path gives CannotOpen, the same status as a missing file.
    EXPECT_EQ(ImportContestLog(log.doc, log.dir.path(), {}, nullptr, nullptr).status,
              ContestImportResult::CannotOpen);
    // Binary junk, a line far too long, text in another encoding: read, nothing added.
    const QString junk =
        log.Write(QStringLiteral("junk.cbr"),
                  QByteArray(1000, '\0') + "\n" + QByteArray(200000, 'Q') + "\n\xff\xfe QSO:\n");
    const ContestImportResult result = ImportContestLog(log.doc, junk, {}, nullptr, nullptr);
    EXPECT_EQ(result.status, ContestImportResult::Imported);
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(result.longLines, 1);
    EXPECT_TRUE(log.Rows().empty());
}

TEST(ContestLogImport, SummaryText) {
    ContestImportResult r;
    r.added = 3;
    // SummaryText leaves out zero counters, so with only added set it is a single line. With all
    // four set, the lines always come in the order added, bad dates, skipped, long lines, whatever
    // order the fields were set in.
    EXPECT_EQ(r.SummaryText(), "3 qso's added");
    r.badDates = 1;
    r.skipped = 9;
    r.longLines = 2;
    EXPECT_EQ(r.SummaryText(),
              "3 qso's added\n1 qso's with a date that could not be read (logged without date)"
              "\n9 lines skipped\n2 lines too long to be read");
}
