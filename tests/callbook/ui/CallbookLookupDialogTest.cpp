/*
 * Drives CCallbookLookupDialog through its widgets, found by object name. The constructor takes
 * the setting, the folder, the feedback sink, a parent and an optional starting call. A lookup can
 * be started by the default Lookup button, by Return in the call field, or by calling OnLookup
 * directly. FieldText reads any shown field by name. The tests check that each lookup replaces
 * every field, and that failures go to the feedback sink as messages.
 */
#include "callbook/ui/CCallbookLookupDialog.h"
#include "support/FixtureFiles.h"
#include "support/QtPrinters.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(CallbookLookupDialog, ShowsEveryFieldOfTheRecord) {
    Callbooks books;
    // The starting call "k1abc" is shown uppercased in the call field before any lookup runs.
    CCallbookLookupDialog dialog(2, books.us, &books.feedback, nullptr, QStringLiteral("k1abc"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Callbook lookup");
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("CallField"))->text(), "K1ABC");
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("InfoGroup"))->title(), "Info...");
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("AdditionalInfoGroup"))->title(),
              "Additional info...");
    auto* lookup = dialog.findChild<QPushButton*>(QStringLiteral("LookupButton"));
    // Being the default button lets Return in the call field start the lookup, which the second
    // half of the test relies on.
    ASSERT_TRUE(lookup->isDefault());
    QTest::mouseClick(lookup, Qt::LeftButton);
    const struct {
        const char* field;
        const char* text;
    } shown[] = {{"FirstNameField", "JOHN Q"},
                 {"LastnameField", "PUBLIC JR"},
                 {"CityField", "HARTFORD"},
                 {"ZipField", "06101-1234"},
                 {"StateField", "CT"},
                 {"LicenceClassField", "Amateur Extra"},
                 {"LicenceIssueDateField", "05/01/2015"},
                 {"LicenceExpirationDateField", "05/01/2025"},
                 {"PreviousCallField", "N1XYZ"},
                 {"PreviousClassField", "General"},
                 {"VanityCallField", "Yes"},
                 {"PostalCountryField", "USA"},
                 {"DxccCountryField", "U.S.A. Connecticut"},
                 {"EmailAddressField", "jqp@example.org"},
                 {"CountyField", ""},
                 {"QslManagerField", ""},
                 {"QthLineField", "JOHN Q PUBLIC JR, 12 ELM ST, HARTFORD, CT 06101-1234"}};
    // Several fields combine record parts. First name plus middle initial gives "JOHN Q", and last
    // name plus suffix gives "PUBLIC JR". The QTH line joins the name, street and city line with
    // ", ".
    for (const auto& s : shown)
        EXPECT_EQ(dialog.FieldText(QLatin1String(s.field)), QString::fromUtf8(s.text)) << s.field;
    EXPECT_TRUE(books.feedback.messages.isEmpty());

    // Another call: the fields show it alone.
    auto* call = dialog.findChild<QLineEdit*>(QStringLiteral("CallField"));
    call->clear();
    QTest::keyClicks(call, QStringLiteral("w1aw"));
    // Typed lowercase text is uppercased as it is entered.
    EXPECT_EQ(call->text(), "W1AW");
    QTest::keyClick(call, Qt::Key_Return);
    EXPECT_EQ(dialog.FieldText(QStringLiteral("FirstNameField")), "NEWINGTON AMATEUR RADIO LEAGUE");
    // K1ABC's previous call must not remain after looking up W1AW.
    EXPECT_EQ(dialog.FieldText(QStringLiteral("PreviousCallField")), "");
    EXPECT_EQ(dialog.FieldText(QStringLiteral("CommentField")), "Trustee K1TRU TRUSTEE, TOM");
}

TEST(CallbookLookupDialog, Failures) {
    Callbooks books;
    CCallbookLookupDialog dialog(1, books.ca, &books.feedback, nullptr, QString());
    dialog.show();
    // With an empty call field the dialog reports "No Call...". Then, for VE9NONE, it reports the
    // missing call, as the message list checked below shows.
    dialog.OnLookup();
    dialog.findChild<QLineEdit*>(QStringLiteral("CallField"))->setText(QStringLiteral("VE9NONE"));
    dialog.OnLookup();
    EXPECT_EQ(books.feedback.messages,
              (QStringList{QStringLiteral("No Call..."), QStringLiteral("Call is not in RAC database...")}));
    // A failed lookup leaves the fields empty.
    EXPECT_EQ(dialog.FieldText(QStringLiteral("LastnameField")), "");
    dialog.findChild<QLineEdit*>(QStringLiteral("CallField"))->setText(QStringLiteral("VE3ABC"));
    dialog.OnLookup();
    EXPECT_EQ(dialog.FieldText(QStringLiteral("LastnameField")), "Tremblay");
    EXPECT_EQ(dialog.FieldText(QStringLiteral("LicenceClassField")), "Basic, Morse code 5 w.p.m., Advanced");
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("QuitButton")), Qt::LeftButton);
    // The Quit button closes the dialog so it is no longer visible.
    EXPECT_FALSE(dialog.isVisible());
}
