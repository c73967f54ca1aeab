#include "logging/EntrySettings.h"

#include "callsign/LeadingNumber.h"
#include "callsign/Modes.h"

#include <QSettings>
#include <algorithm>

namespace {

int ReadInt(QSettings& settings, const char* key, int fallback) {
    bool ok = false;
    const int value = settings.value(QLatin1String(key), fallback).toInt(&ok);
    return ok ? value : fallback;
}

QString ReadText(QSettings& settings, const char* key, const QString& fallback) {
    return settings.value(QLatin1String(key), fallback).toString();
}

} // namespace

EntrySettings::EntrySettings(QSettings* settings) {
    if (!settings) {
        m_own = std::make_unique<QSettings>();
        settings = m_own.get();
    }
    m_settings = settings;
    ReadStation();
}

void EntrySettings::ReadStation() {
    m_settings->beginGroup(QStringLiteral("Settings"));
    // Values outside the setup sheet's limits (a hand-edited profile) are held at those limits,
    // so the clock arithmetic stays within a day.
    m_utcHours = std::clamp(ReadInt(*m_settings, "Utc_Offset", 0), -12, 12);
    m_utcMinutes = std::clamp(ReadInt(*m_settings, "Utc_Min_Offset", 0), 0, 59);
    m_latitude = LeadingSingle(ReadText(*m_settings, "Latitude", QStringLiteral("0")));
    m_longitude = LeadingSingle(ReadText(*m_settings, "Longitude", QStringLiteral("0")));
    m_askYesNo = ReadInt(*m_settings, "AskYesNo", 1);
    m_settings->endGroup();
}

EntrySettings::~EntrySettings() = default;

EntryDefaults EntrySettings::ReadDefaults() const {
    EntryDefaults d;
    m_settings->beginGroup(QStringLiteral("Default"));
    d.frequency = ReadText(*m_settings, "DefFreq", d.frequency);
    d.band = ReadText(*m_settings, "DefBand", d.band);
    d.mode = ReadInt(*m_settings, "DefMode", d.mode);
    if (d.mode < 0 || d.mode >= kModeCount)
        d.mode = 0;
    d.received = ReadText(*m_settings, "DefRst1", d.received);
    d.sent = ReadText(*m_settings, "DefRst2", d.sent);
    d.power = ReadText(*m_settings, "DefPwr", d.power);
    m_settings->endGroup();
    return d;
}

void EntrySettings::WriteDefaults(const EntryDefaults& values) {
    m_settings->beginGroup(QStringLiteral("Default"));
    m_settings->setValue(QStringLiteral("DefFreq"), values.frequency);
    m_settings->setValue(QStringLiteral("DefBand"), values.band);
    m_settings->setValue(QStringLiteral("DefMode"), values.mode);
    m_settings->setValue(QStringLiteral("DefRst1"), values.received);
    m_settings->setValue(QStringLiteral("DefRst2"), values.sent);
    m_settings->setValue(QStringLiteral("DefPwr"), values.power);
    m_settings->endGroup();
    m_settings->sync();
}
