#include "settings/SetupMain.h"

#include <QRegularExpression>
#include <cmath>

QString SetupMain::NormalizeCallbookDrive(const QString& drive) {
    if (drive.size() == 1)
        return drive + QStringLiteral(":\\");
    return drive;
}

QString SetupMain::UpperCased(const QString& text) {
    return text.toUpper();
}

double SetupMain::LeadingNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    const double value = match.captured(1).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

void SetupMain::ConvertCoordinates() {
    latitudeValue = LeadingNumber(latitude);
    longitudeValue = LeadingNumber(longitude);
}

const FieldTable<SetupMain>& SetupMain::Fields() {
    static const FieldTable<SetupMain> table =
        FieldTable<SetupMain>("Settings")
            .Number("Utc_Offset", &SetupMain::utcOffset, 0, kUtcOffset)
            .Number("Utc_Min_Offset", &SetupMain::utcMinOffset, 0, kUtcMinOffset)
            .Number("LinesPerPage", &SetupMain::linesPerPage, 50, kLinesPerPage)
            .Flag("AskYesNo", &SetupMain::askYesNo, true)
            .Text("Callname", &SetupMain::callname, QString(), kCallnameLength, UpperCased)
            .Index("Labels", &SetupMain::labels, 0, kLabelsChoices)
            .Index("Callbook", &SetupMain::callbook, 0, kCallbookChoices)
            .Text("CallbookDrive", &SetupMain::callbookDrive, QString(), kPathLength, NormalizeCallbookDrive)
            .Text("Latitude", &SetupMain::latitude, "0", kCoordinateLength, nullptr, true)
            .Text("Longitude", &SetupMain::longitude, "0", kCoordinateLength, nullptr, true);
    return table;
}

SetupMain::SetupMain() {
    Fields().SetDefaults(*this);
    ConvertCoordinates();
}

void SetupMain::Load(QSettings& settings) {
    Fields().Load(settings, *this);
    ConvertCoordinates();
}

void SetupMain::Save(QSettings& settings) const {
    Fields().Save(settings, *this);
}
