// The callbook and QSL-manager commands of the QSO windows: F2 on the entry form, "CD Look Up"
// and "Qsl mgr db" in "Edit Qso".
#include "callbook/ui/CCallbookLookupDialog.h"
#include "logging/EntryLookups.h"
#include "logging/LoggingFixture.h"
#include "logging/ui/CDreloView.h"
#include "logging/ui/CEditQsoDialog.h"
#include "support/FixtureFiles.h"
#include "support/LogbookFixtures.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Bundles the callbook data with an EntryLookups built from a settings callback, a second callback
// that returns nullptr, and the address of the callbook feedback sink. The settings lambda
// captures this and reads books only when it is called, so a Lookups object is used where it was
// built and is not copied.
struct Lookups {
    Callbooks books;
    // books is declared before lookups, so it is already constructed when lookups takes the
    // address of books.feedback.
    std::shared_ptr<EntryLookups> lookups = std::make_shared<EntryLookups>(
        [this] {
            return EntryLookups::CallbookSettings{2, books.us};
        },
        [] { return nullptr; }, &books.feedback);
};

} // namespace

// The lookup buttons exist only after SetLookups. CD Look Up fills the name and QTH for K1ABC from
// the callbook. Qsl mgr db only reports, through the feedback sink, that the manager database is
// not open.
TEST(EditQsoButtons, CdLookUpFillsTheAddressAndQslMgrDbSaysTheWindowIsClosed) {
    OpenLogbook log;
    Lookups l;
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("K1ABC"), 331, 0, QStringLiteral("20"))));
    // Points the set's bookmark at the QSO just added, before the dialog is built from that set.
    ASSERT_TRUE(log.doc.QsoSet()->SetBookmark(log.doc.QsoSet()->GetLastModifiedBookmark()));
    CEditQsoDialog dialog(log.doc.QsoSet()->m, &log.doc);
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CdLookUpButton")), nullptr);
    dialog.SetLookups(l.lookups.get());
    dialog.show();
    // The buttons are looked up again after show; the earlier lookup ran before SetLookups and
    // found nothing.
    auto* cd = dialog.findChild<QPushButton*>(QStringLiteral("CdLookUpButton"));
    auto* mgr = dialog.findChild<QPushButton*>(QStringLiteral("QslMgrDbButton"));
    ASSERT_NE(cd, nullptr);
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(cd->text(), "CD Look Up");
    EXPECT_EQ(mgr->text(), "Qsl mgr db");
    QTest::mouseClick(cd, Qt::LeftButton);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text(), "JOHN Q PUBLIC JR");
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("QthEdit"))->text(), "HARTFORD, CT 06101-1234");
    // No manager database is opened here, so this click only adds the message that is checked
    // next.
    QTest::mouseClick(mgr, Qt::LeftButton);
    EXPECT_EQ(l.books.feedback.messages,
              QStringList{QStringLiteral(
                  "Open Qsl manager database first...\nClose edit window and press Shift+F7")});
    // OK writes what the buttons filled in.
    dialog.accept();
    EXPECT_EQ(log.Rows().front().Name, "JOHN Q PUBLIC JR");
}

// Tabbing out of the call field runs the callbook lookup and fills the form. F2 then opens the
// lookup window with the call already filled in.
TEST(EntryFormCallbook, LeavingTheCallFillsTheFormAndF2ShowsTheRecord) {
    OpenLogbook log;
    Lookups l;
    CDreloView view(&log.doc, log.settings.get(), &log.prompts);
    view.SetLookups(l.lookups);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* call = view.findChild<QLineEdit*>(QStringLiteral("CallEdit"));
    call->setFocus(Qt::TabFocusReason);
    // The call is typed in lower case; the lookup window later shows it as W5TXS.
    QTest::keyClicks(call, QStringLiteral("w5txs"));
    QTest::keyClick(call, Qt::Key_Tab);
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text(), "ANNA ROSE");
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("QthEdit"))->text(), "AUSTIN, TX 78701");
    EXPECT_EQ(view.Model().Fields().entity, 355);

    // Scans the menu commands by object name; if several match, the last one is kept.
    QAction* f2 = nullptr;
    for (QAction* a : view.MenuCommands())
        if (a->objectName() == QLatin1String("CallbookLookupAction"))
            f2 = a;
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->shortcut(), QKeySequence(Qt::Key_F2));
    QString licence;
    QString prefilled;
    // The handler runs while the modal lookup window is open inside trigger, so it copies what it
    // reads into locals that are checked after trigger returns. A failed ASSERT here leaves only
    // the lambda.
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CCallbookLookupDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        prefilled = dialog->findChild<QLineEdit*>(QStringLiteral("CallField"))->text();
        dialog->OnLookup();
        licence = dialog->FieldText(QStringLiteral("LicenceClassField"));
        // Reject closes the lookup window without sending anything back to the form.
        dialog->reject();
    });
    f2->trigger();
    EXPECT_EQ(prefilled, "W5TXS");
    EXPECT_EQ(licence, "Technician");
    // Nothing of the lookup window reaches the form.
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text(), "ANNA ROSE");
}
