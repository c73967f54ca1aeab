/*
 * Opens the contest import dialog on a Cabrillo sample with a callbook lookup, checks its default
 * values, types new ones and presses Import. After the import, the Import button is hidden and
 * Cancel reads "Ready". The number and call labels show the last record, and every one of the six
 * stored rows carries the typed power and remarks. The callbook fills in the name of the first
 * row.
 */
#include "callbook/CallbookLookup.h"
#include "interchange/ui/CImportContestDialog.h"
#include "support/FixtureFiles.h"
#include "support/QtPrinters.h"
#include "support/TempLogbook.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ContestImportDialog, ImportsWithTheValuesTyped) {
    TempLogbook log;
    Callbooks books;
    CallbookLookup callbook(2, books.us, &books.feedback);
    CImportContestDialog dialog(&log.doc, FixturePath(QStringLiteral("contest/sample.cbr")),
                                ContestLogType::Cabrillo, &callbook, nullptr, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Import");
    auto* power = dialog.findChild<QLineEdit*>(QStringLiteral("UsedPowerField"));
    auto* sent = dialog.findChild<QComboBox*>(QStringLiteral("SendQslCardsList"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"));
    auto* import = dialog.findChild<QPushButton*>(QStringLiteral("ImportButton"));
    EXPECT_EQ(power->text(), "100");
    EXPECT_EQ(sent->currentText(), "N");
    EXPECT_EQ(cancel->text(), "Cancel");
    power->setText(QStringLiteral("400"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("RemarksField")), QStringLiteral("Contest"));
    sent->setCurrentIndex(0);
    // The import runs within the click, so the checks that follow see its finished state.
    QTest::mouseClick(import, Qt::LeftButton);

    EXPECT_FALSE(import->isVisible());
    EXPECT_EQ(cancel->text(), "Ready");
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("QsoNoLabel"))->text(), "6");
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("CallToImportLabel"))->text(), "G3ABCD");
    EXPECT_TRUE(
        dialog.findChild<QLabel*>(QStringLiteral("SummaryLabel"))->text().startsWith("6 qso's added"));
    const std::vector<QsoRecord> rows = log.Rows();
    ASSERT_EQ(rows.size(), 6u);
    for (const QsoRecord& q : rows) {
        EXPECT_EQ(q.Power, "400");
        EXPECT_EQ(q.Remarks, "Contest");
        EXPECT_EQ(q.Qslsent, 0);
    }
    EXPECT_EQ(rows[0].Name, "JOHN Q PUBLIC JR");
    // After the import, the relabelled Cancel button closes the dialog.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
