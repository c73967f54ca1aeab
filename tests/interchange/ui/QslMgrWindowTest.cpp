/*
 * Drives the QSL manager window and its import dialog through real key and mouse events on widgets
 * found by object name. The fixture opens a manager database in a new temporary folder and shows a
 * view on it. RecordingFeedback collects messages and questions, and a preset answer stands in for
 * the user. The tests check both what the form shows and what the document then finds by call.
 */
#include "common/UserFeedback.h"
#include "interchange/ui/CImportQslMgrDialog.h"
#include "interchange/ui/CQslMgrDocument.h"
#include "interchange/ui/CQslMgrView.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class QslMgrWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.Open(dir.filePath(QStringLiteral("QslMgr.mdb"))));
        view = std::make_unique<CQslMgrView>(&document, &feedback);
        view->show();
    }
    QLineEdit* Field(const char* name) { return view->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) { return view->findChild<QPushButton*>(QLatin1String(name)); }
    // keyClicks adds to the text already there, so the field is cleared first to type a whole new
    // call.
    void TypeCall(const QString& call) {
        Field("CallsignField")->clear();
        QTest::keyClicks(Field("CallsignField"), call);
    }

    // The members are destroyed in reverse order. The view goes first, while the document and
    // feedback it points at still exist, and the folder holding the database file goes last.
    QTemporaryDir dir;
    RecordingFeedback feedback;
    CQslMgrDocument document{&feedback};
    std::unique_ptr<CQslMgrView> view;
};

} // namespace

TEST_F(QslMgrWindow, AddThenTypingTheCallShowsItForChangeAndDelete) {
    EXPECT_EQ(view->windowTitle(), "Qsl Manager Database");
    EXPECT_EQ(Button("AddButton")->text(), "Add");
    EXPECT_FALSE(Button("DeleteButton")->isEnabled());

    TypeCall(QStringLiteral("5x1abc"));
    // The call field shows the call in upper case.
    EXPECT_EQ(Field("CallsignField")->text(), "5X1ABC");
    QTest::keyClicks(Field("QslmgrField"), QStringLiteral("g3mgr"));
    // The padding spaces are typed, but the stored name at 370 has none, so the name is trimmed
    // before it is stored.
    QTest::keyClicks(Field("NameField"), QStringLiteral("  Amos  "));
    QTest::keyClicks(Field("QthField"), QStringLiteral("Kampala"));
    QTest::mouseClick(Button("AddButton"), Qt::LeftButton);
    // Stored; the form is empty again and back in the "Add" state.
    EXPECT_EQ(Field("CallsignField")->text(), "");
    EXPECT_EQ(Field("NameField")->text(), "");
    QslManagerEntry entry;
    ASSERT_TRUE(document.LookupQslManager(QStringLiteral("5X1ABC"), &entry));
    EXPECT_EQ(entry.qslMgr, "G3MGR");
    EXPECT_EQ(entry.name, "Amos");

    // Typing a call that is stored loads its fields and turns the form into the change state.
    TypeCall(QStringLiteral("5X1ABC"));
    EXPECT_EQ(Button("AddButton")->text(), "Change");
    EXPECT_TRUE(Button("DeleteButton")->isEnabled());
    EXPECT_EQ(Field("QslmgrField")->text(), "G3MGR");
    EXPECT_EQ(Field("QthField")->text(), "Kampala");
    Field("QthField")->setText(QStringLiteral("Entebbe"));
    QTest::mouseClick(Button("AddButton"), Qt::LeftButton);
    ASSERT_TRUE(document.LookupQslManager(QStringLiteral("5X1ABC"), &entry));
    EXPECT_EQ(entry.qth, "Entebbe");
    // The change was made to the existing entry, so there is still one record.
    EXPECT_EQ(document.Doc().Set()->GetRecordCount(), 1);

    // A call that is not there empties the fields.
    TypeCall(QStringLiteral("5X1ABC"));
    // The stored call is loaded first, so this shows that a call that is not stored also clears
    // fields that were filled.
    TypeCall(QStringLiteral("5X1ABD"));
    EXPECT_EQ(Button("AddButton")->text(), "Add");
    EXPECT_EQ(Field("QthField")->text(), "");
    EXPECT_FALSE(Button("DeleteButton")->isEnabled());

    // Delete asks first; Cancel keeps the entry, OK removes it.
    TypeCall(QStringLiteral("5X1ABC"));
    // A false answer stands for the user declining the delete question.
    feedback.SetAnswer(false);
    QTest::mouseClick(Button("DeleteButton"), Qt::LeftButton);
    EXPECT_EQ(feedback.questions, QStringList{QStringLiteral("Delete this record..?")});
    EXPECT_TRUE(document.LookupQslManager(QStringLiteral("5X1ABC"), &entry));
    feedback.SetAnswer(true);
    QTest::mouseClick(Button("DeleteButton"), Qt::LeftButton);
    EXPECT_FALSE(document.LookupQslManager(QStringLiteral("5X1ABC"), &entry));
    EXPECT_EQ(Button("AddButton")->text(), "Add");
    EXPECT_EQ(Field("CallsignField")->text(), "");
}

TEST_F(QslMgrWindow, AnEmptyCallsignIsRefused) {
    QTest::keyClicks(Field("NameField"), QStringLiteral("Nobody"));
    QTest::mouseClick(Button("AddButton"), Qt::LeftButton);
    // Nothing is stored, and the typed name stays in its field.
    EXPECT_EQ(feedback.messages, QStringList{QStringLiteral("Callsign field cannot be empty")});
    EXPECT_EQ(document.Doc().Set()->GetRecordCount(), 0);
    EXPECT_EQ(Field("NameField")->text(), "Nobody");
}

TEST_F(QslMgrWindow, ImportDialogRunsOnTheFirstPressAndClosesOnTheSecond) {
    QFile csv(dir.filePath(QStringLiteral("managers.txt")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("5X1ABC;G3MGR;;;;\nT32XX;W7MGR;Bob;;Honolulu;\n");
    csv.close();
    // The Separated kind reads fields split by the character in SeparatorField. The file uses ';',
    // so the default ',' is changed before the import.
    CImportQslMgrDialog dialog(&document.Doc(), csv.fileName(), QslMgrFileType::Separated);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Import Qslmgr");
    auto* separator = dialog.findChild<QLineEdit*>(QStringLiteral("SeparatorField"));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->text(), ",");
    separator->setText(QStringLiteral(";"));
    auto* import = dialog.findChild<QPushButton*>(QStringLiteral("ImportButton"));
    QTest::mouseClick(import, Qt::LeftButton);
    // After the first press, the Import button becomes "Ready" and Cancel is hidden, but the
    // dialog stays open. Only the second press, at 431, accepts it.
    EXPECT_EQ(import->text(), "Ready");
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->isVisible());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("RecordNoLabel"))->text(), "2");
    // The labels show the last record read, second of two.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("CallToImportLabel"))->text(), "T32XX");
    EXPECT_EQ(dialog.Result().records, 2);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The KELDO kind asks for no separator.
    CImportQslMgrDialog keldo(&document.Doc(), csv.fileName(), QslMgrFileType::Keldo);
    EXPECT_EQ(keldo.findChild<QLineEdit*>(QStringLiteral("SeparatorField")), nullptr);
}
