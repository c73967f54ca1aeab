/*
 * Tests the setup sheet, the tabbed page that edits the frame's settings and stores them in
 * QSettings. The sheet is built on the frame's own settings object, and its controls are found by
 * object name and changed as a user would change them. Apply checks every page's values; only when
 * all pass does it store them and emit SettingsApplied. OK applies before closing, and Cancel
 * drops edits that were not applied. A value outside its limits shows a range message and moves
 * the sheet to that value's page. The own locator and the latitude and longitude fields update one
 * another. Pseudo terminals stand behind the serial ports so the transceiver's port can really be
 * opened.
 */
#include "GuiTestSupport.h"
#include "support/PseudoTerminal.h"

#include "callsign/Locator.h"
#include "settings/ui/CEtchedLabel.h"
#include "settings/ui/CSetupPage.h"
#include "settings/ui/RangeSpinBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

using SetupSheetTest = GuiTest;

// A missing control is recorded as a failure that names it, but the pointer is still returned,
// possibly null.
template <typename T> T* Control(QWidget* sheet, const char* name) {
    T* control = sheet->findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Collects the combo's item texts in index order so whole lists can be compared at once.
QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

TEST_F(SetupSheetTest, SevenPagesShowTheLoadedSettings) {
    PseudoTerminal trxDevice; // the frame opens the transceiver's port
    {
        QSettings settings;
        settings.setValue("Settings/Callname", "PA3XYZ");
        settings.setValue("Settings/LinesPerPage", 60);
        // Dxcc is a bit mask: 3 sets bits 0 and 1. That is why Dxcc0 and Dxcc1 are checked below
        // and Dxcc2 is not.
        settings.setValue("Settings/Dxcc", 3);
        settings.setValue("Settings/CommPort2", 2);
        settings.setValue("Settings/CommDevice2", trxDevice.DevicePath());
        settings.setValue("BandEdge/20Ssb", 14150);
        settings.setValue("NAW_gegevens/Naam", "J. Jansen");
        settings.setValue("Label_gegevens/aantalQsoPerLabel", 2);
        settings.setValue("Label_gegevens/LabelLofD", 1);
    }
    CMainFrame frame;
    CSetupPage sheet(frame.Settings(), &frame);
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Setup"));
    QStringList titles;
    // Each tab is made current in turn so its screenshot shows that page. Tab 0 is made current
    // again before the control checks.
    for (int i = 0; i < sheet.Tabs()->count(); ++i) {
        titles << sheet.Tabs()->tabText(i);
        sheet.Tabs()->setCurrentIndex(i);
        SaveShot(&sheet, QStringLiteral("setup-page%1").arg(i + 1));
    }
    sheet.Tabs()->setCurrentIndex(0);
    // There are seven tabs, and the band edge page appears twice under the same title. The limits
    // test finds 2H on the second of them, at index 4.
    EXPECT_EQ(titles, (QStringList{"Main settings", "Serial port", "Filter", "Band edge", "Band edge",
                                   "Envelopes", "Labels and Qsl cards"}));

    EXPECT_EQ(Control<QLineEdit>(&sheet, "Callname")->text(), QStringLiteral("PA3XYZ"));
    EXPECT_EQ(Control<QLineEdit>(&sheet, "Callname")->maxLength(), 12);
    EXPECT_EQ(Control<RangeSpinBox>(&sheet, "LinesPerPage")->value(), 60);
    EXPECT_TRUE(Control<QCheckBox>(&sheet, "Dxcc0")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&sheet, "Dxcc1")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&sheet, "Dxcc2")->isChecked());
    EXPECT_EQ(Control<QCheckBox>(&sheet, "Dxcc14")->text(), QStringLiteral("Show all spots"));
    EXPECT_EQ(Control<QCheckBox>(&sheet, "Cont5")->text(), QStringLiteral("OC"));
    EXPECT_EQ(Control<RangeSpinBox>(&sheet, "20Ssb")->value(), 14150);
    // 144600 was never stored above, so it is the sheet's default value for 2H.
    EXPECT_EQ(Control<RangeSpinBox>(&sheet, "2H")->value(), 144600);
    EXPECT_EQ(Control<QLineEdit>(&sheet, "Naam")->text(), QStringLiteral("J. Jansen"));
    EXPECT_EQ(Control<RangeSpinBox>(&sheet, "aantalQsoPerLabel")->value(), 2);
    EXPECT_TRUE(Control<QRadioButton>(&sheet, "LabelLofD1")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&sheet, "Callbook0")->isChecked());
    QComboBox* trxPort = Control<QComboBox>(&sheet, "CommPort2");
    // Port 2 is shown as "com 2". The transceiver list starts with a no-radio entry and ends at
    // com 8.
    EXPECT_EQ(trxPort->currentText(), QStringLiteral("com 2"));
    EXPECT_EQ(Items(trxPort).first(), QStringLiteral("No Radio"));
    EXPECT_EQ(Items(trxPort).last(), QStringLiteral("com 8"));
    // Under each column the device of its port; the rigctld server under the transceiver's.
    EXPECT_EQ(Control<QLineEdit>(&sheet, "CommDevice2")->text(), trxDevice.DevicePath());
    EXPECT_EQ(Control<QLineEdit>(&sheet, "CommDevice1")->text(), QString());
    EXPECT_EQ(Control<QLineEdit>(&sheet, "RigctldHost")->text(), QStringLiteral("localhost"));
    EXPECT_EQ(Control<RangeSpinBox>(&sheet, "RigctldPort")->value(), 4532);
    // The first port's list starts with a no-packet entry instead. Its baud rates run from fastest
    // to slowest.
    EXPECT_EQ(Items(Control<QComboBox>(&sheet, "CommPort1")).first(), QStringLiteral("No Packet"));
    EXPECT_EQ(Items(Control<QComboBox>(&sheet, "BaudRate1")),
              (QStringList{"19200", "9600", "4800", "2400", "1200", "300"}));
    EXPECT_EQ(Control<QComboBox>(&sheet, "BaudRate2")->currentText(), QStringLiteral("4800"));
    EXPECT_EQ(Control<QComboBox>(&sheet, "StopBits2")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(Items(Control<QComboBox>(&sheet, "Transceiver")),
              (QStringList{"FT-1000mp", "Kenwood", "FT-990", "FT-897", "FT-817", "FT-890",
                           "Hamlib rigctld (network)"}));
    // There are twenty polling choices, and with nothing stored the sheet shows 6.
    EXPECT_EQ(Items(Control<QComboBox>(&sheet, "PollingSec")).size(), 20);
    EXPECT_EQ(Control<QComboBox>(&sheet, "PollingSec")->currentText(), QStringLiteral("6"));
    EXPECT_EQ(Items(Control<QComboBox>(&sheet, "DateFormat")).last(), QStringLiteral("CCYY/MM/DD"));
    EXPECT_EQ(Control<QCheckBox>(&sheet, "NulMetStreep")->text(), QStringLiteral("Replace 0 with \u00d8"));

    // The etched word beside the buttons.
    auto* etched = sheet.findChild<CEtchedLabel*>(QStringLiteral("EtchedDrelo"));
    ASSERT_NE(etched, nullptr);
    EXPECT_EQ(etched->Text(), QStringLiteral("Drelo"));
    EXPECT_EQ(etched->font().pixelSize(), 24);
    EXPECT_TRUE(etched->font().bold() && etched->font().italic() && etched->font().underline());

    // Any change enables Apply.
    QPushButton* apply = Control<QPushButton>(&sheet, "ApplyButton");
    EXPECT_FALSE(apply->isEnabled());
    QTest::keyClicks(Control<QLineEdit>(&sheet, "Callname"), "X");
    EXPECT_TRUE(apply->isEnabled());
    CSetupPage other(frame.Settings(), &frame);
    QPushButton* otherApply = Control<QPushButton>(&other, "ApplyButton");
    Control<QCheckBox>(&other, "Cont3")->click();
    EXPECT_TRUE(otherApply->isEnabled());
}

TEST_F(SetupSheetTest, ApplyStoresEveryPageAndOkClosesTheSheet) {
    // The pseudo terminal gives a real device path to store as the transceiver's new port, which
    // Apply then opens.
    PseudoTerminal trxPort; // the device the transceiver's new port names
    CMainFrame frame;
    frame.show();
    QList<int> portChanges;
    // Collects every port change the frame reports. Exactly one is expected, carrying port 3.
    QObject::connect(&frame, &CMainFrame::TransceiverPortChanged, [&](int port) { portChanges << port; });
    bool storedAtApply = false;
    QString portBox;
    // The setup action opens the sheet modally, so the whole sheet is driven inside this handler.
    OnNextModal([&](QWidget* w) {
        auto* sheet = qobject_cast<CSetupPage*>(w);
        ASSERT_NE(sheet, nullptr);
        QTest::keyClicks(Control<QLineEdit>(sheet, "Callname"), "PA3XYZ");
        Control<RangeSpinBox>(sheet, "LinesPerPage")->setValue(120);
        Control<QLineEdit>(sheet, "CallbookDrive")->setText("E");
        Control<QLineEdit>(sheet, "Latitude")->setText("52.25");
        // Index 3 is expected to be stored as CommPort2 3 and reported through the signal as port
        // 3.
        Control<QComboBox>(sheet, "CommPort2")->setCurrentIndex(3);
        Control<QLineEdit>(sheet, "CommDevice2")->setText(trxPort.DevicePath());
        // A pseudo-terminal refuses parity: the port's error box that follows is closed.
        Control<QComboBox>(sheet, "Parity2")->setCurrentText("Even");
        // Index 19 is stored as 19, and the settings read it back as a 20000 ms poll interval.
        Control<QComboBox>(sheet, "PollingSec")->setCurrentIndex(19);
        // These clicks clear Dxcc5 and Cont2 and set Dxcc15, which produces the mask values
        // checked further down.
        Control<QCheckBox>(sheet, "Dxcc5")->click();
        Control<QCheckBox>(sheet, "Dxcc15")->click();
        Control<QCheckBox>(sheet, "Cont2")->click();
        Control<QCheckBox>(sheet, "Opstarten")->click();
        Control<RangeSpinBox>(sheet, "160Cw")->setValue(1840);
        Control<RangeSpinBox>(sheet, "2H")->setValue(146000);
        Control<RangeSpinBox>(sheet, "VanBoven")->setValue(25);
        Control<QCheckBox>(sheet, "ShowSender")->click();
        Control<RangeSpinBox>(sheet, "aantalQsoPerLabel")->setValue(3);
        Control<QRadioButton>(sheet, "LabelLofD1")->click();
        // This handler is queued before Apply because the serial error box appears while Apply
        // opens the port.
        OnNextModal([&](QWidget* box) {
            portBox = box->objectName() + ":" + BoxText(box);
            ClickBox(box, QMessageBox::Ok);
        });
        Control<QPushButton>(sheet, "ApplyButton")->click();
        EXPECT_FALSE(Control<QPushButton>(sheet, "ApplyButton")->isEnabled());
        // The store is read right after Apply, while the sheet is still open. This shows that
        // Apply writes the values, not only OK.
        storedAtApply = QSettings().value("Settings/Callname").toString() == QLatin1String("PA3XYZ");
        // This is changed after Apply, so only OK can have stored it.
        Control<QLineEdit>(sheet, "Naam")->setText("J. Jansen");
        Control<QPushButton>(sheet, "OkButton")->click();
    });
    frame.findChild<QAction*>(QStringLiteral("actionSetup"))->trigger();
    EXPECT_TRUE(storedAtApply);
    // Apply already stored port 3, so OK does not change the port again and the signal fires only
    // once.
    EXPECT_EQ(portChanges, QList<int>{3}); // once: OK found the port already stored
    // The new port was opened at Apply, and only then: its refused parity was reported once.
    EXPECT_TRUE(
        portBox.startsWith("SerialErrorBox:WARNING:  setParity() Failed with the following error: \n"))
        << portBox.toStdString();
    EXPECT_TRUE(portBox.endsWith("\nPort: 3\n")) << portBox.toStdString();

    QSettings settings;
    // CallbookDrive E is stored as E:\\. For Dxcc, 0x3FFF is 16383; clearing bit 5 gives 16351,
    // and setting bit 15 adds 32768, giving 49119. For Cont, 63 with bit 2 cleared is 59.
    // ShowSender is 0 after its single click.
    const std::vector<std::pair<const char*, QVariant>> expected = {
        {"Settings/Callname", "PA3XYZ"},
        {"Settings/LinesPerPage", 120},
        {"Settings/CallbookDrive", "E:\\"},
        {"Settings/Latitude", "52.25"},
        {"Settings/CommPort2", 3},
        {"Settings/Parity2", "Even"},
        {"Settings/CommDevice2", trxPort.DevicePath()},
        {"Settings/PollingSec", 19},
        {"Settings/Dxcc", (0x3FFF & ~32) | 0x8000},
        {"Settings/Cont", 63 & ~4},
        {"Settings/Opstarten", 1},
        {"BandEdge/160Cw", 1840},
        {"BandEdge/2H", 146000},
        {"NAW_gegevens/VanBoven", 25},
        {"NAW_gegevens/ShowSender", 0},
        {"NAW_gegevens/Naam", "J. Jansen"},
        {"Label_gegevens/aantalQsoPerLabel", 3},
        {"Label_gegevens/LabelLofD", 1},
    };
    // Values are compared as strings, so numbers and text read back from QSettings compare alike.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(settings.value(QLatin1String(key)).toString(), value.toString()) << key;
    // The settings keep the parsed latitude as a number beside its text.
    EXPECT_DOUBLE_EQ(frame.Settings().main.latitudeValue, 52.25);
    EXPECT_EQ(frame.Settings().serial.PollingMs(), 20000);

    // What was stored is what the next start reads.
    DreloSettings reloaded;
    reloaded.Load(settings);
    EXPECT_EQ(reloaded.main.callname, frame.Settings().main.callname);
    EXPECT_EQ(reloaded.bandEdges.bands, frame.Settings().bandEdges.bands);
    EXPECT_EQ(reloaded.filter.dxcc, frame.Settings().filter.dxcc);
    EXPECT_EQ(reloaded.envelope.naam, QStringLiteral("J. Jansen"));
}

TEST_F(SetupSheetTest, ValuesOutsideTheirLimitsKeepTheSheetOnTheirPage) {
    CMainFrame frame;
    CSetupPage sheet(frame.Settings(), &frame);
    sheet.show();
    int applied = 0;
    // Counts successful applies. A failed check must leave the count unchanged.
    QObject::connect(&sheet, &CSetupPage::SettingsApplied, [&] { ++applied; });

    // Leaving a page with a bad value.
    Control<RangeSpinBox>(&sheet, "LinesPerPage")->setValue(4);
    QString message;
    OnNextModal([&](QWidget* box) {
        message = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    // Switching tabs checks the page being left. After the box is answered, the sheet stays on tab
    // 0.
    sheet.Tabs()->setCurrentIndex(2);
    EXPECT_EQ(message, QStringLiteral("Please enter an integer between 5 and 5000."));
    EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
    Control<RangeSpinBox>(&sheet, "LinesPerPage")->setValue(5000);

    // OK with a bad value on a page never visited: the sheet goes there and stays open.
    Control<RangeSpinBox>(&sheet, "2H")->setValue(150000);
    OnNextModal([&](QWidget* box) {
        message = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    // OK checks every page, not only the pages visited. It moves to tab 4, stays visible and
    // applies nothing. The line count keeps its default of 50, even though 5000 is now valid.
    Control<QPushButton>(&sheet, "OkButton")->click();
    EXPECT_EQ(message, QStringLiteral("Please enter an integer between 144000 and 148000."));
    EXPECT_EQ(sheet.Tabs()->currentIndex(), 4);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(frame.Settings().main.linesPerPage, 50);

    // Each case names a field, the text or number to put in it, and the expected message. Line
    // edits use the text and spin boxes use the number.
    const std::vector<std::tuple<const char*, QString, int, QString>> cases = {
        {"Utc_Offset", {}, -13, "Please enter an integer between -12 and 12."},
        {"Utc_Min_Offset", {}, 60, "Please enter an integer between 0 and 59."},
        {"Latitude", "95", 0, "Please enter a number between -90 and 90."},
        {"Longitude", "east", 0, "Please enter a number between -180 and 180."},
        {"MargeEnvelop", {}, 0, "Please enter an integer between 1 and 100."},
        {"aantalQsoPerLabel", {}, 7, "Please enter an integer between 1 and 6."},
    };
    // 2H is brought back into range so that each case below fails only on its own field.
    Control<RangeSpinBox>(&sheet, "2H")->setValue(148000);
    for (const auto& [name, text, number, expectedMessage] : cases) {
        SCOPED_TRACE(name);
        QWidget* field = sheet.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(field, nullptr);
        QVariant old;
        // Spin boxes get the number, and every other field is treated as a line edit and gets the
        // text.
        if (auto* spin = qobject_cast<RangeSpinBox*>(field)) {
            old = spin->value();
            spin->setValue(number);
        } else {
            old = static_cast<QLineEdit*>(field)->text();
            static_cast<QLineEdit*>(field)->setText(text);
        }
        OnNextModal([&](QWidget* box) {
            message = BoxText(box);
            ClickBox(box, QMessageBox::Ok);
        });
        EXPECT_FALSE(sheet.Apply());
        EXPECT_EQ(message, expectedMessage);
        // The old value is put back, so the next case and the final Apply start from a valid
        // sheet.
        if (auto* spin = qobject_cast<RangeSpinBox*>(field))
            spin->setValue(old.toInt());
        else
            static_cast<QLineEdit*>(field)->setText(old.toString());
    }
    // With every field valid, one Apply succeeds, emits SettingsApplied once and stores the line
    // count of 5000.
    EXPECT_TRUE(sheet.Apply());
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(frame.Settings().main.linesPerPage, 5000);

    // The spin buttons stay within the limits.
    RangeSpinBox* top = Control<RangeSpinBox>(&sheet, "VanBoven");
    // Stepping by 5 from 299 would reach 304, but the spin box stops at its upper limit of 300.
    top->setValue(299);
    top->stepBy(5);
    EXPECT_EQ(top->value(), 300);
}

TEST_F(SetupSheetTest, CancelDropsWhatWasNotApplied) {
    CMainFrame frame;
    frame.show();
    // The handler edits the call and cancels. Neither the frame's settings nor the store may then
    // hold the new call.
    OnNextModal([](QWidget* w) {
        Control<QLineEdit>(w, "Callname")->setText("PA0AAA");
        Control<QPushButton>(w, "CancelButton")->click();
    });
    frame.OnFileSetup();
    EXPECT_EQ(frame.Settings().main.callname, QString());
    EXPECT_FALSE(QSettings().contains("Settings/Callname"));
}

TEST_F(SetupSheetTest, LabelDesignFileIsChosenWithItsDialog) {
    CMainFrame frame;
    CSetupPage sheet(frame.Settings(), &frame);
    sheet.show();
    const QString design = AppDir() + QStringLiteral("Cards.qsl");
    // An empty file is enough, because the dialog only needs an existing path to select.
    QFile(design).open(QIODevice::WriteOnly);
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Label design file"));
        EXPECT_EQ(dialog->nameFilters().value(0), QStringLiteral("Qsl label design Files (*.qsl)"));
        dialog->selectFile(design);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Choosing a file writes its path into NaamLabelFile. That counts as a change, so Apply
    // becomes enabled.
    Control<QPushButton>(&sheet, "BrowseLabelFile")->click();
    EXPECT_EQ(Control<QLineEdit>(&sheet, "NaamLabelFile")->text(), design);
    EXPECT_TRUE(Control<QPushButton>(&sheet, "ApplyButton")->isEnabled());
}

} // namespace

TEST_F(SetupSheetTest, OwnLocatorSetsThePositionAndFollowsIt) {
    {
        QSettings settings;
        settings.setValue("Settings/Latitude", "52.5");
        settings.setValue("Settings/Longitude", "-5");
    }
    CMainFrame frame;
    CSetupPage sheet(frame.Settings(), &frame);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QLineEdit* latitude = Control<QLineEdit>(&sheet, "Latitude");
    QLineEdit* longitude = Control<QLineEdit>(&sheet, "Longitude");
    QLineEdit* locator = Control<QLineEdit>(&sheet, "OwnLocator");
    ASSERT_TRUE(latitude && longitude && locator);
    EXPECT_EQ(locator->text(), QStringLiteral("JO22MM")) << "5 degrees east is -5";
    // The sign rule stands in words beside the fields.
    QStringList hints;
    for (QLabel* hint : sheet.findChildren<QLabel*>(QStringLiteral("PositionHint")))
        hints << hint->text();
    EXPECT_TRUE(hints.join(u' ').contains(QStringLiteral("west positive, east negative")))
        << hints.join(u'|');
    EXPECT_TRUE(hints.join(u' ').contains(QStringLiteral("north positive, south negative")));

    // Typed numbers move the locator with them.
    const struct {
        QLineEdit* field;
        const char* typed;
        const char* locator;
    } numbers[] = {
        {longitude, "74", "FO32AM"},  // 74 west
        {latitude, "40.7", "FN30AQ"}, // on the line of 74 west: the square east of it
        {latitude, "95", ""},         // off the globe: no locator
        {latitude, "-33.9", "FF36AC"},
    };
    // Each typed value replaces the field's whole text, and the locator is recomputed from the
    // keystrokes. A latitude off the globe leaves the locator empty.
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.typed);
        n.field->selectAll();
        QTest::keyClicks(n.field, QLatin1String(n.typed));
        EXPECT_EQ(locator->text(), QLatin1String(n.locator));
    }

    // A typed locator, in any case, fills both numbers with its centre.
    locator->selectAll();
    QTest::keyClicks(locator, "jo22");
    EXPECT_EQ(locator->text(), QStringLiteral("JO22"));
    EXPECT_NEAR(latitude->text().toDouble(), 52.5, 1e-3);
    EXPECT_NEAR(longitude->text().toDouble(), -5.0, 1e-3);
    // The two letters move the position to the centre of their subsquare. N is letter 13, so
    // latitude becomes 52 plus 13.5 steps of 2.5 minutes. F is letter 5, so longitude becomes 4
    // plus 5.5 steps of 5 minutes east, which is negative under the sign rule.
    QTest::keyClicks(locator, "fn"); // JO22FN
    EXPECT_NEAR(latitude->text().toDouble(), 52.0 + 13.5 * 2.5 / 60, 1e-3);
    EXPECT_NEAR(longitude->text().toDouble(), -(4.0 + 5.5 * 5.0 / 60), 1e-3);
    // Converting the filled-in position back gives the typed locator, so both directions agree.
    EXPECT_EQ(LocatorOfPosition(latitude->text().toDouble(), longitude->text().toDouble()),
              QStringLiteral("JO22FN"));

    // Half a locator is not taken.
    locator->selectAll();
    // Three characters is neither 4 nor 6. Apply refuses the locator and moves the focus to its
    // field.
    QTest::keyClicks(locator, "JO2");
    QString message;
    OnNextModal([&](QWidget* box) {
        message = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    EXPECT_FALSE(sheet.Apply());
    EXPECT_EQ(message,
              QStringLiteral("Please enter a locator of 4 or 6 characters, such as JO22 or JO22MM."));
    EXPECT_EQ(sheet.focusWidget(), locator) << "the sheet shows what to mend";

    locator->end(false); // the sheet selected the field's text
    QTest::keyClicks(locator, "2");
    ASSERT_EQ(locator->text(), QStringLiteral("JO22"));
    // JO22 is the square whose centre was filled in earlier, so the applied values are 52.5 and
    // -5.
    ASSERT_TRUE(sheet.Apply());
    EXPECT_NEAR(frame.Settings().main.latitudeValue, 52.5, 1e-3);
    EXPECT_NEAR(frame.Settings().main.longitudeValue, -5.0, 1e-3);
}

TEST_F(SetupSheetTest, OwnCallInCapitalsAndNoForeignCallbookPath) {
    CMainFrame frame;
    EXPECT_EQ(frame.Settings().main.callbookDrive, QString()) << "no drive letters on this system";
    CSetupPage sheet(frame.Settings(), &frame);
    sheet.show();
    EXPECT_EQ(Control<QLineEdit>(&sheet, "CallbookDrive")->text(), QString());
    EXPECT_EQ(Control<QLineEdit>(&sheet, "OwnLocator")->text(), QString()) << "0/0 is no station's place";
    QLineEdit* call = Control<QLineEdit>(&sheet, "Callname");
    call->setFocus();
    // Lower-case typing shows up in capitals, and the capital form is what Apply stores.
    QTest::keyClicks(call, "pa3abc/p");
    EXPECT_EQ(call->text(), QStringLiteral("PA3ABC/P"));
    ASSERT_TRUE(sheet.Apply());
    EXPECT_EQ(frame.Settings().main.callname, QStringLiteral("PA3ABC/P"));

    // A call stored in small letters by an older version is read in capitals.
    QSettings().setValue("Settings/Callname", "on4xyz");
    DreloSettings reloaded;
    QSettings settings;
    reloaded.Load(settings);
    EXPECT_EQ(reloaded.main.callname, QStringLiteral("ON4XYZ"));
}
