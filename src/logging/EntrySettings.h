#pragma once
#include <QString>
#include <memory>

class QSettings;

// The values the entry form remembers between sessions: profile section "Default".
struct EntryDefaults {
    QString frequency = QStringLiteral("14.012.0"); // DefFreq
    QString band = QStringLiteral("20");            // DefBand
    int mode = 0;                                   // DefMode
    QString received = QStringLiteral("599");       // DefRst1
    QString sent = QStringLiteral("599");           // DefRst2
    QString power = QStringLiteral("100");          // DefPwr
};

// The settings the entry form reads from the profile: the own station's UTC correction and
// position and the add confirmation (section "Settings"), and the remembered values (section
// "Default"). All reads happen here, so the form can be moved onto the program's settings model
// without touching its logic.
class EntrySettings {
public:
    // Reads "Settings". Without a QSettings the program's own profile is used.
    explicit EntrySettings(QSettings* settings = nullptr);
    // Reads "Settings" again, after the setup sheet stored new values.
    void ReadStation();
    ~EntrySettings();
    EntrySettings(const EntrySettings&) = delete;
    EntrySettings& operator=(const EntrySettings&) = delete;

    int UtcOffsetHours() const { return m_utcHours; }     // Utc_Offset, -12..12
    int UtcOffsetMinutes() const { return m_utcMinutes; } // Utc_Min_Offset, 0..59
    float Latitude() const { return m_latitude; }         // north positive
    float Longitude() const { return m_longitude; }       // west positive
    bool AskBeforeAdd() const { return m_askYesNo != 0; } // AskYesNo

    EntryDefaults ReadDefaults() const;
    void WriteDefaults(const EntryDefaults& values);

private:
    std::unique_ptr<QSettings> m_own;
    QSettings* m_settings;
    int m_utcHours = 0;
    int m_utcMinutes = 0;
    float m_latitude = 0;
    float m_longitude = 0;
    int m_askYesNo = 1;
};
