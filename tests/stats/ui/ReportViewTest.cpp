/*
 * Tests for the report view, which splits the document's text report into pages shown one at a
 * time. Each page repeats the report header and ends with a closing rule. The tests turn pages
 * with the keys, including the wrap from the last page back to the first, and scroll a window
 * smaller than a page. They also print to a PDF and compare its text with the view's own page
 * lines, and save the report to a file through the save dialog and through a direct call.
 */
#include "StatsUiSupport.h"
#include "stats/ReportCatalog.h"
#include "stats/ui/CReportView.h"
#include "support/LogbookFixtures.h"
#include "support/ModalDriver.h"
#include "support/TempLogbook.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ReportViewTest : public ::testing::Test {
protected:
    void Fill(int bodyLines) {
        TextReport& report = log.doc.Report();
        report.Clear();
        report.header << "Report title" << QString(72, '=');
        for (int i = 1; i <= bodyLines; ++i)
            report.body << QStringLiteral("%1 body line %2").arg(i, 4).arg(i);
    }
    void Key(CReportView& view, Qt::Key key) { QTest::keyClick(&view, key); }
    TempLogbook log;
    RecordingFeedback feedback;
};

} // namespace

TEST_F(ReportViewTest, PagesTurnWithTheKeysAndWrapAfterTheLast) {
    // 100 lines at 48 a page fill pages of 48, 48 and 4.
    Fill(100); // 48 body lines a page: 3 pages
    CReportView view(&log.doc, 50, &feedback);
    view.resize(700, 500);
    view.show();
    EXPECT_EQ(view.PageCount(), 3);
    EXPECT_EQ(view.CurrentPage(), 1);
    struct Step {
        Qt::Key key;
        int page;
    };
    // PageUp on the first page stays there, while PageDown on the last wraps to page 1.
    const Step steps[] = {{Qt::Key_PageUp, 1},   {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3},
                          {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}};
    for (const Step& s : steps) {
        Key(view, s.key);
        EXPECT_EQ(view.CurrentPage(), s.page);
    }
    const QStringList page3 = view.PageLines(3);
    ASSERT_EQ(page3.size(), 2 + 4 + 1);
    EXPECT_EQ(page3[0], "Report title");
    EXPECT_EQ(page3[2], "  97 body line 97");
    EXPECT_EQ(page3[5], " 100 body line 100");
    EXPECT_EQ(page3[6], QString(57, '='));
    EXPECT_EQ(view.PageLabel(2), "Page 2 of 3 pages");

    // A new report starts again at its first page.
    Key(view, Qt::Key_PageDown);
    // Refresh must reset to page 1 even though page 2 was showing.
    Fill(10);
    view.Refresh();
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(view.PageCount(), 1);
    EXPECT_EQ(view.PageLines(1).size(), 2 + 10 + 1);
}

TEST_F(ReportViewTest, ArrowsAndHomeEndScrollTheWindow) {
    Fill(48);
    CReportView view(&log.doc, 50, &feedback);
    // At 300 by 200 the window is smaller than a page in both directions, so both scroll bars have
    // a range.
    view.resize(300, 200); // smaller than a page: both scroll bars work
    view.show();
    QScrollBar* vertical = view.verticalScrollBar();
    QScrollBar* horizontal = view.horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    ASSERT_GT(horizontal->maximum(), 0);
    Key(view, Qt::Key_Down);
    EXPECT_EQ(vertical->value(), vertical->singleStep());
    Key(view, Qt::Key_End);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    Key(view, Qt::Key_Right);
    EXPECT_EQ(horizontal->value(), horizontal->singleStep());
    // Home resets both scroll bars, not just the vertical one.
    Key(view, Qt::Key_Home);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);
}

TEST_F(ReportViewTest, PrintedPagesReadBackAsTheyShow) {
    Fill(100);
    CReportView view(&log.doc, 50, &feedback);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = log.FilePath("report.pdf");
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The page size and margins are set so that the printout has the three pages the view shows.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    view.Print(&printer);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QStringList lines = TrimmedLines(pages[page - 1]);
        // The header's first line with the page label beside it.
        EXPECT_TRUE(lines.value(0).startsWith("Report title")) << lines.value(0).toStdString();
        // The page label is printed at the right end of the title line rather than on its own
        // line.
        EXPECT_TRUE(lines.value(0).endsWith(view.PageLabel(page))) << lines.value(0).toStdString();
        // The title line is skipped here because it carries the label; every other line is
        // compared trimmed, as PDF text loses leading spaces.
        for (const QString& expected : view.PageLines(page).mid(1))
            EXPECT_TRUE(lines.contains(expected.trimmed())) << expected.toStdString();
    }
    EXPECT_FALSE(pages[0].contains("body line 49"));
    EXPECT_TRUE(pages[1].contains("body line 49"));
}

TEST_F(ReportViewTest, SaveReportAsWritesTheFileOrSaysWhy) {
    TempLogbook data;
    ASSERT_TRUE(data.Add(MakeQso("E6AA", 230, 0, "20", 0, 2)));
    // The report is built from a QSO in a separate logbook so the saved bytes come from real
    // report content.
    BuildReport(data.doc, ReportKind::QslNoCard, kMixedMode, &data.doc.Report());
    CReportView view(&data.doc, 50, &feedback);
    const QString path = data.FilePath("saved.txt");
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save Report");
        EXPECT_EQ(dialog->defaultSuffix(), "txt");
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // public in QDialog
    });
    view.OnSaveReportAs();
    EXPECT_EQ(TempLogbook::Read(path), ReportFileBytes(data.doc.Report()));
    EXPECT_TRUE(feedback.messages.isEmpty());

    // The preview shows the same pages; closing it prints nothing.
    ModalDriver driver({});
    view.OnPrintPreview();
    // The preview is recorded by its object name and closed by the driver, so nothing is printed.
    EXPECT_EQ(driver.seen, std::vector<QString>{"reportPrintPreview"});

    // The missing folders make the save fail, and its message is the only feedback the test has
    // seen.
    EXPECT_FALSE(view.SaveReport(data.FilePath("missing/folder/r.txt")));
    EXPECT_EQ(feedback.messages, QStringList{"Cannot create report.txt file..."});
}
