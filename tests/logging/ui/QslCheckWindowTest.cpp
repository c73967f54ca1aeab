/*
 * Drives the QSL check window (CQsoAndQsl) by keyboard and mouse over three QSOs that all use the
 * entity kGermany. The fixture adds the QSOs, then shows and activates the window, then calls
 * Open, which reads the records and reports its progress to SeenProgress. The tests search for
 * part of a call and mark cards with Space, the Received button or Alt+L. They check the message
 * line, the country line and the worked grid, clear the window with F3, and edit a QSO with F4
 * through the Edit QSO dialog, which OnNextModal answers.
 */
#include "common/ProgressReporter.h"
#include "common/ui/CMultiColumnSortListView.h"
#include "logging/LoggingFixture.h"
#include "logging/ui/CQsoAndQsl.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kGermany = 115;

// What the window shows of its progress.
struct SeenProgress : ProgressReporter {
    // Counts the bars that are created. The opening test expects exactly one bar to be created and
    // one destroyed.
    void CreateStatusProgress(int) override { ++created; }
    // Keeps only the latest position. It starts at -1, so reading 100 shows that the bar was
    // driven and ended at 100.
    void SetProgress(int position) override { last = position; }
    void DestroyStatusProgress() override { ++destroyed; }
    // Records each status text in order and hands an empty QString back to the caller.
    QString SetStatusText(const QString& text) override {
        texts << text;
        return {};
    }
    int created = 0, destroyed = 0, last = -1;
    QStringList texts;
};

class QslCheckWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // All three QSOs share the same entity, band and mode arguments. The first received card
        // is then new for that entity, band and mode, and the second one is not.
        for (const char* call : {"PA3ABC", "DL1XYZ", "DL2ABC"})
            ASSERT_TRUE(log.Add(MakeQso(QLatin1String(call), kGermany, 0, QStringLiteral("20"), 0, 1)));
        // The window keeps the progress reporter. Members are destroyed in reverse order, so
        // window goes before progress and log.
        window = std::make_unique<CQsoAndQsl>(&log.doc, &progress);
        window->resize(534, 437);
        window->show();
        window->activateWindow();
        // The window must be active before key clicks, because Press sends them to the focused
        // widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Open is called after the window is shown. The progress counters checked in the opening
        // test come from this call.
        window->Open();
    }
    // Looks a child up by object name. If it is missing, this records a failure tagged with the
    // name and returns nullptr.
    template <typename T = QWidget> T* Find(const char* name) {
        T* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Label(const char* name) { return Find<QLabel>(name)->text(); }
    CMultiColumnSortListView* List() { return Find<CMultiColumnSortListView>("QslCheckList"); }
    QString Cell(int row, int column) { return List()->model()->index(row, column).data().toString(); }
    // Sends the key to whatever has focus, as a user's keypress would, and falls back to the
    // window when nothing has focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        Qt::Key(key), modifiers);
    }
    // selectAll makes the typed text replace the previous search, and Return then runs the search.
    void LookUp(const char* text) {
        QLineEdit* call = Find<QLineEdit>("CallEdit");
        call->setFocus();
        call->selectAll();
        QTest::keyClicks(call, QLatin1String(text));
        Press(Qt::Key_Return);
    }

    OpenLogbook log;
    SeenProgress progress;
    std::unique_ptr<CQsoAndQsl> window;
};

} // namespace

TEST_F(QslCheckWindow, OpensWithTheProgressBarAndItsLayout) {
    EXPECT_FALSE(Find<QAction>("ChangeQsoAction")->isEnabled());
    EXPECT_EQ(progress.created, 1);
    EXPECT_EQ(progress.destroyed, 1);
    EXPECT_EQ(progress.last, 100);
    // The first status text is set while reading. The empty one clears the status line once the
    // bar is gone.
    EXPECT_EQ(progress.texts, (QStringList{"Reading all records", ""}));
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("0"));
    QStringList titles;
    for (int c = 0; c < List()->model()->columnCount(); ++c)
        titles << List()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Date", "Time", "Call", "Frequency", "Mode", "Sent", "Rcvd", "S", "R"}));
    // The widths 63, 45, 92, 70, 56, 40, 40, 20, 20 grow alike until a date fits.
    const int widths[] = {63, 45, 92, 70, 56, 40, 40, 20, 20};
    // All columns must grow by the factor found for column 0. For example, if column 0 is 94 px,
    // the scale is about 1.49, so Call (base 92) must be within 1 px of 137.
    const double scale = List()->columnWidth(0) / 63.0;
    EXPECT_GE(scale, 1.0);
    EXPECT_GE(List()->columnWidth(0), List()->fontMetrics().horizontalAdvance(QStringLiteral("15-03-2023")));
    for (int c = 0; c < 9; ++c)
        EXPECT_NEAR(List()->columnWidth(c), widths[c] * scale, 1.0) << c;
    EXPECT_EQ(Find<QPushButton>("LookupButton")->isDefault(), true);
}

TEST_F(QslCheckWindow, AReceivedCardSessionByKeyboard) {
    // ABC matches PA3ABC and DL2ABC but not DL1XYZ, and the hits keep the order in which they were
    // added.
    LookUp("ABC");
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("2"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("PA3ABC"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("DL2ABC"));
    EXPECT_EQ(QApplication::focusWidget(), List()); // the focus went to the list, on the first QSO
    EXPECT_EQ(List()->SelectedRow(), 0);
    EXPECT_TRUE(Find<QAction>("ChangeQsoAction")->isEnabled());

    Press(Qt::Key_Down); // the second QSO
    ASSERT_EQ(List()->SelectedRow(), 1);
    // Space marks the R column with Y on the selected row. Since this is the first card for that
    // entity, band and mode, the message line announces it.
    Press(Qt::Key_Space);
    EXPECT_EQ(Cell(1, 8), QStringLiteral("Y"));
    EXPECT_EQ(Label("MessageLine"),
              QStringLiteral("Received the first pentaro for this entity on 20 m band and CW mode"));
    EXPECT_TRUE(Label("CountryLine").startsWith(QStringLiteral(" Fed. Rep. of Germany")));
    EXPECT_EQ(Find<QLabel>("WorkedCw")->text().at(8), QLatin1Char('C'));

    // The second card of the same country, band and mode says nothing; the button does as Space.
    Press(Qt::Key_Up);
    Find<QPushButton>("ReceivedButton")->click();
    EXPECT_EQ(Cell(0, 8), QStringLiteral("Y"));
    EXPECT_EQ(Label("MessageLine"), QString());

    // Alt+L marks the S column of the selected row with L.
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(Cell(0, 7), QStringLiteral("L"));
    log.ExpectStatsInStep();

    // F3 empties the list and both lines. The worked grid drops back to eleven spaces separated by
    // ten tabs.
    Press(Qt::Key_F3);
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("0"));
    EXPECT_EQ(Label("CountryLine"), QString());
    EXPECT_EQ(Find<QLabel>("WorkedCw")->text(), QStringLiteral(" \t \t \t \t \t \t \t \t \t \t "));
}

// F4 opens the Edit QSO dialog on the selected row. The new call shows up both in the list cell
// and in the stored record.
TEST_F(QslCheckWindow, ChangeQsoEditsTheSelectedRow) {
    LookUp("DL1XYZ");
    ASSERT_EQ(List()->SelectedRow(), 0);
    ASSERT_TRUE(Find<QAction>("ChangeQsoAction")->isEnabled());
    OnNextModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("EditQsoDialog"));
        QLineEdit* call = dialog->findChild<QLineEdit*>(QStringLiteral("CallEdit"));
        call->selectAll();
        QTest::keyClicks(call, QStringLiteral("DL1XYW"));
        qobject_cast<QDialog*>(dialog)->accept();
    });
    Press(Qt::Key_F4);
    EXPECT_EQ(Cell(0, 2), QStringLiteral("DL1XYW"));
    // DL1XYZ was added second, so its stored row is at index 1.
    EXPECT_EQ(log.Rows()[1].Call, QStringLiteral("DL1XYW"));
}
