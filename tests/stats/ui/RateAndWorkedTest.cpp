/*
 * Tests for the QSO-rate dialog, the rate window and its plot, and the worked/confirmed grid.
 * Rates are collected into the document with CollectQsoRate and copied into a CStatView. The tests
 * change its scale and averaging boxes and check the curve values and the title that follow.
 * RatePlot rendering is checked by counting pure red pixels at several sizes and scales, and
 * printing goes through a PDF whose text is read back. The worked view is a grid tied to one
 * document that the static ShowEntity, ShowCall and ShowLines calls update.
 */
#include "StatsUiSupport.h"
#include "callsign/Modes.h"
#include "stats/CDreloDoc.h"
#include "stats/RatePlot.h"
#include "stats/ui/CRateDialog.h"
#include "stats/ui/CStatView.h"
#include "stats/ui/CWorkedView.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

// Counts pixels that are exactly pure red, the curve's colour; anti-aliased edge pixels in other
// shades are not counted.
int RedPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    return red;
}

// The highest row (smallest y) holding a red pixel.
int TopOfCurve(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                return y;
    return -1;
}

} // namespace

TEST(RateDialogTest, DefaultsToTodayAtHourZero) {
    CRateDialog dialog(QDate(2023, 4, 5));
    EXPECT_EQ(dialog.windowTitle(), "Qso rate's");
    EXPECT_EQ(dialog.Date(), QDate(2023, 4, 5));
    EXPECT_EQ(dialog.Hour(), 0);
    auto* hour = dialog.findChild<QComboBox*>("hour");
    // One entry per hour, so index 17 reads back as hour 17.
    ASSERT_EQ(hour->count(), 24);
    hour->setCurrentIndex(17);
    EXPECT_EQ(dialog.Hour(), 17);
}

TEST(StatViewTest, ScaleRepaintsAndAverageRecomputes) {
    TempLogbook log;
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(
            log.Add(MakeQso(QStringLiteral("K%1X").arg(i), 291, 0, "20", 0, 1, QsoDate(2022, 6, 10, 12, 0))));
    ASSERT_TRUE(CollectQsoRate(log.doc, QDate(2022, 6, 10), 6, &log.doc.Rate()));
    CStatView view(&log.doc);
    // The window keeps its own copy: a later collection does not change it.
    ASSERT_TRUE(CollectQsoRate(log.doc, QDate(2022, 6, 11), 0, &log.doc.Rate()));
    // The collection starts at 06:00, so 12:00 is minute 360 of the curve.
    const int minute = 6 * 60; // 12:00 from 06:00
    // A 10-minute average spans 11 minutes, from 5 before to 5 after, so 20 QSOs give 20 * 60 / 11
    // = 109 per hour.
    EXPECT_EQ(view.Plot().curve[minute], 20 * 60 / 11);
    EXPECT_EQ(view.Plot().scale, 100);
    EXPECT_EQ(view.Plot().averageTitle, " - average 10 min.");

    // Box index 6 sets the scale to 500; the curve values do not change, only how they are drawn.
    view.ScaleBox()->setCurrentIndex(6);
    EXPECT_EQ(view.Plot().scale, 500);
    EXPECT_EQ(view.Plot().curve[minute], 20 * 60 / 11);
    view.AverageBox()->setCurrentIndex(3); // 1 hour
    // A 1-hour average spans 61 minutes, 30 on each side, so the value drops to 1200 / 61 = 19.
    EXPECT_EQ(view.Plot().curve[minute], 20 * 60 / 61);
    EXPECT_EQ(view.Plot().averageTitle, " - average 1 hour");
    // Minute +30 still has 12:00 in its window but minute +31 no longer does, which pins the
    // window's half-width at 30.
    EXPECT_EQ(view.Plot().curve[minute + 31], 0);
    EXPECT_EQ(view.Plot().curve[minute + 30], 20 * 60 / 61);
}

TEST(RatePlotTest, CurveHeightFollowsTheScaleAtAnySize) {
    RatePlot plot;
    plot.curve.fill(50); // a flat 50 QSOs per hour
    plot.startDate = QDate(2022, 6, 10);
    plot.startHour = 20;
    plot.averageTitle = " - average 10 min.";
    for (QSize size : {QSize(900, 500), QSize(300, 180), QSize(2400, 1400)}) {
        SCOPED_TRACE(size.width());
        // 50 QSOs per hour stands at 1/2, 1/4 and 1/8 of the plot's height.
        int top[3];
        for (int i = 0; i < 3; ++i) {
            // Scales 100, 200 and 400: a flat 50 sits at 1/2, 1/4 and 1/8 of the height, so the
            // top row moves down each time.
            plot.scale = 100 << i;
            const QImage image = plot.Render(size);
            // More than half the width in red shows the curve is drawn across the plot and not
            // just at one spot.
            EXPECT_GT(RedPixels(image), size.width() / 2);
            top[i] = TopOfCurve(image);
        }
        EXPECT_LT(top[0], top[1]);
        EXPECT_LT(top[1], top[2]);
        // The steps are H/4 and then H/8 for plot height H, so the first is twice the second,
        // within 2 pixels of rounding.
        EXPECT_NEAR(top[1] - top[0], 2 * (top[2] - top[1]), 2);
    }
    // Values above the scale leave the plot rather than bend it.
    plot.curve.fill(1000);
    plot.scale = 100;
    // With the scale at 100, a value of 1000 lies outside the plot, so no red pixel is drawn.
    EXPECT_EQ(RedPixels(plot.Render(QSize(600, 400))), 0);
}

TEST(RatePlotTest, PrintedPlotReadsBack) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(MakeQso("K1X", 291, 0, "20", 0, 1, QsoDate(2022, 6, 10, 23, 30))));
    // Collection starts at hour 22, so the 23:30 QSO falls in the second hour of the plot.
    ASSERT_TRUE(CollectQsoRate(log.doc, QDate(2022, 6, 10), 22, &log.doc.Rate()));
    CStatView view(&log.doc);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(log.FilePath("rate.pdf"));
    printer.setPageOrientation(QPageLayout::Landscape);
    view.Print(&printer);
    const QStringList pages = PdfPages(log.FilePath("rate.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Qso's/hour - average 10 min."));
    EXPECT_TRUE(pages[0].contains("10-06-2022"));
    // The axis labels are looked for as plain substrings of the page's text.
    for (const char* text : {"010", "100", "22", "23", "00", "21"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
}

TEST(WorkedViewTest, ShowsTheEntityOfItsOwnLogbookOnly) {
    TempLogbook log, other;
    // E6AA is mode 0 on 20 m and unconfirmed; E6AB is mode 1 on 40 m and confirmed, so grid rows
    // are modes and columns are bands.
    ASSERT_TRUE(log.Add(MakeQso("E6AA", 230, 0, "20", 0)));
    ASSERT_TRUE(log.Add(MakeQso("E6AB", 230, 1, "40", 1)));
    // With no grid open nothing happens.
    CWorkedView::ShowEntity(&log.doc, 230);

    CWorkedView view(&log.doc);
    // Once a view exists for the document, ShowEntity fills it; the call above had no grid to
    // reach.
    CWorkedView::ShowEntity(&log.doc, 230);
    EXPECT_EQ(view.Mark(0, 4)->text(), "W");
    EXPECT_EQ(view.Mark(1, 2)->text(), "C");
    EXPECT_EQ(view.Mark(0, 2)->text(), "");
    // Worked marks are blue and confirmed marks are red, and both are bold.
    EXPECT_EQ(view.Mark(0, 4)->palette().color(QPalette::WindowText), QColor(0, 0, 175));
    EXPECT_EQ(view.Mark(1, 2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(view.Mark(0, 4)->font().bold());
    EXPECT_TRUE(view.EntityText().startsWith("Niue"));
    QStringList lines;
    log.doc.WorkedStatusLines(230, &lines);
    EXPECT_EQ(view.Lines(), lines);

    // After the QSL arrives the CW mark turns to C.
    ASSERT_TRUE(log.doc.QsoSet()->SetCurrentIndex("CallIdx"));
    ASSERT_TRUE(log.doc.QsoSet()->Seek("=", {"E6AA"}));
    ASSERT_TRUE(log.doc.SetQslReceived(1));
    // The call is given in lower case and still finds E6AA, whose mode-0, 20 m mark is now
    // confirmed.
    CWorkedView::ShowCall(&log.doc, "e6aa");
    EXPECT_EQ(view.Mark(0, 4)->text(), "C");

    // Another logbook's entity does not reach this grid; lines given straight are shown.
    CWorkedView::ShowLines(&other.doc, QStringList(9, "W\tW\tW\tW\tW\tW\tW\tW\tW\tW\tW"), 1);
    EXPECT_EQ(view.Mark(0, 4)->text(), "C");
    // Nine lines of eleven tab-separated cells each, one line per grid row, one cell per column.
    QStringList given(9, QStringLiteral(" \t \t \t \t \t \t \t \t \t \t "));
    given[8] = "C\t \t \t \t \t \t \t \t \t \tW";
    CWorkedView::ShowLines(&log.doc, given);
    EXPECT_EQ(view.Mark(8, 0)->text(), "C");
    EXPECT_EQ(view.Mark(8, 10)->text(), "W");
    EXPECT_EQ(view.Mark(0, 4)->text(), "");
    EXPECT_TRUE(view.EntityText().startsWith("Niue")); // no entity given: the caption stays
}
