#include "callsign/DxccEntity.h"
#include "stats/AwardCredits.h"
#include "stats/DxccGrid.h"
#include "stats/ZoneOverview.h"
#include "stats/ui/CAnalyzeListDialog.h"
#include "stats/ui/CAwardsDialog.h"
#include "stats/ui/CCanIGetDialog.h"
#include "stats/ui/CDxccGridDialog.h"
#include "stats/ui/CZonesDialog.h"
#include "stats/ui/CreditDialogs.h"
#include "stats/ui/GridTable.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The U.S.A. has its own entity number; the Texas QSOs are counted towards it.
constexpr int kNiue = 230, kTexas = 355, kUsa = 330;

QString Label(QWidget& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// A missing row yields an empty list, which also fails the comparison instead of dereferencing
// null.
QStringList Row(QTreeWidget* list, int row) {
    QStringList texts;
    QTreeWidgetItem* item = list->topLevelItem(row);
    for (int c = 0; item && c < list->columnCount(); ++c)
        texts << item->text(c);
    return texts;
}

void Click(QWidget& dialog, const char* button) {
    auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
    // A fatal assertion here returns only from this helper, so the test goes on without the click.
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

} // namespace

TEST(ZonesDialogTest, CellsShowTheOverview) {
    ZoneOverview overview;
    // Cells are indexed by band and then by zone minus one, so zone 14 is column 13.
    overview.cells[4][13] = 'C'; // 20 m, zone 14
    overview.cells[0][0] = 'W';  // 160 m, zone 1
    CZonesDialog dialog(overview);
    GridTable* grid = dialog.Grid();
    ASSERT_EQ(grid->rowCount(), 11);
    ASSERT_EQ(grid->columnCount(), 40);
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "160");
    EXPECT_EQ(grid->horizontalHeaderItem(39)->text(), "40");
    EXPECT_EQ(grid->Text(4, 13), "C");
    EXPECT_EQ(grid->Text(0, 0), "W");
    EXPECT_EQ(grid->Text(0, 1), "");
    EXPECT_EQ(grid->item(0, 0)->foreground().color(), QColor(0, 0, 175));
}

TEST(DxccGridDialogTest, ShowsCountsTotalsAndMaximum) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(MakeQso("E6AA", kNiue, 1, "20", 1)));
    ASSERT_TRUE(log.Add(MakeQso("E6AB", kNiue, 0, "20", 0)));
    ASSERT_TRUE(log.Add(MakeQso("W5AA", kTexas, 0, "40", 0)));
    struct Case {
        GridKind kind;
        const char* title;
        const char* cwOn20;
        const char* ssbTotal;
        const char* mixed;
        const char* max;
    };
    // Cells read "worked/confirmed". For Dxcc, CW on 20 m has only the unconfirmed E6AB, SSB
    // totals have the confirmed E6AA, and MIXED counts Niue and the U.S.A. with Niue confirmed.
    const Case cases[] = {{GridKind::Dxcc, "Dxcc", "1/0", "1/1", "2/1", "337"},
                          {GridKind::UsaStates, "Usa States", "0/0", "0/0", "1/0", "50"},
                          {GridKind::CanadaProvinces, "Canada Provinces", "0/0", "0/0", "0/0", "13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CDxccGridDialog dialog(c.kind, CountGrid(log.doc, c.kind));
        EXPECT_EQ(dialog.windowTitle(), c.title);
        GridTable* grid = dialog.Grid();
        ASSERT_EQ(grid->rowCount(), 12);
        ASSERT_EQ(grid->columnCount(), 10);
        EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "TOTALS");
        EXPECT_EQ(grid->verticalHeaderItem(11)->text(), "Mode\nTotals");
        EXPECT_EQ(grid->Text(4, 0), c.cwOn20);
        EXPECT_EQ(grid->Text(11, 1), c.ssbTotal);
        EXPECT_EQ(Label(dialog, "mixedTotals"), c.mixed);
        // The QSO total is the same in every kind, because it counts the logbook and not the
        // grid's entities.
        EXPECT_EQ(Label(dialog, "totalQsos"), "3");
        EXPECT_EQ(Label(dialog, "maximum"), c.max);
    }
    CDxccGridDialog dxcc(GridKind::Dxcc, CountGrid(log.doc, GridKind::Dxcc));
    // Niue has two 20 m QSOs in different modes, but the totals column counts it once, as worked
    // and confirmed.
    EXPECT_EQ(dxcc.Grid()->Text(4, 9), "1/1"); // 20 m in any mode: Niue confirmed
    EXPECT_EQ(dxcc.Grid()->Text(2, 9), "1/0"); // 40 m: the U.S.A. through Texas
}

namespace {

class CanIGetDialogTest : public ::testing::Test {
protected:
    // Three QSOs are logged, and the same value in the fifth argument of each makes them all count
    // as confirmed, all over an open credit file with no credits set.
    void SetUp() override {
        ASSERT_TRUE(log.doc.OpenCreditFile());
        QsoRecord a = MakeQso("W5AA", kTexas, 1, "20", 1, 1, QsoDate(2020, 5, 1, 12, 30));
        a.Freq = "14.200.0";
        QsoRecord b = MakeQso("K1ZZ", kUsa, 0, "40", 1, 1, QsoDate(2020, 5, 2, 8, 0));
        b.Freq = "7.012.0";
        QsoRecord c = MakeQso("E6AA", kNiue, 0, "20", 1, 1, QsoDate(2021, 1, 1, 0, 5));
        c.Freq = "14.025.0";
        for (const QsoRecord& q : {a, b, c})
            ASSERT_TRUE(log.Add(q));
    }
    std::unique_ptr<CCanIGetDialog> Open(int category) {
        // Each dialog gets the category, its CanIGet result and the folder used for DxccAppl.txt,
        // here the logbook's folder.
        return std::make_unique<CCanIGetDialog>(&log.doc, category, CanIGet(log.doc, category), &feedback,
                                                log.dir.path());
    }
    void Select(QTreeWidget* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }
    QString File() { return log.FilePath("DxccAppl.txt"); }

    TempLogbook log;
    RecordingFeedback feedback;
};

} // namespace

TEST_F(CanIGetDialogTest, LookupCopyRemoveAndWriteTheApplication) {
    auto dialog = Open(kCreditMixed);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("category")->text(), "MIXED");
    ASSERT_EQ(dialog->Entities()->topLevelItemCount(), 2);
    EXPECT_EQ(Row(dialog->Entities(), 0), QStringList{"Niue"});
    EXPECT_EQ(Label(*dialog, "countryCount"), "2");

    // The U.S.A.: its own QSO and its state's, the last read on top.
    Select(dialog->Entities(), 1);
    Click(*dialog, "lookupButton");
    EXPECT_EQ(Label(*dialog, "entityName"), "United States of America");
    ASSERT_EQ(dialog->ConfirmedList()->topLevelItemCount(), 2);
    // The U.S.A. shows both the K1ZZ QSO and the Texas QSO W5AA, with W5AA on top; dates are
    // printed day first.
    EXPECT_EQ(Row(dialog->ConfirmedList(), 0),
              QStringList({"01-05-2020", "12:30", "W5AA", "", "", "14.200.0", "SSB"}));

    // Nothing selected: nothing copied.
    dialog->ConfirmedList()->clearSelection();
    Click(*dialog, "copyButton");
    EXPECT_EQ(dialog->CheckList()->topLevelItemCount(), 0);
    for (int row : {0, 1}) {
        Select(dialog->ConfirmedList(), row);
        Click(*dialog, "copyButton");
    }
    // Each copied QSO goes on top, so W5AA copied first ends below K1ZZ.
    ASSERT_EQ(dialog->CheckList()->topLevelItemCount(), 2);
    EXPECT_EQ(Row(dialog->CheckList(), 0),
              QStringList({"K1ZZ", "02-05-2020", "40", "CW", "United States of America"}));
    EXPECT_EQ(Label(*dialog, "checkCount"), "2");

    // A double-click looks up too.
    Select(dialog->Entities(), 0);
    Q_EMIT dialog->Entities()->itemDoubleClicked(dialog->Entities()->topLevelItem(0), 0);
    EXPECT_EQ(Label(*dialog, "entityName"), "Niue");
    Select(dialog->ConfirmedList(), 0);
    Click(*dialog, "copyButton");
    Select(dialog->CheckList(), 1);
    Click(*dialog, "removeButton");
    // After the copy the list is E6AA, K1ZZ, W5AA; removing row 1 drops K1ZZ, which is why the
    // file holds E6AA and W5AA.
    EXPECT_EQ(dialog->CheckList()->topLevelItemCount(), 2);
    EXPECT_EQ(Label(*dialog, "checkCount"), "2");

    Click(*dialog, "makeButton");
    EXPECT_EQ(feedback.messages, QStringList{"Ready, Made DxccAppl.txt file..."});
    EXPECT_TRUE(feedback.questions.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // One line per check-list row, tab-separated as call, date, band, mode and entity, in list
    // order with CRLF endings.
    EXPECT_EQ(TempLogbook::Read(File()),
              QByteArray("E6AA\t01-01-2021\t20\tCW\tNiue\r\n"
                         "W5AA\t01-05-2020\t20\tSSB\tUnited States of America\r\n"));

    // The file exists now: Cancel writes nothing and the dialog stays; OK replaces it.
    auto second = Open(kCreditPhone);
    feedback.messages.clear();
    // A false answer declines the overwrite: nothing is written, no message appears and the dialog
    // stays open.
    feedback.SetAnswer(false);
    Click(*second, "makeButton");
    EXPECT_EQ(feedback.questions,
              QStringList{"File DxccAppl.txt already exist,\ndelete and make a new file ?  "});
    EXPECT_TRUE(feedback.messages.isEmpty());
    EXPECT_EQ(TempLogbook::Read(File()).count('\n'), 2);
    // Loaded lines keep their order, on top of the list.
    Click(*second, "loadButton");
    ASSERT_EQ(second->CheckList()->topLevelItemCount(), 2);
    EXPECT_EQ(Row(second->CheckList(), 0).value(0), "E6AA");
    feedback.SetAnswer(true);
    Click(*second, "makeButton");
    EXPECT_EQ(TempLogbook::Read(File()),
              QByteArray("E6AA\t01-01-2021\t20\tCW\tNiue\r\n"
                         "W5AA\t01-05-2020\t20\tSSB\tUnited States of America\r\n"));
}

TEST_F(CanIGetDialogTest, FileFailuresLeaveTheListsAsTheyAre) {
    // The current folder is missing: no file to load, none to create.
    auto dialog = std::make_unique<CCanIGetDialog>(&log.doc, kCreditCw, CanIGet(log.doc, kCreditCw),
                                                   &feedback, log.FilePath("gone"));
    Click(*dialog, "loadButton");
    EXPECT_EQ(feedback.messages, QStringList{"Can't open file DxccAppl.txt...\n"});
    Click(*dialog, "makeButton");
    EXPECT_EQ(feedback.messages.value(1), "Can't create file DxccAppl.txt...\n");
    // With both file steps failed, the dialog is not accepted and the entity list is unchanged.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Entities()->topLevelItemCount(), 2);

    // Short lines load into the first columns.
    log.Write("DxccAppl.txt", "ONLYCALL\r\nK1ZZ\t02-05-2020\r\n");
    auto other = Open(kCreditCw);
    Click(*other, "loadButton");
    // Missing fields are filled with empty texts, so each row still has the five columns.
    EXPECT_EQ(Row(other->CheckList(), 0), QStringList({"ONLYCALL", "", "", "", ""}));
    EXPECT_EQ(Row(other->CheckList(), 1), QStringList({"K1ZZ", "02-05-2020", "", "", ""}));
}

TEST(CreditDialogsTest, EditAndTotals) {
    CreditRecord record;
    record.flags[kCreditCw] = 'x';
    record.flags[kCredit2] = 'x';
    CEditCreditDialog edit("Niue", "E6", record);
    EXPECT_EQ(edit.windowTitle(), "Edit Dxcc Award Credit List");
    EXPECT_TRUE(edit.Box(kCreditCw)->isChecked());
    EXPECT_FALSE(edit.Box(kCreditMixed)->isChecked());
    EXPECT_EQ(edit.Box(kCreditSatel)->text(), "Satellit");
    edit.Box(kCreditMixed)->setChecked(true);
    edit.Box(kCredit2)->setChecked(false);
    // MIXED is byte 0 and CW is byte 1, so after clearing credit 2 the record reads "xx" followed
    // by 14 spaces.
    EXPECT_EQ(QByteArray(edit.Credits().flags.data(), 16), QByteArray("xx              "));

    std::array<int, kCreditCategoryCount> totals{};
    totals[kCreditMixed] = 250;
    totals[kCredit160] = 12;
    CCreditTotalsDialog dialog(totals);
    EXPECT_EQ(Label(dialog, "totalMIXED"), "250");
    EXPECT_EQ(Label(dialog, "total160M"), "12");
    // Categories left at zero still get a label that shows "0".
    EXPECT_EQ(Label(dialog, "totalSATEL"), "0");
}

TEST(AwardDialogsTest, ChoosingAFileAndTheAnalysis) {
    CAwardsDialog awards({"club", "ten-ten"});
    // The first name is selected when the dialog opens.
    EXPECT_EQ(awards.Title(), "club");
    awards.List()->clearSelection();
    EXPECT_EQ(awards.Title(), ""); // OK with nothing selected chooses nothing
    awards.List()->setCurrentRow(1);
    EXPECT_EQ(awards.Title(), "ten-ten");

    ListAnalysis a;
    a.total = 8;
    a.differentCalls = 5;
    a.confirmed = 3;
    a.perMode[8] = 8;
    a.perContinent[0] = 6;
    a.perContinent[5] = 2;
    a.perBand[4] = 7;
    a.perBand[10] = 1;
    CAnalyzeListDialog dialog(a);
    EXPECT_EQ(Label(dialog, "totalQsos"), "8");
    EXPECT_EQ(Label(dialog, "differentCalls"), "5");
    EXPECT_EQ(Label(dialog, "totalConfirmed"), "3");
    EXPECT_EQ(Label(dialog, "totalPSK31"), "8");
    // Row 0 holds whole percentages and row 1 holds counts: 6 of 8 gives 75 and 2 of 8 gives 25.
    EXPECT_EQ(dialog.Continents()->Text(0, 0), "75");
    EXPECT_EQ(dialog.Continents()->Text(1, 0), "6");
    EXPECT_EQ(dialog.Continents()->Text(0, 5), "25");
    // 7 of 8 is 87.5, which shows as 87, so the percentage is cut and not rounded.
    EXPECT_EQ(dialog.Bands()->Text(0, 4), "87");
    EXPECT_EQ(dialog.Bands()->Text(1, 10), "1");
}
