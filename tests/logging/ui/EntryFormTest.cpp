#include "callsign/InformationLines.h"
#include "logging/LoggingFixture.h"
#include "logging/ui/CDreloView.h"
#include "logging/ui/CEditQsoDialog.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

constexpr int kGermany = 115;

class EntryForm : public ::testing::Test {
protected:
    explicit EntryForm(const QVariantMap& profile = {{"Settings/AskYesNo", 0}}) : log(profile) {}
    void SetUp() override { OpenForm(); }
    void OpenForm() {
        view = std::make_unique<CDreloView>(&log.doc, log.settings.get(), &log.prompts);
        view->Model().SetClock(&FixedLocalClock);
        view->resize(781, 439);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        Press(Qt::Key_F3, Qt::AltModifier); // the pickers now read the fixed clock
    }
    template <typename T = QWidget> T* Find(const char* name) {
        T* widget = view->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    QString Text(const char* name) { return Edit(name)->text(); }
    QString Label(const char* name) { return Find<QLabel>(name)->text(); }
    QTableView* List() { return Find<QTableView>("QsoList"); }
    QString Cell(int row, int column) { return List()->model()->index(row, column).data().toString(); }
    QAction* Action(const char* name) { return Find<QAction>(name); }

    // Keys go to whatever has the focus, as they do for the operator.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void TypeInto(const char* name, const QString& text) {
        QLineEdit* field = Edit(name);
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types a callsign and tabs out of its field.
    void TypeCall(const QString& call) {
        TypeInto("CallEdit", call);
        Press(Qt::Key_Tab);
    }
    QString FocusName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    OpenLogbook log;
    std::unique_ptr<CDreloView> view;
};

class ConfirmingEntryForm : public EntryForm {
protected:
    ConfirmingEntryForm() : EntryForm({}) {}
};

class CorrectedEntryForm : public EntryForm {
protected:
    CorrectedEntryForm()
        : EntryForm({{"Settings/Utc_Offset", -5},
                     {"Settings/Utc_Min_Offset", 30},
                     {"Default/DefFreq", "7.050.0"},
                     {"Default/DefBand", "40"},
                     {"Default/DefMode", 1},
                     {"Default/DefRst1", "57"},
                     {"Default/DefRst2", "55"},
                     {"Default/DefPwr", "400"}}) {}
};

} // namespace

TEST_F(EntryForm, ShowsEveryFieldWithItsLimitsAndTheListColumns) {
    const struct {
        const char* name;
        int maxLength;
    } fields[] = {{"SentEdit", 3},    {"RcvdEdit", 3},      {"FrequencyEdit", 8}, {"BandEdit", 3},
                  {"PowerEdit", 4},   {"CqZoneEdit", 2},    {"GridEdit", 6},      {"NameEdit", 30},
                  {"QthEdit", 30},    {"Address1Edit", 30}, {"Address2Edit", 30}, {"RemarksEdit", 30},
                  {"QslMgrEdit", 12}, {"IotaEdit", 6}};
    for (const auto& f : fields)
        EXPECT_EQ(Edit(f.name)->maxLength(), f.maxLength) << f.name;
    EXPECT_EQ(Find<QComboBox>("CountryList")->count(), 457);
    EXPECT_EQ(Find<QComboBox>("CountryList")->itemText(kGermany), QStringLiteral("Fed. Rep. of Germany"));
    EXPECT_EQ(Find<QComboBox>("ModeList")->count(), 9);
    EXPECT_EQ(Find<QComboBox>("QslSentList")->itemText(3), QStringLiteral("D"));
    EXPECT_EQ(Find<QComboBox>("QslRcvdList")->itemText(1), QStringLiteral("Y"));
    EXPECT_TRUE(Find<QCheckBox>("ListBeforeCheck")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("SearchByCountryCheck")->isChecked());

    // Each column shows its title and its usual longest text whole.
    const QStringList titles = {"Date", "Time", "Call", "Sent", "Rcvd", "Frequency", "Mode", "S", "R"};
    const QStringList longest = {"15-03-2023", "23:59",  "PA0XYZ/P", "599", "599",
                                 "144.300.0",  "PACTOR", "Y",        "N"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(List()->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        EXPECT_GT(List()->columnWidth(c), List()->fontMetrics().horizontalAdvance(longest[c])) << c;
        EXPECT_GT(List()->columnWidth(c),
                  List()->horizontalHeader()->fontMetrics().horizontalAdvance(titles[c]))
            << c;
    }
    EXPECT_TRUE(List()->showGrid());
    EXPECT_TRUE(List()->horizontalHeader()->sectionsMovable());
    EXPECT_EQ(Find<QGroupBox>("QsoListGroup")->title(),
              QStringLiteral("   Your latest qso's (shortkey Ctrl+F6)"));
    for (const char* blue : {"CountryLine", "DistanceLine", "WorkedCw", "WorkedSsb", "WorkedRtty"})
        EXPECT_EQ(Find<QLabel>(blue)->palette().color(QPalette::WindowText), QColor(0, 0, 238)) << blue;
    EXPECT_EQ(Label("WorkedHeader"), QStringLiteral("160\t80\t40\t30\t20\t17\t15\t12\t10\t 6\t 2"));
}

TEST_F(EntryForm, CommandsCarryTheirMenuTextsAndKeys) {
    const struct {
        const char* text;
        QKeySequence key;
    } expected[] = {{"&Add Qso\tF10", Qt::Key_F10},
                    {"&Clear Form\tF3", Qt::Key_F3},
                    {"S&et Rst to 599/59\tF9", Qt::Key_F9},
                    {"Actual Time\tCtrl+A", QKeySequence(Qt::CTRL | Qt::Key_A)},
                    {"&Lookup Qso's\tF6", Qt::Key_F6},
                    {"C&hange Qso\tF4", Qt::Key_F4},
                    {"&Delete Qso\tF8", Qt::Key_F8},
                    {"&Set Qsl Rcvd to Y\tF5", Qt::Key_F5},
                    {"Set Qsl Sent to L\tAlt+L", QKeySequence(Qt::ALT | Qt::Key_L)},
                    {"&Lookup Qso's marked \"L\"\tCtrl+L", QKeySequence(Qt::CTRL | Qt::Key_L)},
                    {"Lookup Qso's marked \"D\"\tCtrl+D", QKeySequence(Qt::CTRL | Qt::Key_D)},
                    {"Check if Qso B4\tCtrl+E", QKeySequence(Qt::CTRL | Qt::Key_E)},
                    {"&Callbook lookup\tF2", Qt::Key_F2},
                    {"Print Envelopes", QKeySequence()}};
    const QList<QAction*> commands = view->MenuCommands();
    ASSERT_EQ(commands.size(), int(std::size(expected)));
    for (int i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i]->text(), QString::fromLatin1(expected[i].text));
        EXPECT_EQ(commands[i]->shortcut(), expected[i].key) << expected[i].text;
    }
    EXPECT_TRUE(view->ActualTimeAction()->isCheckable());
    ASSERT_EQ(view->KeyCommands().size(), 2);
    EXPECT_EQ(view->KeyCommands()[0]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F3));
    EXPECT_EQ(view->KeyCommands()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
    // Nothing that needs a selection or a callsign is offered yet.
    EXPECT_FALSE(Action("AddQsoAction")->isEnabled());
    for (const char* name :
         {"ChangeQsoAction", "DeleteQsoAction", "QslRcvdAction", "QslSentLAction", "PrintEnvelopesAction"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
}

TEST_F(EntryForm, TypesAContactAndAddsItWithF10) {
    QsoRecord earlier = MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("40"), 0, 1, 45000.5);
    earlier.Name = QStringLiteral("Hans");
    earlier.Qth = QStringLiteral("Bonn");
    ASSERT_TRUE(log.Add(earlier));

    TypeInto("CallEdit", QStringLiteral("dl1abc"));
    EXPECT_EQ(Text("CallEdit"), QStringLiteral("DL1ABC"));
    EXPECT_EQ(Find<QComboBox>("CountryList")->currentIndex(), kGermany) << "resolved while typing";
    EXPECT_TRUE(Action("AddQsoAction")->isEnabled());
    EXPECT_EQ(Text("NameEdit"), QString());
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("SentEdit"));
    EXPECT_EQ(Text("CqZoneEdit"), QStringLiteral("14"));
    EXPECT_EQ(Text("NameEdit"), QStringLiteral("Hans")) << "copied from the earlier QSO";
    EXPECT_EQ(Text("QthEdit"), QStringLiteral("Bonn"));
    EXPECT_EQ(Label("CountryLine"), CountryLine(kGermany));
    EXPECT_EQ(Label("DistanceLine"), EntityDistanceLine(0.0f, 0.0f, kGermany));
    EXPECT_EQ(Label("WorkedCw"), QStringLiteral(" \t \tW\t \t \t \t \t \t \t \t "));
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("1"));
    EXPECT_EQ(Cell(0, kColDate), QStringLiteral("15-03-2023"));
    EXPECT_EQ(Cell(0, kColTime), QStringLiteral("12:00"));

    TypeInto("SentEdit", QStringLiteral("579"));
    Press(Qt::Key_Tab); // the received report is prefilled from the sent one
    EXPECT_EQ(Text("RcvdEdit"), QStringLiteral("579"));
    QTest::keyClicks(Edit("RcvdEdit"), QStringLiteral("559"));
    TypeInto("FrequencyEdit", QStringLiteral("7.012.5"));
    EXPECT_EQ(Text("BandEdit"), QStringLiteral("40"));
    TypeInto("GridEdit", QStringLiteral("jo30"));
    TypeInto("IotaEdit", QStringLiteral("EU123"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Text("IotaEdit"), QStringLiteral("EU-123"));

    QSignalSpy added(view.get(), &CDreloView::qsoAdded);
    Press(Qt::Key_F10);
    ASSERT_EQ(added.size(), 1);
    const std::vector<QsoRecord> rows = log.StoredRows();
    ASSERT_EQ(rows.size(), 2u);
    const QsoRecord& q = rows[1];
    EXPECT_NEAR(q.Date, DateOf(2024, 3, 10, 14, 37), 1e-7);
    EXPECT_EQ(q.Call, QStringLiteral("DL1ABC"));
    EXPECT_EQ(q.Name, QStringLiteral("Hans"));
    EXPECT_EQ(q.Sent, QStringLiteral("579"));
    EXPECT_EQ(q.Rcvd, QStringLiteral("559"));
    EXPECT_EQ(q.Freq, QStringLiteral("7.012.5"));
    EXPECT_EQ(q.Band, QStringLiteral("40"));
    EXPECT_EQ(q.Grid, QStringLiteral("JO30"));
    EXPECT_EQ(q.Iota, QStringLiteral("EU-123"));
    EXPECT_EQ(q.Cqzone, QStringLiteral("14"));
    EXPECT_EQ(q.Comboland, kGermany);
    EXPECT_EQ(q.Power, QStringLiteral("100"));
    log.ExpectStatsInStep();

    // Ready for the next QSO: per-QSO fields empty, the station's values kept.
    EXPECT_EQ(FocusName(), QStringLiteral("DateEdit"));
    EXPECT_EQ(Text("CallEdit"), QString());
    EXPECT_EQ(Text("NameEdit"), QString());
    EXPECT_EQ(Text("IotaEdit"), QString());
    EXPECT_EQ(Find<QComboBox>("CountryList")->currentIndex(), 0);
    EXPECT_EQ(Text("FrequencyEdit"), QStringLiteral("7.012.5"));
    EXPECT_EQ(Text("SentEdit"), QStringLiteral("579"));
    EXPECT_EQ(Find<QTimeEdit>("TimeEdit")->time(), QTime(14, 37));
    EXPECT_EQ(Cell(0, kColCall), QStringLiteral("DL1ABC"));
    EXPECT_EQ(Cell(0, kColFreq), QStringLiteral("7.012.5"));
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("2"));
    EXPECT_EQ(Label("WorkedCw"), QStringLiteral(" \t \tW\t \t \t \t \t \t \t \t "));
    EXPECT_FALSE(Action("AddQsoAction")->isEnabled());
}

TEST_F(EntryForm, EnterAddsFromAnyFieldButNeverAShortCall) {
    TypeInto("CallEdit", QStringLiteral("DL"));
    Press(Qt::Key_F10);
    Press(Qt::Key_Return);
    EXPECT_TRUE(log.StoredRows().empty()) << "nothing stored for a 2-character call";

    // Enter while still in the callsign field: the field's work is done first.
    TypeInto("CallEdit", QStringLiteral("ua3abc"));
    Press(Qt::Key_Return);
    ASSERT_EQ(log.StoredRows().size(), 1u);
    EXPECT_EQ(log.StoredRows()[0].Remarks, QStringLiteral("Moscow city"));
    EXPECT_EQ(log.StoredRows()[0].Cqzone, QStringLiteral("16"));

    TypeCall(QStringLiteral("PA3ABC"));
    TypeInto("NameEdit", QStringLiteral("Jan"));
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(log.StoredRows().size(), 2u);
    EXPECT_EQ(log.StoredRows()[1].Name, QStringLiteral("Jan"));
    Find<QComboBox>("ModeList")->setFocus();
    TypeCall(QStringLiteral("ON4XX"));
    Find<QComboBox>("ModeList")->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(log.StoredRows().size(), 3u);
    log.ExpectStatsInStep();
}

TEST_F(EntryForm, PastesAreCleanedAndCutToTheFieldWidths) {
    QApplication::clipboard()->setText(QStringLiteral(" dl1 abc\t"));
    Edit("CallEdit")->setFocus();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("CallEdit"), QStringLiteral("DL1ABC"));
    EXPECT_EQ(Find<QComboBox>("CountryList")->currentIndex(), kGermany);

    Edit("CallEdit")->clear();
    QApplication::clipboard()->setText(QStringLiteral("DL1ABCDEFGHIJ")); // 13 characters
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("CallEdit"), QStringLiteral("DL1ABCDEFGHI"));

    QApplication::clipboard()->setText(QString(31, QLatin1Char('n')));
    Edit("NameEdit")->setFocus();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("NameEdit").size(), 30);
    Press(Qt::Key_Return);
    ASSERT_EQ(log.StoredRows().size(), 1u);
    EXPECT_EQ(log.StoredRows()[0].Call, QStringLiteral("DL1ABCDEFGHI"));
    EXPECT_EQ(log.StoredRows()[0].Name, QString(30, QLatin1Char('n')));
}

TEST_F(EntryForm, LocatorsRussianCallsAndModes) {
    TypeInto("GridEdit", QStringLiteral("jo22a"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Text("GridEdit"), QStringLiteral("JO22"));
    EXPECT_EQ(Label("DistanceLine"), LocatorDistanceLine(0.0f, 0.0f, QStringLiteral("JO22")));

    TypeInto("RemarksEdit", QStringLiteral("nice"));
    TypeCall(QStringLiteral("UA9ABC"));
    EXPECT_EQ(Text("RemarksEdit"), QStringLiteral("Beljabinskaja Obl"));
    EXPECT_EQ(Text("CqZoneEdit"), QStringLiteral("17"));

    TypeInto("SentEdit", QStringLiteral("599"));
    TypeInto("RcvdEdit", QStringLiteral("579"));
    Find<QComboBox>("ModeList")->setFocus();
    Press(Qt::Key_Down); // CW to SSB
    EXPECT_EQ(Find<QComboBox>("ModeList")->currentText(), QStringLiteral("SSB"));
    EXPECT_EQ(Text("SentEdit"), QStringLiteral("59"));
    EXPECT_EQ(Text("RcvdEdit"), QStringLiteral("57"));
    Press(Qt::Key_F9);
    EXPECT_EQ(Text("RcvdEdit"), QStringLiteral("59"));

    // A country chosen by hand.
    auto* country = Find<QComboBox>("CountryList");
    country->setFocus();
    country->setCurrentIndex(223);
    EXPECT_EQ(Label("CountryLine"), CountryLine(223));
    EXPECT_EQ(Text("CqZoneEdit"), QStringLiteral("14"));
}

TEST_F(CorrectedEntryForm, PickersShowTheCorrectedClockAndTheRememberedValues) {
    EXPECT_EQ(Find<QDateEdit>("DateEdit")->date(), QDate(2024, 3, 10));
    EXPECT_EQ(Find<QTimeEdit>("TimeEdit")->time(), QTime(10, 7));
    EXPECT_EQ(Text("FrequencyEdit"), QStringLiteral("7.050.0"));
    EXPECT_EQ(Text("BandEdit"), QStringLiteral("40"));
    EXPECT_EQ(Find<QComboBox>("ModeList")->currentIndex(), 1);
    EXPECT_EQ(Text("RcvdEdit"), QStringLiteral("57"));
    EXPECT_EQ(Text("SentEdit"), QStringLiteral("55"));
    EXPECT_EQ(Text("PowerEdit"), QStringLiteral("400"));

    TypeInto("FrequencyEdit", QStringLiteral("21.010.0"));
    TypeInto("PowerEdit", QStringLiteral("5"));
    view.reset();
    EXPECT_EQ(log.ini->value("Default/DefFreq").toString(), QStringLiteral("21.010.0"));
    EXPECT_EQ(log.ini->value("Default/DefBand").toString(), QStringLiteral("15"));
    EXPECT_EQ(log.ini->value("Default/DefPwr").toString(), QStringLiteral("5"));
    EXPECT_EQ(log.ini->value("Default/DefMode").toInt(), 1);
}

TEST_F(EntryForm, ClearActualTimeAndTheClockKeys) {
    TypeCall(QStringLiteral("DL1ABC"));
    TypeInto("NameEdit", QStringLiteral("Hans"));
    Press(Qt::Key_F3);
    EXPECT_EQ(Text("CallEdit"), QString());
    EXPECT_EQ(Text("NameEdit"), QString());
    EXPECT_EQ(Label("CountryLine"), QString());
    EXPECT_EQ(Label("CountLabel"), QString());
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_EQ(FocusName(), QStringLiteral("DateEdit"));

    // Ctrl+A is the clock's key even inside a text field.
    QSignalSpy state(view.get(), &CDreloView::actualTimeChanged);
    Edit("NameEdit")->setFocus();
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(view->ActualTime());
    EXPECT_TRUE(view->ActualTimeAction()->isChecked());
    ASSERT_EQ(state.size(), 1);
    EXPECT_TRUE(state[0][0].toBool());
    Press(Qt::Key_F3);
    EXPECT_EQ(FocusName(), QStringLiteral("CallEdit")) << "with Actual Time on";
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(view->ActualTime());
    EXPECT_FALSE(state.last()[0].toBool());

    Find<QTimeEdit>("TimeEdit")->setTime(QTime(1, 2));
    Press(Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(Find<QTimeEdit>("TimeEdit")->time(), QTime(14, 37));
}

TEST_F(EntryForm, ListingKeys) {
    for (int i = 0; i < 33; ++i)
        ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL%1X").arg(i), kGermany, 0, QStringLiteral("20"), 0,
                                    i % 10 == 0 ? 0 : 2, 45000 + i)));
    Edit("CallEdit")->setFocus();
    Press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(List()->model()->rowCount(), 30);
    EXPECT_EQ(Cell(0, kColCall), QStringLiteral("DL32X"));
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("30"));
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("4"));
    EXPECT_EQ(Cell(0, kColQslSent), QStringLiteral("L"));
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("0"));
    TypeInto("CallEdit", QStringLiteral("DL2"));
    Press(Qt::Key_F6);
    EXPECT_EQ(Label("CountLabel"), QStringLiteral("11")); // DL2X and DL20X to DL29X
    EXPECT_EQ(Find<QGroupBox>("QsoListGroup")->title(), QStringLiteral("List calls work&ed before"));
    EXPECT_EQ(Label("CountryLine"), CountryLine(kGermany));
}

TEST_F(ConfirmingEntryForm, RowKeysActOnTheSelectedQso) {
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"), 0, 1)));
    TypeCall(QStringLiteral("DL1ABC"));
    ASSERT_EQ(List()->model()->rowCount(), 1);

    // No selection: the keys do nothing, the double-click says so.
    Press(Qt::Key_F8);
    EXPECT_TRUE(log.prompts.questions.isEmpty());
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(10, List()->viewport()->height() - 5));
    EXPECT_EQ(log.prompts.warnings, QStringList({"No qso selected !  "}));

    List()->setFocus();
    List()->selectRow(0);
    EXPECT_TRUE(Action("DeleteQsoAction")->isEnabled());
    Press(Qt::Key_F5);
    EXPECT_EQ(log.StoredRows()[0].Qslrcvd, 1);
    EXPECT_EQ(log.StoredRows()[0].Qslsent, 0);
    EXPECT_EQ(Cell(0, kColQslRcvd), QStringLiteral("Y"));
    EXPECT_EQ(Label("WorkedCw"), QStringLiteral(" \t \t \t \tC\t \t \t \t \t \t "));
    log.ExpectStatsInStep();

    ASSERT_TRUE(log.doc.QsoSet()->SetBookmark(log.doc.QsoSet()->GetBookmark()));
    ASSERT_TRUE(log.doc.SetQslSent(2));
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(log.StoredRows()[0].Qslsent, 0);
    EXPECT_EQ(Cell(0, kColQslSent), QStringLiteral("L"));

    log.prompts.SetAnswer(false);
    Press(Qt::Key_F8);
    EXPECT_EQ(log.StoredRows().size(), 1u);
    log.prompts.SetAnswer(true);
    Press(Qt::Key_F8);
    EXPECT_TRUE(log.StoredRows().empty());
    EXPECT_EQ(log.prompts.questions,
              QStringList({"Are you sure?|Delete qso ?", "Are you sure?|Delete qso ?"}));
    // The last QSO is gone: the form is in the cleared state.
    EXPECT_EQ(Text("CallEdit"), QString());
    EXPECT_EQ(Label("CountLabel"), QString());
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_FALSE(Action("DeleteQsoAction")->isEnabled());
    EXPECT_EQ(FocusName(), QStringLiteral("DateEdit"));
    log.ExpectStatsInStep();
}

TEST_F(EntryForm, ChangeOpensTheEditDialogAndRewritesTheRow) {
    QsoRecord stored = MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"), 1, 2, 45000.25);
    stored.Name = QStringLiteral("Hans");
    stored.Freq = QStringLiteral("14.012.0");
    ASSERT_TRUE(log.Add(stored));
    TypeCall(QStringLiteral("DL1ABC"));
    List()->setFocus();
    List()->selectRow(0);

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CEditQsoDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Qso"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
        auto* freq = dialog->findChild<QLineEdit*>(QStringLiteral("FrequencyEdit"));
        EXPECT_EQ(name->text(), QStringLiteral("Hans"));
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("CountryList"))->currentIndex(), kGermany);
        freq->selectAll();
        QTest::keyClicks(freq, QStringLiteral("21.020.0"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("BandEdit"))->text(), QStringLiteral("15"));
        auto* call = dialog->findChild<QLineEdit*>(QStringLiteral("CallEdit"));
        call->selectAll();
        QTest::keyClicks(call, QStringLiteral("pa3abc"));
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("CountryList"))->currentIndex(), 223);
        dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    Press(Qt::Key_F4);
    ASSERT_TRUE(seen);
    ASSERT_EQ(log.StoredRows().size(), 1u);
    EXPECT_EQ(log.StoredRows()[0].Call, QStringLiteral("PA3ABC"));
    EXPECT_EQ(log.StoredRows()[0].Band, QStringLiteral("15"));
    EXPECT_EQ(log.StoredRows()[0].Name, QStringLiteral("Hans"));
    EXPECT_EQ(log.StoredRows()[0].Date, 45000.25);
    EXPECT_EQ(Cell(0, kColCall), QStringLiteral("PA3ABC"));
    EXPECT_EQ(Cell(0, kColFreq), QStringLiteral("21.020.0"));
    EXPECT_EQ(Label("CountryLine"), CountryLine(223));
    EXPECT_EQ(Label("WorkedCw"), QStringLiteral(" \t \t \t \t \t \tC\t \t \t \t "));
    log.ExpectStatsInStep();

    // A double-click on the selected row opens it too; Cancel writes nothing.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CEditQsoDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Changed"));
        dialog->reject();
    });
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {},
                       List()->visualRect(List()->model()->index(0, 2)).center());
    EXPECT_EQ(log.StoredRows()[0].Name, QStringLiteral("Hans"));
}

TEST_F(EntryForm, TabOrderFollowsTheVisualOrder) {
    const QStringList expected = {"DateEdit",        "TimeEdit",
                                  "CallEdit",        "SentEdit",
                                  "RcvdEdit",        "FrequencyEdit",
                                  "BandEdit",        "ModeList",
                                  "PowerEdit",       "CqZoneEdit",
                                  "GridEdit",        "QslSentList",
                                  "QslRcvdList",     "NameEdit",
                                  "QthEdit",         "Address1Edit",
                                  "Address2Edit",    "RemarksEdit",
                                  "CountryList",     "QslMgrEdit",
                                  "IotaEdit",        "SearchByCountryCheck",
                                  "ListBeforeCheck", "QsoList"};
    QStringList chain;
    QWidget* w = Find("DateEdit");
    for (int guard = 0; guard < 200 && chain.size() < expected.size(); ++guard) {
        if (expected.contains(w->objectName()) && (w->focusPolicy() & Qt::TabFocus))
            chain << w->objectName();
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
}
