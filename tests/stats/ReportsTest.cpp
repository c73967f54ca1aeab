#include "ReportFixture.h"
#include "callsign/DxccEntity.h"
#include "callsign/SubdivisionOfCall.h"
#include "callsign/SubdivisionTable.h"
#include "logdb/OleDate.h"
#include "stats/ReportCatalog.h"
#include "stats/ReportFormat.h"
#include "stats/TextReport.h"
#include "support/CliRunner.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

using Lines = std::vector<std::string>;

Lines Std(const QStringList& lines) {
    Lines out;
    for (const QString& line : lines)
        out.push_back(line.toStdString());
    return out;
}

std::string Trim(const QString& text) {
    QString t = text;
    while (t.endsWith(' '))
        t.chop(1);
    return t.toStdString();
}

std::string DateOf(double date) {
    const QDateTime when = DateTimeFromOleDate(date);
    return Format("%02d-%02d-%04d", when.date().day(), when.date().month(), when.date().year());
}
std::string TimeOf(double date) {
    const QDateTime when = DateTimeFromOleDate(date);
    return Format("%02d:%02d", when.time().hour(), when.time().minute());
}

const std::string kRule72(72, '=');

class Reports : public ::testing::Test {
protected:
    static void SetUpTestSuite() { book = new VariedLogbook(); }
    static void TearDownTestSuite() {
        delete book;
        book = nullptr;
    }
    Lines Body(ReportKind kind, int mode = kMixedMode) {
        TextReport& report = book->log.doc.Report();
        BuildReport(book->log.doc, kind, mode, &report);
        return Std(report.body);
    }
    Lines Header(ReportKind kind, int mode = kMixedMode) {
        TextReport& report = book->log.doc.Report();
        BuildReport(book->log.doc, kind, mode, &report);
        return Std(report.header);
    }
    static VariedLogbook* book;
};
VariedLogbook* Reports::book = nullptr;

bool IsCounted(int row) {
    return row >= 1 && row <= 456 && !(row >= 331 && row <= 378) && !(row >= 52 && row <= 64);
}

} // namespace

TEST_F(Reports, QslFollowUpReportsListTheSentCardsInIndexOrder) {
    const std::vector<qint32> counters = book->Counters();
    auto confirmedAnywhere = [&](int row) {
        for (int cell = 0; cell < 99; ++cell)
            if (counters[size_t(row * 200 + 100 + cell)] > 0)
                return true;
        return false;
    };
    // The index orders by QSL state, entity row and call; equal keys keep their insertion order.
    auto indexOrder = [&](int sent) {
        std::vector<QsoRecord> listed;
        for (const QsoRecord& q : book->rows)
            if (q.Qslsent == sent)
                listed.push_back(q);
        std::stable_sort(listed.begin(), listed.end(), [](const QsoRecord& a, const QsoRecord& b) {
            return a.Comboland != b.Comboland ? a.Comboland < b.Comboland : a.Call.toUtf8() < b.Call.toUtf8();
        });
        return listed;
    };

    for (bool notConfirmed : {false, true}) {
        SCOPED_TRACE(notConfirmed);
        Lines expected;
        int number = 0;
        for (const QsoRecord& q : indexOrder(2)) {
            if (q.Qslrcvd != 0 || (notConfirmed && confirmedAnywhere(q.Comboland)))
                continue;
            expected.push_back(Format("%4d %s %s %-12s %-30s %8s", ++number, DateOf(q.Date).c_str(),
                                      TimeOf(q.Date).c_str(), Trim(q.Call).c_str(),
                                      Trim(EntityName(q.Comboland)).c_str(), Trim(q.Freq).c_str()));
        }
        ASSERT_GT(expected.size(), 3u);
        const ReportKind kind = notConfirmed ? ReportKind::QslNotConfirmed : ReportKind::QslNoCard;
        EXPECT_EQ(Body(kind), expected);
        EXPECT_EQ(Header(kind), (Lines{notConfirmed ? "Qsl card send BUT Country NOT confirmed on any band"
                                                    : "QSL card sent BUT still no card received",
                                       kRule72}));
    }

    Lines marked;
    int number = 0;
    for (const QsoRecord& q : indexOrder(3)) {
        marked.push_back(Format("%4d %-12s %-30s %-30s", ++number, Trim(q.Call).c_str(), Trim(q.Name).c_str(),
                                Trim(q.Address1).c_str()));
        marked.push_back(Format("     %-12s %-30s %-30s", Trim(q.Qslmgr).c_str(), Trim(q.Address2).c_str(),
                                Trim(q.Qth).c_str()));
        marked.push_back(std::string(81, '-'));
    }
    ASSERT_GT(marked.size(), 9u);
    EXPECT_EQ(Body(ReportKind::MarkedD), marked);
    EXPECT_EQ(Header(ReportKind::MarkedD), (Lines{"Qso's marked for printing a label", kRule72}));
}

TEST_F(Reports, QslInformationPrintOutShowsALetterPerBandForEveryRow) {
    const std::vector<qint32> c = book->Counters();
    const char* const titles[] = {"Mixed", "CW",    "SSB",  "RTTY",   "FM",
                                  "AM",    "Amtor", "Sstv", "Pactor", "PSK31"};
    for (int mode = -1; mode < 9; ++mode) {
        SCOPED_TRACE(mode);
        Lines expected;
        for (int row = 1; row <= 456; ++row) {
            std::string letters[11];
            for (int band = 0; band < 11; ++band) {
                bool worked = false, confirmed = false;
                for (int m = 0; m < 9; ++m) {
                    if (mode >= 0 && m != mode)
                        continue;
                    worked = worked || c[size_t(row * 200 + m * 11 + band)] >= 1;
                    confirmed = confirmed || c[size_t(row * 200 + 100 + m * 11 + band)] >= 1;
                }
                letters[band] = !worked ? "-" : !confirmed ? "W" : "C";
            }
            expected.push_back(
                Format("%5s %24s   %s  %s  %s  %s  %s  %s  %s  %s  %s  %s  %s", EntityAt(row).prefix,
                       EntityAt(row).name, letters[0].c_str(), letters[1].c_str(), letters[2].c_str(),
                       letters[3].c_str(), letters[4].c_str(), letters[5].c_str(), letters[6].c_str(),
                       letters[7].c_str(), letters[8].c_str(), letters[9].c_str(), letters[10].c_str()));
        }
        EXPECT_EQ(Body(ReportKind::Worked, mode), expected);
        EXPECT_EQ(Header(ReportKind::Worked, mode),
                  (Lines{std::string("QSL Information print out - ") + titles[mode + 1] + " Mode",
                         "Pfx   Country Name             160 80 40 30 20 17 15 12 10  6  2",
                         std::string(64, '=')}));
    }
}

TEST_F(Reports, EntityListsFollowTheCountersOfTheCountedRows) {
    const std::vector<qint32> c = book->Counters();
    const ReportKind kinds[] = {ReportKind::NeverWorked, ReportKind::NotConfirmed,
                                ReportKind::WorkedNotConfirmed};
    for (ReportKind kind : kinds) {
        for (int mode = -1; mode < 9; ++mode) {
            SCOPED_TRACE(testing::Message() << int(kind) << " mode " << mode);
            const int first = mode < 0 ? 0 : mode * 11;
            const int last = mode < 0 ? 98 : first + 10;
            Lines expected;
            int number = 0;
            for (int row = 1; row <= 456; ++row) {
                if (!IsCounted(row))
                    continue;
                bool worked = false, confirmed = false;
                for (int cell = first; cell <= last; ++cell) {
                    worked = worked || c[size_t(row * 200 + cell)] >= 1;
                    confirmed = confirmed || c[size_t(row * 200 + 100 + cell)] >= 1;
                }
                const bool listed = kind == ReportKind::NeverWorked    ? !worked
                                    : kind == ReportKind::NotConfirmed ? !confirmed
                                                                       : worked && !confirmed;
                if (listed)
                    expected.push_back(Format("%4d %25s %s - Zone %s %s", ++number, EntityAt(row).name,
                                              EntityAt(row).prefix, EntityAt(row).cqZone,
                                              EntityAt(row).continent));
            }
            EXPECT_EQ(Body(kind, mode), expected);
        }
    }
    // Some of each kind exist in this logbook, or the comparison above proves little.
    EXPECT_FALSE(Body(ReportKind::WorkedNotConfirmed, 0).empty());
    EXPECT_LT(Body(ReportKind::NeverWorked).size(), Body(ReportKind::NotConfirmed).size());
}

TEST_F(Reports, EntityListHeadersNameTheirMode) {
    struct Case {
        ReportKind kind;
        int mode;
        const char* header;
    };
    const Case cases[] = {
        {ReportKind::NeverWorked, -1, "List Countries NEVER worked on any band in mixed mode"},
        {ReportKind::NeverWorked, 6, "List Countries NEVER worked on any band in SSTV mode"},
        {ReportKind::NotConfirmed, -1, "List Countries NOT confirmed on any band in mixed mode"},
        {ReportKind::NotConfirmed, 8, "List Countries worked but NOT confirmed PSK31"},
        {ReportKind::WorkedNotConfirmed, -1, "List Countries worked but NOT confirmed Mixed mode"},
        {ReportKind::WorkedNotConfirmed, 1, "List Countries worked but NOT confirmed Ssb mode"},
        {ReportKind::WorkedNotConfirmed, 7, "List Countries worked but NOT confirmed Pactor mode"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Header(c.kind, c.mode), (Lines{c.header, kRule72}));
}

TEST_F(Reports, OblastReportCountsEachSubdivisionOfTheTenEntities) {
    const int passes[] = {19, 112, 165, 381, 167, 327, 34, 174, 308, 322};
    std::map<int, std::pair<int, int>> counts; // subdivision row: worked, confirmed
    for (const QsoRecord& q : book->rows) {
        if (std::find(std::begin(passes), std::end(passes), q.Comboland) == std::end(passes))
            continue;
        const int s = SubdivisionOfCall(q.Comboland, q.Call);
        counts[s].first += 1;
        counts[s].second += q.Qslrcvd == 1;
    }
    struct Block {
        std::string title;
        int first, last;
    };
    const Block blocks[] = {{"Russia", 1, 89},        {"Uzbekistan", 91, 105},   {"Kazakhstan", 107, 128},
                            {"Ukraine", 130, 154},    {"Belarus", 156, 162},     {"Kyrgyzstan", 164, 170},
                            {"Tajikistan", 172, 177}, {"Turkmenistan", 179, 184}};
    Lines expected;
    int workedLines = 0;
    for (const Block& block : blocks) {
        expected.insert(expected.end(), {"", block.title, kRule72});
        for (int s = block.first; s <= block.last; ++s) {
            const auto [worked, confirmed] = counts[s];
            std::string line =
                Format("%-35s worked %d/confirmed %d times ", SubdivisionAt(s).name, worked, confirmed);
            if (worked == 0)
                line.resize(30);
            else
                ++workedLines;
            expected.push_back(line);
        }
    }
    ASSERT_GT(workedLines, 8);
    EXPECT_EQ(Body(ReportKind::Oblasts), expected);
    EXPECT_EQ(Header(ReportKind::Oblasts), (Lines{"Worked Oblast/Rep.", kRule72}));
}

TEST(ReportCases, SmallLogbooksShowTheDocumentedExamples) {
    TempLogbook log;
    CDreloDoc& doc = log.doc;
    // Niue: a card sent and not answered, but the entity is confirmed by another QSO.
    ASSERT_TRUE(log.Add(MakeQso("DL1AA", 230, 0, "20", 0, 2, QsoDate(2020, 1, 1, 10, 0))));
    ASSERT_TRUE(log.Add(MakeQso("DL2BB", 230, 1, "40", 1, 1, QsoDate(2020, 1, 2, 10, 0))));
    // Nicaragua: worked only in CW on 20 m.
    ASSERT_TRUE(log.Add(MakeQso("F5AA", 227, 0, "20", 0, 2, QsoDate(2020, 1, 3, 10, 0))));
    TextReport& r = doc.Report();

    // In index order: Nicaragua (227) before Niue (230).
    BuildReport(doc, ReportKind::QslNoCard, kMixedMode, &r);
    ASSERT_EQ(r.body.size(), 2);
    EXPECT_TRUE(r.body[0].startsWith("   1 03-01-2020 10:00 F5AA"));
    EXPECT_TRUE(r.body[1].startsWith("   2 01-01-2020 10:00 DL1AA"));
    BuildReport(doc, ReportKind::QslNotConfirmed, kMixedMode, &r);
    ASSERT_EQ(r.body.size(), 1);
    EXPECT_TRUE(r.body[0].startsWith("   1 03-01-2020 10:00 F5AA"));

    auto nicaraguaLine = [&](int mode) {
        BuildReport(doc, ReportKind::Worked, mode, &r);
        return r.body.value(227 - 1);
    };
    // The 20 m letter is the fifth of eleven.
    EXPECT_EQ(nicaraguaLine(kMixedMode).right(31), "-  -  -  -  W  -  -  -  -  -  -");
    EXPECT_EQ(nicaraguaLine(0).right(31), "-  -  -  -  W  -  -  -  -  -  -");
    EXPECT_EQ(nicaraguaLine(1).right(31), "-  -  -  -  -  -  -  -  -  -  -");

    auto listed = [&](ReportKind kind, const char* name) {
        BuildReport(doc, kind, kMixedMode, &r);
        return std::any_of(r.body.begin(), r.body.end(),
                           [&](const QString& line) { return line.contains(name); });
    };
    // Spain was never worked: never worked and not confirmed, but not worked-but-unconfirmed.
    EXPECT_TRUE(listed(ReportKind::NeverWorked, "Spain"));
    EXPECT_TRUE(listed(ReportKind::NotConfirmed, "Spain"));
    EXPECT_FALSE(listed(ReportKind::WorkedNotConfirmed, "Spain"));
    EXPECT_TRUE(listed(ReportKind::WorkedNotConfirmed, "Nicaragua"));
    EXPECT_FALSE(listed(ReportKind::WorkedNotConfirmed, "Niue"));
}

TEST(ReportCases, EveryReportOfAnEmptyLogbookHasItsHeaderOnly) {
    TempLogbook log;
    for (const ReportInfo& info : ReportCatalog()) {
        for (int mode = -1; mode < (info.perMode ? 9 : 0); ++mode) {
            SCOPED_TRACE(testing::Message() << info.cliName << " " << mode);
            TextReport& r = log.doc.Report();
            r.body << "left over";
            BuildReport(log.doc, info.kind, mode, &r);
            EXPECT_TRUE(r.body.isEmpty());
            EXPECT_GE(r.header.size(), 2);
            EXPECT_EQ(r.lineNumber, 0);
        }
    }
}

TEST(ReportPagingTest, PagesHoldTheSettingLessTheHeader) {
    struct Case {
        int setting, header, body;
        int perPage, pages, lastPageLines;
    };
    const Case cases[] = {
        {50, 2, 96, 48, 2, 48}, // two full pages and no empty third one
        {50, 2, 97, 48, 3, 1},  {50, 3, 0, 47, 1, 0}, {50, 2, 1, 48, 1, 1},
        {5, 3, 7, 2, 4, 1},     {5, 8, 3, 1, 3, 1}, // a header longer than the page still leaves a body line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << "/" << c.header << "/" << c.body);
        const ReportPaging paging = ReportPaging::Of(c.setting, c.header, c.body);
        EXPECT_EQ(paging.bodyLinesPerPage, c.perPage);
        EXPECT_EQ(paging.pages, c.pages);
        EXPECT_EQ(paging.LinesOn(paging.pages, c.body), c.lastPageLines);
        int total = 0;
        for (int page = 1; page <= paging.pages; ++page)
            total += paging.LinesOn(page, c.body);
        EXPECT_EQ(total, c.body);
    }
}

TEST(ReportFileTest, SavedReportIsHeaderThenBodyWithLineEnds) {
    TempLogbook log(TempLogbook::kNothing);
    TextReport report;
    report.header << "Title"
                  << "=====";
    report.body << "  1 line"
                << ""
                << "ünï";
    const QString path = log.FilePath("Report.txt");
    ASSERT_TRUE(WriteTextFile(path, ReportFileBytes(report)));
    EXPECT_EQ(TempLogbook::Read(path), QByteArray("Title\r\n=====\r\n  1 line\r\n\r\n\xC3\xBCn\xC3\xAF\r\n"));
    // A folder that does not exist: nothing written, failure told.
    EXPECT_FALSE(WriteTextFile(log.FilePath("missing/Report.txt"), ReportFileBytes(report)));
}

TEST_F(Reports, CommandLineWritesWhatSaveReportAsWrites) {
    struct Case {
        const char* name;
        const char* mode; // nullptr: none given
        ReportKind kind;
        int modeIndex;
    };
    const Case cases[] = {
        {"qsl-no-card", nullptr, ReportKind::QslNoCard, -1},
        {"qsl-not-confirmed", nullptr, ReportKind::QslNotConfirmed, -1},
        {"marked-d", nullptr, ReportKind::MarkedD, -1},
        {"worked", "RTTY", ReportKind::Worked, 2},
        {"worked", nullptr, ReportKind::Worked, -1},
        {"never-worked", "psk31", ReportKind::NeverWorked, 8},
        {"not-confirmed", "mixed", ReportKind::NotConfirmed, -1},
        {"worked-not-confirmed", "cw", ReportKind::WorkedNotConfirmed, 0},
        {"oblasts", nullptr, ReportKind::Oblasts, -1},
    };
    CDreloDoc& doc = book->log.doc;
    std::vector<QByteArray> expected;
    for (const Case& c : cases) {
        BuildReport(doc, c.kind, c.modeIndex, &doc.Report());
        expected.push_back(ReportFileBytes(doc.Report()));
    }
    // The command opens the logbook itself, which this program holds locked while it is open.
    doc.CloseDocument();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString out = book->log.FilePath(QStringLiteral("%1.txt").arg(c.name));
        QStringList args = {"report", book->log.path, c.name, "--out", out};
        if (c.mode)
            args << "--mode" << c.mode;
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(TempLogbook::Read(out), expected[i]);
    }
    // Without --out the same bytes go to standard output.
    EXPECT_EQ(RunCli({"report", book->log.path, "oblasts"}).out, expected.back());
    ASSERT_TRUE(doc.OnOpenDocument(book->log.path));
}

TEST(ReportCli, HelpAndWrongUse) {
    const CliResult help = RunCli({"report", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const ReportInfo& info : ReportCatalog()) {
        EXPECT_TRUE(help.out.contains(QByteArray(info.cliName) + "\t")) << info.cliName;
        EXPECT_TRUE(help.out.contains(ReportMenuText(info.kind).toUtf8())) << info.cliName;
    }
    // Menu texts are shown as the menu reads them, without the Alt-letter marks.
    EXPECT_TRUE(help.out.contains("zones\tZones:"));
    EXPECT_FALSE(help.out.contains('&'));

    TempLogbook log(TempLogbook::kDocument);
    log.doc.CloseDocument();
    struct Case {
        QStringList args;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {{"report", log.path, "nothing"}, 2, "unknown report"},
        {{"report", log.path, "oblasts", "--mode", "cw"}, 2, "has no modes"},
        {{"report", log.path, "worked", "--mode", "morse"}, 2, "unknown mode"},
        {{"report", log.path, "worked", "--colour", "red"}, 2, "unknown option"},
        {{"report", log.path}, 2, "takes LOG and NAME"},
        {{"report", log.path, "worked", "--out", log.FilePath("no/such/dir.txt")},
         1,
         "Cannot create report.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, c.exit);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    }
}

TEST(ReportFormatTest, DatesAndTimesReadAsTheLogbookStoresThem) {
    // Whole minutes, the last millisecond of a day (rounds into the next), days before 1899-12-30
    // (the fraction counts forward), and values the logbook clamps.
    const double cases[] = {QsoDate(2021, 3, 7, 14, 5),
                            QsoDate(1999, 12, 31, 23, 59),
                            45000.0,
                            45000.5,
                            45000.999999999,
                            0.0,
                            -1.25,
                            -700000.5,
                            2958465.99,
                            1.0e9,
                            -1.0e9};
    for (double date : cases) {
        const QDateTime expected = DateTimeFromOleDate(date);
        EXPECT_EQ(QsoDateText(date), expected.date().toString("dd-MM-yyyy")) << date;
        EXPECT_EQ(QsoTimeText(date), expected.time().toString("HH:mm")) << date;
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<double> days(-1000.0, 80000.0);
    for (int i = 0; i < 20000; ++i) {
        const double date = days(random);
        const QDateTime expected = DateTimeFromOleDate(date);
        ASSERT_EQ(QsoDateText(date), expected.date().toString("dd-MM-yyyy")) << date;
        ASSERT_EQ(QsoTimeText(date), expected.time().toString("HH:mm")) << date;
    }
    struct Pad {
        QString text;
        int width, precision;
        const char* left;
        const char* right;
    };
    const Pad pads[] = {{"abc", 5, -1, "  abc", "abc  "},
                        {"abcdef", 4, -1, "abcdef", "abcdef"},
                        {"abcdef", 4, 4, "abcd", "abcd"},
                        {"", 2, 0, "  ", "  "}};
    for (const Pad& p : pads) {
        EXPECT_EQ(PadLeft(p.text, p.width, p.precision), p.left);
        EXPECT_EQ(PadRight(p.text, p.width, p.precision), p.right);
    }
}
