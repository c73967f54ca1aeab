/*
 * Checks the QSL label dialog's title and text, that its box starts unticked, that SetQslSent
 * follows the box and that OK accepts the dialog. The object names are the ones AnswerLabels in
 * AdifMenuCommandsTest drives.
 */
#include "interchange/ui/CQslLabelsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(QslLabelsDialog, AsksWhetherTheCardsAreSent) {
    CQslLabelsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Qsllabels"));
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("qslLabelsText"));
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("setQslSentCheck"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_TRUE(text && box && ok);
    EXPECT_EQ(text->text(),
              QStringLiteral("Adif file made.\nThis file can be used to import\nthese record into a "
                             "label printing\nprogram such as BV\n."));
    EXPECT_EQ(box->text(), QStringLiteral("Set qsl sent to Y ?"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(dialog.SetQslSent());
    box->setChecked(true);
    EXPECT_TRUE(dialog.SetQslSent());
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
