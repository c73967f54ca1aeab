#include "callsign/Locator.h"
#include "callsign/ui/CGridDialog.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

template <typename T> T* Child(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace

TEST(GridDialog, StartsAtZeroWithTheFixedRanges) {
    CGridDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grid"));
    struct Field {
        const char* name;
        int max;
    } fields[] = {{"latitudeDegrees", 90},
                  {"latitudeMinutes", 59},
                  {"longitudeDegrees", 180},
                  {"longitudeMinutes", 59}};
    for (const Field& f : fields) {
        auto* spin = Child<QSpinBox>(dialog, f.name);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->value(), 0) << f.name;
        EXPECT_EQ(spin->minimum(), 0) << f.name;
        EXPECT_EQ(spin->maximum(), f.max) << f.name;
    }
    auto* lat = Child<QComboBox>(dialog, "latitudeHemisphere");
    auto* lon = Child<QComboBox>(dialog, "longitudeHemisphere");
    ASSERT_TRUE(lat && lon);
    EXPECT_EQ(lat->currentText(), QStringLiteral("N"));
    EXPECT_EQ(lat->itemText(1), QStringLiteral("S"));
    EXPECT_EQ(lon->currentText(), QStringLiteral("E"));
    EXPECT_EQ(lon->itemText(1), QStringLiteral("W"));
    auto* button = Child<QPushButton>(dialog, "gridButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("What's my grid location"));
    EXPECT_EQ(dialog.Locator(), QString());
}

TEST(GridDialog, ButtonWritesTheLocator) {
    CGridDialog dialog;
    dialog.show();
    auto* latDeg = Child<QSpinBox>(dialog, "latitudeDegrees");
    auto* latMin = Child<QSpinBox>(dialog, "latitudeMinutes");
    auto* lonDeg = Child<QSpinBox>(dialog, "longitudeDegrees");
    auto* lonHemisphere = Child<QComboBox>(dialog, "longitudeHemisphere");
    auto* button = Child<QPushButton>(dialog, "gridButton");
    auto* label = Child<QLabel>(dialog, "gridLocator");
    ASSERT_TRUE(latDeg && latMin && lonDeg && lonHemisphere && button && label);

    latDeg->setValue(52);
    latMin->setValue(30);
    lonDeg->setValue(5);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("JO22mm"));

    lonHemisphere->setCurrentIndex(1); // W
    lonDeg->setValue(0);
    latDeg->setValue(0);
    latMin->setValue(0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialog.Locator(), QStringLiteral("IJ90xa"));
}

TEST(GridDialog, OutOfRangeTypingIsRefused) {
    CGridDialog dialog;
    dialog.show();
    auto* latDeg = Child<QSpinBox>(dialog, "latitudeDegrees");
    auto* lonMin = Child<QSpinBox>(dialog, "longitudeMinutes");
    auto* button = Child<QPushButton>(dialog, "gridButton");
    ASSERT_TRUE(latDeg && lonMin && button);

    latDeg->selectAll();
    QTest::keyClicks(latDeg, QStringLiteral("95"));
    EXPECT_EQ(latDeg->value(), 9);
    lonMin->selectAll();
    QTest::keyClicks(lonMin, QStringLiteral("60"));
    EXPECT_EQ(lonMin->value(), 6);
    lonMin->selectAll();
    QTest::keyClicks(lonMin, QStringLiteral("-3"));
    EXPECT_EQ(lonMin->value(), 3);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialog.Locator(), QStringLiteral("JJ09aa"));
}

TEST(GridDialog, OpensAtAPositionInDecimalDegrees) {
    const struct {
        double latitude, longitude; // north and west positive
        const char* shown;          // hemisphere, degrees, minutes of both
    } cases[] = {
        {52.5, -5.0, "N 52 30 E 5 0"},          {0.0, 0.0, "N 0 0 E 0 0"},
        {-33.9, -18.4, "S 33 54 E 18 24"},      {40.7, 74.01, "N 40 42 W 74 1"},
        {51.51, 0.1, "N 51 31 W 0 6"},          {-90.0, 180.0, "S 90 0 W 180 0"},
        {std::nan(""), 12.25, "N 0 0 W 12 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CGridDialog dialog;
        dialog.ShowPosition(c.latitude, c.longitude);
        QStringList shown;
        for (const char* name : {"latitude", "longitude"}) {
            const QString part = QString::fromLatin1(name);
            shown << Child<QComboBox>(dialog, (part + "Hemisphere").toLatin1().constData())->currentText()
                  << QString::number(
                         Child<QSpinBox>(dialog, (part + "Degrees").toLatin1().constData())->value())
                  << QString::number(
                         Child<QSpinBox>(dialog, (part + "Minutes").toLatin1().constData())->value());
        }
        EXPECT_EQ(shown.join(u' '), QLatin1String(c.shown));
        // The locator is there at once, and the setup sheet's own locator agrees with it.
        if (!std::isnan(c.latitude) && std::abs(c.latitude) < 90) {
            EXPECT_EQ(dialog.Locator().toUpper(), LocatorOfPosition(c.latitude, c.longitude));
        }
        EXPECT_EQ(dialog.Locator().size(), 6);
    }
}
