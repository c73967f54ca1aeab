#pragma once
#include "settings/FieldTable.h"

#include <QString>

// Page 1 of the setup sheet, "Main settings": section "Settings".
struct SetupMain {
    static constexpr IntLimits kUtcOffset{-12, 12};
    static constexpr IntLimits kUtcMinOffset{0, 59};
    static constexpr IntLimits kLinesPerPage{5, 5000};
    static constexpr int kCallnameLength = 12;
    static constexpr int kLabelsChoices = 2;   // 0 "1 qso per label", 1 "Max. 3 qso's per label"
    static constexpr int kCallbookChoices = 3; // 0 "No CD", 1 "RAC", 2 "QRZ"
    static constexpr int kPathLength = 255;
    static constexpr int kCoordinateLength = 32;
    static constexpr double kLatitudeLimit = 90.0;
    static constexpr double kLongitudeLimit = 180.0;

    int utcOffset{};
    int utcMinOffset{};
    int linesPerPage{};
    bool askYesNo{};
    QString callname;
    int labels{};
    int callbook{};
    QString callbookDrive;
    QString latitude;  // degrees, north positive
    QString longitude; // degrees, west positive
    // The two texts as numbers, for the distance and bearing calculations.
    double latitudeValue = 0.0;
    double longitudeValue = 0.0;

    // Every setting of the page with its key, default and limits.
    static const FieldTable<SetupMain>& Fields();
    SetupMain(); // the defaults

    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
    // Converts Latitude and Longitude to numbers again.
    void ConvertCoordinates();

    // Callsigns are kept in capitals, however they were typed or stored.
    static QString UpperCased(const QString& text);
    // A bare drive letter becomes a drive root ("D" -> "D:\").
    static QString NormalizeCallbookDrive(const QString& drive);
    // The number at the start of a text, as the C library reads it ("52.3N" -> 52.3, "" -> 0).
    static double LeadingNumber(const QString& text);
};
