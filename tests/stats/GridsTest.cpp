#include "ReportFixture.h"
#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/LeadingNumber.h"
#include "stats/DxccGrid.h"
#include "stats/ZoneOverview.h"
#include "support/CliRunner.h"

#include <gtest/gtest.h>

namespace {

// The rows each grid counts, written out here by their numbers and names.
std::vector<int> ExpectedRows(GridKind kind) {
    std::vector<int> rows;
    if (kind == GridKind::Dxcc) {
        for (int row = 1; row <= 398; ++row)
            if (!(row >= 331 && row <= 378) && !(row >= 52 && row <= 64))
                rows.push_back(row);
    } else if (kind == GridKind::UsaStates) {
        rows = {4, 141}; // Alaska, Hawaii
        for (int row = 331; row <= 378; ++row)
            rows.push_back(row);
    } else {
        for (int row = 52; row <= 64; ++row)
            rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(DxccGridTest, CountsEntitiesPerCellModeBandAndAtAll) {
    VariedLogbook book;
    const std::vector<qint32> c = book.Counters();
    for (GridKind kind : {GridKind::Dxcc, GridKind::UsaStates, GridKind::CanadaProvinces}) {
        SCOPED_TRACE(GridInfoOf(kind).dialogTitle);
        const std::vector<int> rows = ExpectedRows(kind);
        EXPECT_EQ(GridRows(kind), rows);
        int cellW[9][11] = {}, cellC[9][11] = {}, modeW[9] = {}, modeC[9] = {}, bandW[11] = {},
            bandC[11] = {};
        int mixedW = 0, mixedC = 0;
        for (int row : rows) {
            auto w = [&](int m, int b) { return c[size_t(row * 200 + m * 11 + b)] > 0; };
            auto k = [&](int m, int b) { return c[size_t(row * 200 + 100 + m * 11 + b)] > 0; };
            bool anyW = false, anyC = false;
            for (int m = 0; m < 9; ++m) {
                bool mw = false, mc = false;
                for (int b = 0; b < 11; ++b) {
                    cellW[m][b] += w(m, b);
                    cellC[m][b] += k(m, b);
                    mw = mw || w(m, b);
                    mc = mc || k(m, b);
                }
                modeW[m] += mw;
                modeC[m] += mc;
                anyW = anyW || mw;
                anyC = anyC || mc;
            }
            for (int b = 0; b < 11; ++b) {
                bool bw = false, bc = false;
                for (int m = 0; m < 9; ++m) {
                    bw = bw || w(m, b);
                    bc = bc || k(m, b);
                }
                bandW[b] += bw;
                bandC[b] += bc;
            }
            mixedW += anyW;
            mixedC += anyC;
        }
        const DxccGridCounts counts = CountGrid(book.log.doc, kind);
        for (int m = 0; m < 9; ++m) {
            for (int b = 0; b < 11; ++b) {
                EXPECT_EQ(counts.cells[m][b].worked, cellW[m][b]) << m << "/" << b;
                EXPECT_EQ(counts.cells[m][b].confirmed, cellC[m][b]) << m << "/" << b;
            }
            EXPECT_EQ(counts.modeTotals[m].worked, modeW[m]);
            EXPECT_EQ(counts.modeTotals[m].confirmed, modeC[m]);
        }
        for (int b = 0; b < 11; ++b) {
            EXPECT_EQ(counts.bandTotals[b].worked, bandW[b]);
            EXPECT_EQ(counts.bandTotals[b].confirmed, bandC[b]);
        }
        EXPECT_EQ(counts.mixed.worked, mixedW);
        EXPECT_EQ(counts.mixed.confirmed, mixedC);
        EXPECT_GT(mixedW, 0);
        EXPECT_EQ(counts.totalQsos, long(book.rows.size()));
        EXPECT_EQ(counts.mixed.Text(), QStringLiteral("%1/%2").arg(mixedW).arg(mixedC));
    }
    EXPECT_EQ(CountGrid(book.log.doc, GridKind::Dxcc).maximum, 337);
    EXPECT_EQ(CountGrid(book.log.doc, GridKind::UsaStates).maximum, 50);
    EXPECT_EQ(CountGrid(book.log.doc, GridKind::CanadaProvinces).maximum, 13);
}

TEST(DxccGridTest, EmptyLogbookReadsZeroEverywhere) {
    TempLogbook log;
    const DxccGridCounts counts = CountGrid(log.doc, GridKind::Dxcc);
    for (const auto& mode : counts.cells)
        for (const WorkedConfirmed& cell : mode)
            EXPECT_EQ(cell.Text(), "0/0");
    EXPECT_EQ(counts.mixed.Text(), "0/0");
    EXPECT_EQ(counts.totalQsos, 0);
}

TEST(ZoneOverviewTest, CellsFollowTheQsosOfEachBandAndZone) {
    struct Qso {
        const char* band;
        const char* zone;
        int qsl;
    };
    // In order: a confirmation is never taken back by a later unconfirmed QSO.
    const Qso qsos[] = {
        {"20", "14", 0},  {"20", "14", 1}, {"20", "14", 0}, // C stays
        {"40", "05", 0},  {"40", "5 ", 0},                  // W, "5 " is zone 5 too
        {"160", "40", 1}, {"2", "1", 0},                    // the first and last cells
        {"20", "00", 1},  {"20", "41", 1}, {"20", "", 1},   // no zone of 1..40
        {"20m", "14", 1}, {"70", "3", 1},                   // no band
    };
    TempLogbook log;
    int i = 0;
    for (const Qso& q : qsos) {
        QsoRecord r = MakeQso(QStringLiteral("K%1AA").arg(i++), 291, 0, q.band, q.qsl);
        r.Cqzone = q.zone;
        ASSERT_TRUE(log.Add(r));
    }
    ZoneOverview overview;
    ASSERT_TRUE(CountZones(log.doc, &overview));
    std::map<std::pair<int, int>, char> expected = {
        {{4, 14}, 'C'}, {{2, 5}, 'W'}, {{0, 40}, 'C'}, {{10, 1}, 'W'}};
    for (int band = 0; band < 11; ++band)
        for (int zone = 1; zone <= 40; ++zone) {
            const auto it = expected.find({band, zone});
            EXPECT_EQ(overview.Cell(band, zone), it == expected.end() ? ' ' : it->second)
                << band << "/" << zone;
        }
    const QString row20 = overview.RowText(4);
    EXPECT_EQ(row20.size(), 80);
    EXPECT_EQ(row20.count('\t'), 40);
    EXPECT_EQ(row20.mid(26, 2), "C\t");

    // drelo-cli writes the same grid.
    log.doc.CloseDocument();
    const CliResult cli = RunCli({"report", log.path, "zones"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    const QList<QByteArray> lines = cli.out.split('\n');
    ASSERT_GE(lines.size(), 12);
    EXPECT_TRUE(lines[0].startsWith("Band\t1\t2\t3\t"));
    EXPECT_EQ(lines[5], QByteArray("20\t") + QByteArray(" \t").repeated(13) + "C\t" +
                            QByteArray(" \t").repeated(25) + " \r");
    EXPECT_EQ(lines[1].left(4), "160\t");
}

TEST(ZoneOverviewTest, EmptyLogbookShowsNothing) {
    TempLogbook log;
    ZoneOverview overview;
    EXPECT_FALSE(CountZones(log.doc, &overview));
    log.doc.CloseDocument();
    const CliResult cli = RunCli({"report", log.path, "zones"});
    EXPECT_EQ(cli.exitCode, 1);
    EXPECT_TRUE(cli.out.isEmpty());
}

TEST(ZoneOverviewTest, VariedLogbookAgreesWithItsRows) {
    VariedLogbook book;
    char grid[11][41];
    for (auto& band : grid)
        std::fill(std::begin(band), std::end(band), ' ');
    for (const QsoRecord& q : book.rows) {
        const int band = BandTexts().indexOf(q.Band.trimmed());
        const qint64 zone = LeadingInteger(q.Cqzone);
        if (band < 0 || zone < 1 || zone > 40)
            continue;
        char& cell = grid[band][zone];
        cell = q.Qslrcvd == 1 ? 'C' : cell == 'C' ? 'C' : 'W';
    }
    ZoneOverview overview;
    ASSERT_TRUE(CountZones(book.log.doc, &overview));
    for (int band = 0; band < 11; ++band)
        for (int zone = 1; zone <= 40; ++zone)
            EXPECT_EQ(overview.Cell(band, zone), grid[band][zone]) << band << "/" << zone;
}
