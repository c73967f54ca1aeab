#include "common/AppDirectory.h"
#include "common/ui/CMultiColumnSortListView.h"
#include "logging/ContestFile.h"
#include "logging/LoggingFixture.h"
#include "logging/ui/CContestView.h"
#include "logging/ui/CDreloView.h"
#include "logging/ui/ContestNumberBox.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimeEdit>

namespace {

// An entry form and a contest window on one logbook, the contest file in the test's folder.
class ContestWindow : public ::testing::Test {
protected:
    ContestWindow() : log({{"Settings/AskYesNo", 0}}) {}
    void SetUp() override {
        savedAppDirectory = AppDirectory();
        SetAppDirectory(log.dir.path());
        form = std::make_unique<CDreloView>(&log.doc, log.settings.get(), &log.prompts);
        form->Model().SetClock(&FixedLocalClock);
        contest = std::make_unique<CContestView>(&log.doc, &feedback, &prompts);
        contest->resize(400, 500);
        contest->show();
    }
    void TearDown() override { SetAppDirectory(savedAppDirectory); }

    // Types a QSO into the entry form and adds it with F10.
    void AddInForm(const char* call, const char* band, int mode) {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        SetFormCall(call, band, mode);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    }
    void SetFormCall(const char* call, const char* band, int mode) {
        form->findChild<QComboBox*>(QStringLiteral("ModeList"))->setCurrentIndex(mode);
        QLineEdit* bandEdit = form->findChild<QLineEdit*>(QStringLiteral("BandEdit"));
        bandEdit->setText(QLatin1String(band));
        QLineEdit* callEdit = form->findChild<QLineEdit*>(QStringLiteral("CallEdit"));
        callEdit->setFocus();
        callEdit->selectAll();
        QTest::keyClicks(callEdit, QLatin1String(call));
    }
    void InContest(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        contest->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(contest.get()));
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key(key), modifiers);
    }
    void Trigger(const char* action) { contest->findChild<QAction*>(QLatin1String(action))->trigger(); }
    CMultiColumnSortListView* List() {
        return contest->findChild<CMultiColumnSortListView*>(QStringLiteral("ContestList"));
    }
    ContestNumberBox* Box(const char* name) {
        return contest->findChild<ContestNumberBox*>(QLatin1String(name));
    }
    QStringList Calls() {
        QStringList calls;
        for (int r = 0; r < List()->model()->rowCount(); ++r)
            calls << List()->model()->index(r, kContestCall).data().toString();
        return calls;
    }

    OpenLogbook log;
    QString savedAppDirectory;
    RecordingFeedback feedback;
    RecordingPrompts prompts;
    std::unique_ptr<CDreloView> form;
    std::unique_ptr<CContestView> contest;
};

} // namespace

TEST_F(ContestWindow, AContestWithDuplicates) {
    EXPECT_EQ(Box("NextNumberBox")->Text(), QStringLiteral("001"));
    EXPECT_EQ(Box("NextNumberBox")->Colour(), QColor(0, 128, 0));
    EXPECT_EQ(Box("StatusBox")->Text(), QString());

    AddInForm("DL1ABC", "20", 0);
    AddInForm("PA3XYZ", "20", 0);
    EXPECT_EQ(Calls(), (QStringList{"PA3XYZ", "DL1ABC"}));
    EXPECT_EQ(List()->model()->index(0, kContestMode).data().toString(), QStringLiteral("CW"));
    EXPECT_EQ(Box("NextNumberBox")->Text(), QStringLiteral("003"));
    EXPECT_GE(List()->columnWidth(kContestDate),
              List()->fontMetrics().horizontalAdvance(QStringLiteral("15-03-2023"))); // a date fits

    // The same call again on the same band and mode: leaving the call field says so...
    SetFormCall("DL1ABC", "20", 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Box("StatusBox")->Text(), QStringLiteral("Worked B4"));
    EXPECT_EQ(Box("StatusBox")->Colour(), QColor(0, 0, 255));
    // ...another mode is a new QSO, checked with Ctrl+E in the form...
    form->findChild<QComboBox*>(QStringLiteral("ModeList"))->setCurrentIndex(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Box("StatusBox")->Text(), QStringLiteral("New qso"));
    EXPECT_EQ(Box("StatusBox")->Colour(), QColor(0, 128, 0));
    // ...and Ctrl+E in the contest window asks the form.
    form->findChild<QComboBox*>(QStringLiteral("ModeList"))->setCurrentIndex(0);
    InContest(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Box("StatusBox")->Text(), QStringLiteral("Worked B4"));
}

TEST_F(ContestWindow, SaveLoadDeleteAndEdit) {
    AddInForm("DL1ABC", "20", 0);
    AddInForm("PA3XYZ", "40", 1);
    AddInForm("G4AAA", "80", 2);
    Trigger("SaveListAction");
    EXPECT_EQ(QFile(ContestFile::DefaultPath()).size(), 3 * 41);

    // F8 asks first; Cancel keeps the row, OK removes it; the logbook keeps its QSOs.
    List()->selectRow(1);
    prompts.SetAnswer(false);
    InContest(Qt::Key_F8);
    EXPECT_EQ(Calls().size(), 3);
    prompts.SetAnswer(true);
    InContest(Qt::Key_F8);
    EXPECT_EQ(Calls(), (QStringList{"G4AAA", "DL1ABC"}));
    EXPECT_EQ(prompts.questions.last(), QStringLiteral("Are you sure?|Delete qso from list?"));
    EXPECT_EQ(log.doc.QsoSet()->GetRecordCount(), 3);
    EXPECT_EQ(Box("NextNumberBox")->Text(), QStringLiteral("003"));

    Trigger("LoadListAction");
    EXPECT_EQ(Calls(), (QStringList{"G4AAA", "PA3XYZ", "DL1ABC"}));
    EXPECT_EQ(Box("NextNumberBox")->Text(), QStringLiteral("004"));

    // F4 edits the row's texts only.
    List()->selectRow(2);
    const QString date = List()->model()->index(2, kContestDate).data().toString();
    OnNextModal([date](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("ContestQsoDialog"));
        EXPECT_EQ(dialog->findChild<QDateEdit*>(QStringLiteral("DateEdit"))
                      ->date()
                      .toString(QStringLiteral("dd-MM-yyyy")),
                  date);
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("ModeList"))->currentText(),
                  QStringLiteral("CW"));
        dialog->findChild<QLineEdit*>(QStringLiteral("CallEdit"))->setText(QStringLiteral("DL1ABD"));
        dialog->findChild<QComboBox*>(QStringLiteral("ModeList"))->setCurrentIndex(2);
        qobject_cast<QDialog*>(dialog)->accept();
    });
    InContest(Qt::Key_F4);
    EXPECT_EQ(List()->model()->index(2, kContestCall).data().toString(), QStringLiteral("DL1ABD"));
    EXPECT_EQ(List()->model()->index(2, kContestMode).data().toString(), QStringLiteral("RTTY"));
    EXPECT_EQ(log.Rows().front().Call, QStringLiteral("DL1ABC"));
}

TEST_F(ContestWindow, FilesThatCannotBeReadOrWritten) {
    AddInForm("DL1ABC", "20", 0);
    // No file yet: the list stays as it is.
    Trigger("LoadListAction");
    EXPECT_EQ(feedback.messages, QStringList{"Could not open binary file..."});
    EXPECT_EQ(Calls(), QStringList{"DL1ABC"});
    // A damaged file of 43 bytes: its whole record, and a word about the rest.
    QFile file(ContestFile::DefaultPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ContestFile::Encode({{"01-01-2024", "00:00", "K1AA", "10", "FM"}}) + QByteArray(2, 'x'));
    file.close();
    Trigger("LoadListAction");
    EXPECT_EQ(Calls(), QStringList{"K1AA"});
    ASSERT_EQ(feedback.messages.size(), 2);
    EXPECT_TRUE(feedback.messages[1].contains(QStringLiteral("2 bytes")));
    // A folder where the file should be cannot be replaced.
    QFile::remove(ContestFile::DefaultPath());
    ASSERT_TRUE(QDir(log.dir.path()).mkdir(QStringLiteral("contest.bin")));
    Trigger("SaveListAction");
    EXPECT_EQ(feedback.messages.last(), QStringLiteral("Could not make binary file..."));
}

TEST_F(ContestWindow, LoadListOutOfTheDatabase) {
    for (int minute : {0, 10, 20})
        ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("K%1AA").arg(minute), 291, 0, QStringLiteral("20"), 0, 1,
                                    DateOf(2024, 3, 10, 12, minute))));
    OnNextModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("ContestStartDialog"));
        dialog->findChild<QDateEdit*>(QStringLiteral("DateEdit"))->setDate(QDate(2024, 3, 10));
        dialog->findChild<QTimeEdit*>(QStringLiteral("TimeEdit"))->setTime(QTime(12, 5, 0));
        qobject_cast<QDialog*>(dialog)->accept();
    });
    Trigger("LoadFromDatabaseAction");
    EXPECT_EQ(Calls(), (QStringList{"K20AA", "K10AA"}));
    EXPECT_EQ(Box("NextNumberBox")->Text(), QStringLiteral("003"));
}
