#include "settings/ui/CSetupPage1.h"

#include "callsign/Locator.h"
#include "settings/ui/RangeSpinBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

// A coordinate must be a number within +-limit.
bool CoordinateOk(const QString& text, double limit) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value >= -limit && value <= limit;
}

// Capitals as they are typed, as callsigns and locators are written everywhere.
class CapitalsOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

QString Degrees(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QLabel* Hint(const QString& text, QWidget* parent) {
    auto* hint = new QLabel(text, parent);
    hint->setObjectName(QStringLiteral("PositionHint"));
    return hint;
}

} // namespace

CSetupPage1::CSetupPage1(QWidget* parent) : CSetupPageBase(parent) {
    setObjectName(QStringLiteral("CSetupPage1"));
    const FieldTable<SetupMain>& fields = SetupMain::Fields();
    Bind(fields, &DreloSettings::main);
    m_callname = Text(fields, QStringLiteral("Callname"));
    m_utcOffset = Number(fields, QStringLiteral("Utc_Offset"));
    m_utcMinOffset = Number(fields, QStringLiteral("Utc_Min_Offset"));
    m_linesPerPage = Number(fields, QStringLiteral("LinesPerPage"));
    m_askYesNo = Check(QStringLiteral("AskYesNo"), QStringLiteral("Confirm add qso's"));
    m_callbookDrive = Text(fields, QStringLiteral("CallbookDrive"));
    m_callname->setValidator(new CapitalsOnly(m_callname));
    m_latitude = Text(fields, QStringLiteral("Latitude"));
    m_longitude = Text(fields, QStringLiteral("Longitude"));
    // Not a setting of its own: it shows the two numbers as a locator and sets them from one.
    m_locator = new QLineEdit(this);
    m_locator->setObjectName(QStringLiteral("OwnLocator"));
    m_locator->setMaxLength(6);
    m_locator->setValidator(new CapitalsOnly(m_locator));
    m_locator->setPlaceholderText(QStringLiteral("JO22MM"));
    connect(m_locator, &QLineEdit::textEdited, this, &CSetupPage1::LocatorEdited);
    connect(m_latitude, &QLineEdit::textEdited, this, &CSetupPage1::ShowLocator);
    connect(m_longitude, &QLineEdit::textEdited, this, &CSetupPage1::ShowLocator);

    auto* own = new QGroupBox(QStringLiteral("Station"), this);
    auto* ownForm = new QFormLayout(own);
    ownForm->addRow(QStringLiteral("Your own callsign"), m_callname);
    ownForm->addRow(QStringLiteral("hour offset to utc"), m_utcOffset);
    ownForm->addRow(QStringLiteral("minutes offset utc"), m_utcMinOffset);
    ownForm->addRow(QStringLiteral("Lines per page ?"), m_linesPerPage);
    ownForm->addRow(QString(), m_askYesNo);

    auto* position = new QGroupBox(QStringLiteral("Own position (degrees)"), this);
    auto* positionGrid = new QGridLayout(position);
    const struct {
        const char* caption;
        QLineEdit* field;
        const char* hint;
    } rows[] = {{"Latitude", m_latitude, "north positive, south negative"},
                {"Longitude", m_longitude, "west positive, east negative (5\u00b0 E is -5)"},
                {"Own locator", m_locator, "sets the two numbers, or follows them"}};
    int row = 0;
    for (const auto& r : rows) {
        positionGrid->addWidget(new QLabel(QString::fromUtf8(r.caption), position), row, 0);
        positionGrid->addWidget(r.field, row, 1);
        positionGrid->addWidget(Hint(QString::fromUtf8(r.hint), position), row, 2);
        ++row;
    }
    positionGrid->setColumnStretch(1, 1);

    auto* labels = new QGroupBox(QStringLiteral("Labels"), this);
    m_labels = Radios(labels, QStringLiteral("Labels"),
                      {QStringLiteral("1 qso per label"), QStringLiteral("Max. 3 qso's per label")});
    auto* callbook = new QGroupBox(QStringLiteral("Callbook CD"), this);
    m_callbook = Radios(callbook, QStringLiteral("Callbook"),
                        {QStringLiteral("No CD"), QStringLiteral("RAC"), QStringLiteral("QRZ")});
    auto* callbookForm = new QFormLayout;
    callbookForm->addRow(QStringLiteral("Path to callbook"), m_callbookDrive);
    static_cast<QVBoxLayout*>(callbook->layout())->insertLayout(3, callbookForm);

    auto* grid = new QGridLayout(this);
    grid->addWidget(own, 0, 0);
    grid->addWidget(position, 0, 1);
    grid->addWidget(labels, 1, 0);
    grid->addWidget(callbook, 1, 1);
    grid->setRowStretch(2, 1);
}

void CSetupPage1::Read(const DreloSettings& settings) {
    CSetupPageBase::Read(settings);
    ShowLocator();
}

void CSetupPage1::ShowLocator() {
    const bool known = CoordinateOk(m_latitude->text(), SetupMain::kLatitudeLimit) &&
                       CoordinateOk(m_longitude->text(), SetupMain::kLongitudeLimit);
    const double latitude = m_latitude->text().trimmed().toDouble();
    const double longitude = m_longitude->text().trimmed().toDouble();
    // 0/0 is the position of a new setup, not a station's: no locator is shown for it.
    const bool unset = latitude == 0.0 && longitude == 0.0;
    m_locator->setText(known && !unset ? LocatorOfPosition(latitude, longitude) : QString());
}

void CSetupPage1::LocatorEdited(const QString& locator) {
    // A whole locator puts its centre into the two numbers; half a locator waits for the rest.
    if (!IsValidLocator(locator))
        return;
    m_latitude->setText(Degrees(LocatorLatitude(locator)));
    m_longitude->setText(Degrees(LocatorLongitude(locator)));
    Q_EMIT Changed();
}

void CSetupPage1::Write(DreloSettings& settings) const {
    CSetupPageBase::Write(settings);
    settings.main.ConvertCoordinates();
}

QWidget* CSetupPage1::Invalid(QString* message) const {
    if (QWidget* field = CSetupPageBase::Invalid(message))
        return field;
    if (!CoordinateOk(m_latitude->text(), SetupMain::kLatitudeLimit)) {
        *message = QStringLiteral("Please enter a number between -90 and 90.");
        return m_latitude;
    }
    if (!CoordinateOk(m_longitude->text(), SetupMain::kLongitudeLimit)) {
        *message = QStringLiteral("Please enter a number between -180 and 180.");
        return m_longitude;
    }
    if (!m_locator->text().isEmpty() && !IsValidLocator(m_locator->text())) {
        *message = QStringLiteral("Please enter a locator of 4 or 6 characters, such as JO22 or JO22MM.");
        return m_locator;
    }
    return nullptr;
}
