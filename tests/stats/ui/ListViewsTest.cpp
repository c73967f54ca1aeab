/*
 * Tests for the DXCC list view, the award list view and the column widths both keep between
 * openings, each run against a temporary logbook with its credit file. The DXCC tests open the
 * list over a credit file and edit credits through the edit dialog, reached by a direct call, the
 * space bar or either Return key. They check each change both in the on-disk 16-byte record and in
 * the visible row, then check that the list still works when no credit file can be opened. Modal
 * dialogs are driven by callbacks queued with OnNextModal or recorded by a ModalDriver before the
 * call that opens them.
 */
#include "callsign/DxccEntity.h"
#include "common/TextRowSource.h"
#include "logdb/LogbookFile.h"
#include "stats/AwardCredits.h"
#include "stats/ui/CAwardListView.h"
#include "stats/ui/CCanIGetDialog.h"
#include "stats/ui/CDxccListView.h"
#include "stats/ui/CreditDialogs.h"
#include "support/LogbookFixtures.h"
#include "support/ModalDriver.h"
#include "support/TempLogbook.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kNiue = 230, kTexas = 355;

class DxccListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(log.Add(MakeQso("E6AA", kNiue, 1, "20", 1)));
        ASSERT_TRUE(log.Add(MakeQso("W5AA", kTexas, 0, "40", 1)));
    }
    // Each entity owns a 16-byte record at offset (entity - 1) * 16 in the credit file; for Niue
    // (230) that is bytes 3664 to 3679, one character per credit category.
    QByteArray CreditBytes(int row) {
        return TempLogbook::Read(CreditFilePath(log.path)).mid((row - 1) * 16, 16);
    }
    // List rows are not in entity-number order, so the row for an entity is searched for by its
    // row data; -1 means it is not listed.
    int ListRowOf(const CDxccListView& view, int entity) {
        for (int r = 0; r < view.Rows()->Count(); ++r)
            if (view.Rows()->RowData(r) == entity)
                return r;
        return -1;
    }
    TempLogbook log;
    RecordingFeedback feedback;
};

} // namespace

TEST_F(DxccListViewTest, ListsEveryEntityWithItsCreditsAndEditsThem) {
    {
        // One credit granted before the list opens.
        ASSERT_TRUE(log.doc.OpenCreditFile());
        // The credit file is opened, read, written and closed directly on the document, so the
        // view must pick up credits stored before it was created.
        ASSERT_TRUE(log.doc.ReadCredit(kNiue));
        log.doc.CreditBuffer().flags[kCreditCw] = 'x';
        ASSERT_TRUE(log.doc.WriteCredit(kNiue));
        log.doc.CloseCreditFile();
    }
    auto view = std::make_unique<CDxccListView>(&log.doc, &feedback);
    view->OnInitialUpdate();
    ASSERT_TRUE(view->CreditsOpen());
    TextRowSource* rows = view->Rows();
    // The row count does not depend on the logbook: every entity is listed whether worked or not.
    ASSERT_EQ(rows->Count(), 456);
    ASSERT_EQ(rows->columnCount(), 18);
    EXPECT_EQ(rows->headerData(17, Qt::Horizontal).toString(), "2M");
    const int niue = ListRowOf(*view, kNiue);
    // Column 2 is MIXED and column 3 is CW, so only the CW tick set above shows.
    EXPECT_EQ(rows->Row(niue).texts.mid(0, 4), QStringList({"Niue", "E6", "", "x"}));
    EXPECT_EQ(rows->Row(0).texts.value(0), EntityName(1));

    // The edit dialog shows the credits; OK stores the ticked boxes.
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<CEditCreditDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Box(kCreditCw)->isChecked());
        dialog->Box(kCreditMixed)->setChecked(true);
        dialog->Box(kCreditCw)->setChecked(false);
        dialog->accept();
    });
    view->EditRow(niue);
    // Ticking MIXED and clearing CW leaves 'x' only in byte 0, so MIXED is the first byte of the
    // record and the rest are spaces.
    EXPECT_EQ(CreditBytes(kNiue), QByteArray("x               "));
    EXPECT_EQ(rows->Row(niue).texts.mid(2, 2), QStringList({"x", ""}));

    // The space bar edits the selected line; Cancel changes nothing.
    view->selectRow(niue);
    OnNextModal([](QWidget* w) {
        qobject_cast<CEditCreditDialog*>(w)->Box(kCredit2)->setChecked(true);
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_EQ(CreditBytes(kNiue), QByteArray("x               "));
    // Return (either key) edits it too; OK stores.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        bool shown = false;
        OnNextModal([&shown](QWidget* w) {
            auto* dialog = qobject_cast<CEditCreditDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            shown = true;
            dialog->Box(kCredit2)->setChecked(!dialog->Box(kCredit2)->isChecked());
            dialog->accept();
        });
        QTest::keyClick(view.get(), key);
        EXPECT_TRUE(shown) << key;
        // Each pass toggles credit 2, so Return turns it on ('x') and Enter turns it back off ('
        // '); both results prove that the dialog came up and OK was stored.
        EXPECT_EQ(CreditBytes(kNiue).at(kCredit2), key == Qt::Key_Return ? 'x' : ' ') << key;
    }

    // "Can I get": Niue is credited for MIXED now, the U.S.A. is not.
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<CCanIGetDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The U.S.A. counts as worked through the Texas QSO, and Niue drops out because MIXED is
        // now credited.
        ASSERT_EQ(dialog->Entities()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog->Entities()->topLevelItem(0)->text(0), "United States of America");
        dialog->reject();
    });
    view->findChild<QAction*>("actionCanIGetMIXED")->trigger();
    EXPECT_EQ(view->MenuCommands().size(), 16);

    // Destroying the view is what closes the credit file that OnInitialUpdate opened.
    view.reset();
    EXPECT_FALSE(log.doc.CreditFileOpen()); // closed with the list
}

TEST_F(DxccListViewTest, WithoutACreditFileTheEntitiesStillShow) {
    // A folder where the credit file should be: it cannot be opened.
    ASSERT_TRUE(QDir().mkpath(CreditFilePath(log.path)));
    CDxccListView view(&log.doc, &feedback);
    view.OnInitialUpdate();
    EXPECT_FALSE(view.CreditsOpen());
    EXPECT_EQ(feedback.messages,
              QStringList{"Problems with the \".dxc\" file.\nCheck file status (read-only?)"});
    EXPECT_EQ(view.Rows()->Count(), 456);
    // The credit commands and the edit do nothing: no dialog comes up.
    ModalDriver driver({});
    view.OnCreditTotals();
    view.OnCanIGet(kCreditMixed);
    view.EditRow(0);
    QTest::qWait(50);
    EXPECT_TRUE(driver.seen.empty());
}

TEST(AwardListViewTest, ListsSortsSavesAndAnalyses) {
    TempLogbook log;
    QsoRecord a = MakeQso("DL1AA", 230, 0, "20", 1, 2, QsoDate(2020, 1, 3, 10, 0));
    a.Freq = "14.025.0";
    QsoRecord b = MakeQso("DL1AA", 230, 1, "40", 0, 2, QsoDate(2020, 1, 1, 9, 5));
    b.Freq = "7.050.0";
    QsoRecord c = MakeQso("W5AA", kTexas, 2, "6", 0, 2, QsoDate(2020, 2, 2, 0, 0));
    c.Freq = "50.100.0";
    for (const QsoRecord& q : {a, b, c})
        ASSERT_TRUE(log.Add(q));
    // Each member line is a number and a call separated by a tab; the line starting with "#"
    // matches no QSO, so only the three QSOs of W5AA and DL1AA are listed.
    log.doc.AwardMembers() = {"9\tW5AA", "12\tDL1AA", "# not a member"};
    RecordingFeedback feedback;
    CAwardListView view(&log.doc, &feedback, &log.progress);
    ASSERT_EQ(view.Rows()->Count(), 3);
    auto calls = [&] {
        QStringList out;
        for (const AwardListRow& row : view.ShownRows())
            out << row.columns[kAwardNr] + " " + row.columns[kAwardFreq];
        return out;
    };
    EXPECT_EQ(calls(), QStringList({"9 50.100.0", "12 7.050.0", "12 14.025.0"}));
    // Frequencies sort by value, not as text.
    view.SortByColumn(kAwardFreq, Qt::AscendingOrder);
    EXPECT_EQ(calls(), QStringList({"12 7.050.0", "12 14.025.0", "9 50.100.0"}));

    // The saved list follows the order shown.
    const QString path = log.FilePath("club.txt");
    ASSERT_TRUE(view.SaveReport(path));
    EXPECT_EQ(TempLogbook::Read(path), AwardReportBytes(view.ShownRows()));
    // The folder "none" does not exist, so the file cannot be created and the single feedback
    // message is the report error.
    EXPECT_FALSE(view.SaveReport(log.FilePath("none/club.txt")));
    EXPECT_EQ(feedback.messages, QStringList{"Cannot create report.txt file..."});

    const ListAnalysis analysis = view.Analyze();
    // Three QSOs from two calls; one of the three counts as confirmed.
    EXPECT_EQ(analysis.total, 3);
    EXPECT_EQ(analysis.differentCalls, 2);
    EXPECT_EQ(analysis.confirmed, 1);
    EXPECT_EQ(analysis.perContinent[5], 2); // Niue, Oceania
    EXPECT_EQ(analysis.perContinent[1], 1); // Texas
    EXPECT_EQ(analysis.perBand[9], 1);

    // An empty list has nothing to analyse.
    log.doc.AwardMembers() = {"1\tNOBODY"};
    CAwardListView empty(&log.doc, &feedback, &log.progress);
    // "NOBODY" matches no QSO, so the list is empty and OnAnalyzeList must open no dialog.
    ModalDriver driver({});
    empty.OnAnalyzeList();
    QTest::qWait(50);
    EXPECT_TRUE(driver.seen.empty());
}

// Each list is opened twice with the stored widths cleared first, so the first opening sizes
// columns from their titles and the second reads back what the first saved.
TEST(StatsListColumns, FirstOpeningShowsEveryTitleWholeAndSavedWidthsStay) {
    TempLogbook log;
    RecordingFeedback feedback;
    using MakeList = std::function<std::unique_ptr<CMultiColumnSortListView>()>;
    const std::vector<std::pair<const char*, MakeList>> lists = {
        {"DxccCertificateInfo", [&] { return std::make_unique<CDxccListView>(&log.doc, &feedback); }},
        {"AwardListInfo",
         [&] { return std::make_unique<CAwardListView>(&log.doc, &feedback, &log.progress); }},
    };
    for (const auto& [name, make] : lists) {
        SCOPED_TRACE(name);
        // Removing the saved widths makes this the first opening, and again at the end so later
        // tests do not inherit the narrowed column.
        QSettings().remove(QStringLiteral("ColumnWidths"));
        QList<int> widths;
        {
            const auto view = make();
            QHeaderView* header = view->horizontalHeader();
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                // A column is at least as wide as its header's size hint, so no title is cut.
                EXPECT_GE(view->columnWidth(c), header->sectionSizeHint(c)) << c;
                widths << view->columnWidth(c);
            }
            // A column the user narrows below its title stays narrow the next time.
            view->setColumnWidth(2, 12);
            widths[2] = 12;
        }
        const auto again = make();
        for (int c = 0; c < again->model()->columnCount(); ++c)
            EXPECT_EQ(again->columnWidth(c), widths[c]) << c;
    }
    QSettings().remove(QStringLiteral("ColumnWidths"));
}
