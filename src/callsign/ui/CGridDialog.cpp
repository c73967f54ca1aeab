/*
 * Lets the user enter a latitude and longitude as hemisphere, whole degrees and minutes, and shows
 * the locator that GridLocator makes from them. The constructor builds the six entry widgets and a
 * selectable locator label. Both the button and ShowPosition run ComputeLocator, which reads the
 * widgets into a GridPosition and writes the result to the label that Locator returns.
 */
#include "callsign/ui/CGridDialog.h"

#include "callsign/GridLocator.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The first item is index 0 and the second index 1; ComputeLocator and ShowPosition rely on that
// order and read index 1 as south or west.
QComboBox* MakeHemisphere(const QString& name, const QString& first, const QString& second, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems({first, second});
    return box;
}

// Spin boxes refuse keystrokes that would leave the range, so no out-of-range value reaches the
// computation.
QSpinBox* MakeNumber(const QString& name, int max, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, max);
    return spin;
}

} // namespace

CGridDialog::CGridDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("gridDialog"));
    setWindowTitle(QStringLiteral("Grid"));

    m_latHemisphere =
        MakeHemisphere(QStringLiteral("latitudeHemisphere"), QStringLiteral("N"), QStringLiteral("S"), this);
    m_latDegrees = MakeNumber(QStringLiteral("latitudeDegrees"), kGridMaxLatitudeDegrees, this);
    m_latMinutes = MakeNumber(QStringLiteral("latitudeMinutes"), kGridMaxMinutes, this);
    m_lonHemisphere =
        MakeHemisphere(QStringLiteral("longitudeHemisphere"), QStringLiteral("E"), QStringLiteral("W"), this);
    m_lonDegrees = MakeNumber(QStringLiteral("longitudeDegrees"), kGridMaxLongitudeDegrees, this);
    m_lonMinutes = MakeNumber(QStringLiteral("longitudeMinutes"), kGridMaxMinutes, this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Degrees"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Minutes"), this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Latitude"), this), 1, 0);
    grid->addWidget(m_latHemisphere, 1, 1);
    grid->addWidget(m_latDegrees, 1, 2);
    grid->addWidget(m_latMinutes, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Longitude"), this), 2, 0);
    grid->addWidget(m_lonHemisphere, 2, 1);
    grid->addWidget(m_lonDegrees, 2, 2);
    grid->addWidget(m_lonMinutes, 2, 3);

    auto* button = new QPushButton(QStringLiteral("What's my grid location"), this);
    button->setObjectName(QStringLiteral("gridButton"));
    // Without this, a push button in a dialog can become the default button, and Enter typed in a
    // spin box would press it.
    button->setAutoDefault(false);
    m_locator = new QLabel(this);
    m_locator->setObjectName(QStringLiteral("gridLocator"));
    // The label is made wide enough for seven M characters in its font, so the dialog, whose size
    // the layout fixes, does not change width when a locator appears.
    m_locator->setMinimumWidth(m_locator->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")));
    m_locator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_locator->setAlignment(Qt::AlignCenter);
    m_locator->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(button, 3, 0, 1, 3);
    grid->addWidget(m_locator, 3, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(button, &QPushButton::clicked, this, &CGridDialog::ComputeLocator);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CGridDialog::Locator() const {
    return m_locator->text();
}

void CGridDialog::ShowPosition(double latitude, double longitude) {
    const struct {
        double value;
        bool second; // S for a latitude south of the equator, W for a longitude west of Greenwich
        QComboBox* hemisphere;
        QSpinBox* degrees;
        QSpinBox* minutes;
    } parts[] = {
        {latitude, latitude < 0, m_latHemisphere, m_latDegrees, m_latMinutes},
        {longitude, longitude > 0, m_lonHemisphere, m_lonDegrees, m_lonMinutes},
    };
    for (const auto& p : parts) {
        // NaN and infinities count as 0. The value is rounded to whole minutes before it is split,
        // so 48.9999 gives 2940 minutes, shown as 49° 0' and never 48° 60'. The cap at the degree
        // field's maximum turns a value that is too large into that maximum and 0 minutes.
        const double value = std::isfinite(p.value) ? std::abs(p.value) : 0.0;
        const int minutes = std::min(int(std::lround(value * 60.0)), p.degrees->maximum() * 60);
        p.hemisphere->setCurrentIndex(p.second ? 1 : 0);
        p.degrees->setValue(minutes / 60);
        p.minutes->setValue(minutes % 60);
    }
    ComputeLocator();
}

void CGridDialog::ComputeLocator() {
    // Take what is typed even when the field still has the focus.
    for (QSpinBox* spin : {m_latDegrees, m_latMinutes, m_lonDegrees, m_lonMinutes})
        spin->interpretText();
    GridPosition position;
    position.latitudeDegrees = m_latDegrees->value();
    position.latitudeMinutes = m_latMinutes->value();
    // Index 1 is the second item given to MakeHemisphere: S for latitude and W for longitude.
    position.south = m_latHemisphere->currentIndex() == 1;
    position.longitudeDegrees = m_lonDegrees->value();
    position.longitudeMinutes = m_lonMinutes->value();
    position.west = m_lonHemisphere->currentIndex() == 1;
    m_locator->setText(GridLocator(position));
}
