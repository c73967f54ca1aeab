// The own position as the setup sheet changes it: open entry forms and the Grid dialog use it.
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "callsign/InformationLines.h"
#include "common/ui/CChildFrame.h"
#include "common/ui/WindowKinds.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

using OwnPositionTest = GuiTest;

constexpr int kGermany = 115;

QLabel* DistanceLine(CChildFrame* window) {
    return window->View()->findChild<QLabel*>(QStringLiteral("DistanceLine"));
}

} // namespace

TEST_F(OwnPositionTest, ChangedPositionReachesEveryOpenFormAtOnce) {
    const QString path = AppDir() + QStringLiteral("log.dat");
    BuildOldLogbook(path, 10, {MakeQso("ON4AAA", 263, 0, "20")});
    CMainFrame frame(DreloTemplates());
    // No position has been set yet, so the first form's distance is measured from 0/0. Every later
    // position must give a different line from this one.
    frame.show();
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    QApplication::setActiveWindow(&frame);
    CChildFrame* first = frame.ActiveFrame();
    auto* firstCall = first->View()->findChild<QLineEdit*>(QStringLiteral("CallEdit"));
    firstCall->setFocus();
    QTest::keyClicks(firstCall, "DL1ABC");
    QTest::keyClick(firstCall, Qt::Key_Tab); // leaving the field shows the lines
    ASSERT_EQ(DistanceLine(first)->text(), EntityDistanceLine(0.0f, 0.0f, kGermany));
    // A second form on the same logbook, with nothing typed yet.
    frame.OpenNewView(kKindEntryForm);
    // OpenNewView makes the new form the active frame, which is why ActiveFrame now returns it and
    // it must differ from the first form.
    CChildFrame* second = frame.ActiveFrame();
    ASSERT_NE(second, first);

    const struct {
        const char* latitude;
        const char* longitude;
    } positions[] = {{"52.5", "-5"}, {"-33.9", "-18.4"}, {"40.7", "74"}};
    // Positions are applied one after another, so each pass also shows that the forms move away
    // from the previous position, not only from 0/0.
    for (const auto& p : positions) {
        SCOPED_TRACE(p.latitude);
        frame.Settings().main.latitude = QLatin1String(p.latitude);
        frame.Settings().main.longitude = QLatin1String(p.longitude);
        // Only the settings object changes here. OnSettingsApplied must carry the new position to
        // every open form.
        frame.OnSettingsApplied();
        // The expected line is built from the same latitude and longitude text, parsed to float.
        const QString expected =
            EntityDistanceLine(QByteArray(p.latitude).toFloat(), QByteArray(p.longitude).toFloat(), kGermany);
        // This checks the expectation itself. If a position gave the same line as 0/0, the check
        // on the first form could pass even when nothing was updated.
        EXPECT_NE(expected, EntityDistanceLine(0.0f, 0.0f, kGermany));
        // The first form is not retyped, so its line must be redrawn by OnSettingsApplied alone.
        EXPECT_EQ(DistanceLine(first)->text(), expected) << "the country on the form";
        // The other form measures its next country from there too.
        auto* call = second->View()->findChild<QLineEdit*>(QStringLiteral("CallEdit"));
        call->setFocus();
        // Clearing first stops the call typed in one pass from being added onto the call from the
        // previous pass.
        call->clear();
        QTest::keyClicks(call, "DL2XYZ");
        QTest::keyClick(call, Qt::Key_Tab);
        EXPECT_EQ(DistanceLine(second)->text(), expected);
    }
}

// Under the program's sign rule, longitude -5 is 5 degrees east. Latitude 52.5 is 52 degrees 30
// minutes, so the dialog should show N 52 30, E 5 0 and locator JO22mm.
TEST_F(OwnPositionTest, GridDialogOpensAtTheOwnPosition) {
    CMainFrame frame(DreloTemplates());
    frame.show();
    frame.Settings().main.latitude = QStringLiteral("52.5");
    frame.Settings().main.longitude = QStringLiteral("-5");
    frame.OnSettingsApplied();
    QStringList shown;
    QString locator;
    // The handler runs when the dialog opens modally from the trigger below. It reads the two
    // hemisphere combos first, then the four spin boxes, and closes the dialog with Escape.
    OnNextModal([&](QWidget* dialog) {
        for (const char* name : {"latitudeHemisphere", "longitudeHemisphere"})
            shown << dialog->findChild<QComboBox*>(QLatin1String(name))->currentText();
        for (const char* name :
             {"latitudeDegrees", "latitudeMinutes", "longitudeDegrees", "longitudeMinutes"})
            shown << QString::number(dialog->findChild<QSpinBox*>(QLatin1String(name))->value());
        locator = dialog->findChild<QLabel*>(QStringLiteral("gridLocator"))->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    frame.findChild<QAction*>(QStringLiteral("actionGridLocator"))->trigger();
    EXPECT_EQ(shown, (QStringList{"N", "E", "52", "30", "5", "0"}));
    EXPECT_EQ(locator, QStringLiteral("JO22mm"));
}
