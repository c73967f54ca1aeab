#include "settings/PskSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

PskSettings Changed() {
    PskSettings s;
    s.callsign = QStringLiteral("K1ABC");
    s.afc = false;
    s.psk63 = true;
    s.justLog = true;
    s.squelchThreshold = 40;
    s.displayTab = PskSettings::kWaterfall;
    s.rxFrequency = 1500;
    s.txFrequency = 1234;
    s.mode = 1;
    s.waterfallZoom = 3;
    s.clockAdjust = -300;
    s.macroSet = 4;
    s.displayStart = 400;
    s.displayEnd = 2800;
    s.afcLimit = PskSettings::kDuplexAfcLimit;
    s.soundCard = 1;
    s.waveFlags = PskSettings::kWaveInput | PskSettings::kWaveNoSoundOutput;
    s.waveTimeLimit = 90;
    s.txOffset = -55;
    s.colours[PskSettings::kSentText] = 0x123456;
    s.fonts[PskSettings::kTransmitFont].face = QStringLiteral("DejaVu Sans Mono");
    s.fonts[PskSettings::kTransmitFont].weight = 700;
    s.fonts[PskSettings::kSentFont].italic = 1;
    s.macros[3][9] = {QStringLiteral("Rig"), QStringLiteral("rig: <rig.txt>\r\n'stop'")};
    s.inFilePath = QStringLiteral("/tmp/in.wav");
    return s;
}

} // namespace

class PskSettingsStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("profile.ini"));
};

TEST_F(PskSettingsStore, DefaultsWhenNothingIsStored) {
    QSettings ini(path, QSettings::IniFormat);
    PskSettings s = Changed();
    EXPECT_FALSE(s.Load(ini));
    EXPECT_EQ(s, PskSettings());
    EXPECT_EQ(s.macros[0][0].title, QStringLiteral("QSO Start"));
    EXPECT_EQ(s.macros[0][0].text, QStringLiteral("'start''theircall' de 'mycall'"));
    EXPECT_EQ(s.macros[0][3].text,
              QStringLiteral("'start'\r\nCQ CQ CQ de 'mycall' 'mycall'\r\nCQ CQ CQ de 'mycall' "
                             "'mycall'\r\nCQ CQ CQ de 'mycall' 'mycall' k k k'cwid''stop'"));
    EXPECT_EQ(s.macros[0][4].text, QStringLiteral("<brag.txt>"));
    EXPECT_EQ(s.macros[0][5].title, QStringLiteral("Undef"));
    EXPECT_EQ(s.macros[4][9].title, QStringLiteral("Undef"));
    EXPECT_TRUE(s.macros[2][0].text.isEmpty());
}

TEST_F(PskSettingsStore, RoundTripInTheStoredFormat) {
    const PskSettings saved = Changed();
    {
        QSettings ini(path, QSettings::IniFormat);
        ASSERT_TRUE(saved.Save(ini));
    }
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Settings/BOOLs/BOOLs")).toString(),
              QStringLiteral("0:1:0:1:0:1:1:0:0:0:1:1:0:0:0"));
    EXPECT_EQ(
        ini.value(QStringLiteral("Settings/INTs/INTs")).toString(),
        QStringLiteral("40:1:1500:1234:1:0:1000:1:1000:3:-300:4:400:2800:3000:75:1:0:9:90:-55:0:0:0:0:0"));
    EXPECT_EQ(ini.value(QStringLiteral("Settings/Colors/Colors")).toString(),
              QStringLiteral("0:0:65280:255:1193046"));
    EXPECT_EQ(ini.value(QStringLiteral("Settings/Fonts/Xmit")).toString(),
              QStringLiteral("700:-10:4:0:2:0:0:0:0:34"));
    EXPECT_EQ(ini.value(QStringLiteral("Settings/Fonts/XmitName")).toString(),
              QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(ini.value(QStringLiteral("Settings/Macros/Title[3][9]")).toString(), QStringLiteral("Rig"));
    EXPECT_EQ(ini.value(QStringLiteral("Settings/Callname")).toString(), QStringLiteral("K1ABC"));
    PskSettings loaded;
    EXPECT_TRUE(loaded.Load(ini));
    EXPECT_EQ(loaded, saved);
}

TEST_F(PskSettingsStore, AnyIncompleteKeyMeansAllDefaults) {
    struct Case {
        const char* key;
        QVariant value; // invalid: removed
    } cases[] = {
        {"Settings/BOOLs/BOOLs", QStringLiteral("1:1:1:1:1:1:1:1:1:1:1:1:0:0")}, // 14 values
        {"Settings/BOOLs/BOOLs", QStringLiteral("1:1:1:1:1:1:1:1:1:1:1:1:0:0:0:0")},
        {"Settings/INTs/INTs", QStringLiteral("1:2:3")},
        {"Settings/INTs/INTs",
         QStringLiteral("40:1:1500:1234:1:0:1000:1:1000:3:-300:4:400:2800:3000:75:1:0:9:90:-55:0:0:0:0:x")},
        {"Settings/Colors/Colors", QStringLiteral("0:0:0:0")},
        {"Settings/Fonts/Sent", QStringLiteral("")},
        {"Settings/Fonts/RcvName", QVariant()},
        {"Settings/Macros/Macro[4][9]", QVariant()},
        {"Settings/Strings/PalettePath", QVariant()},
    };
    for (const Case& c : cases) {
        QFile::remove(path);
        {
            QSettings ini(path, QSettings::IniFormat);
            ASSERT_TRUE(Changed().Save(ini));
            if (c.value.isValid())
                ini.setValue(QString::fromLatin1(c.key), c.value);
            else
                ini.remove(QString::fromLatin1(c.key));
        }
        QSettings ini(path, QSettings::IniFormat);
        PskSettings s = Changed();
        EXPECT_FALSE(s.Load(ini)) << c.key;
        EXPECT_EQ(s, PskSettings()) << c.key;
    }
}

TEST_F(PskSettingsStore, ValuesComeIntoTheirRanges) {
    {
        QSettings ini(path, QSettings::IniFormat);
        ASSERT_TRUE(PskSettings().Save(ini));
        // Hexadecimal and octal are read as such; every value is out of its range.
        ini.setValue(
            QStringLiteral("Settings/INTs/INTs"),
            QStringLiteral(
                "0x1ff:7:99999:-5:3:9:5000:0:-1:9:20000:9:100:9000:999:5:-7:90000:0xff:0:500:0:0:0:0:0"));
        ini.setValue(QStringLiteral("Settings/Colors/Colors"), QStringLiteral("010:0x1000000:-1:0:0"));
        ini.setValue(QStringLiteral("Settings/Macros/Macro[0][0]"), QString(300, QLatin1Char('m')));
    }
    QSettings ini(path, QSettings::IniFormat);
    PskSettings s;
    ASSERT_TRUE(s.Load(ini));
    EXPECT_EQ(s.squelchThreshold, 100);
    EXPECT_EQ(s.displayTab, PskSettings::kSpectrum);
    EXPECT_EQ(s.rxFrequency, 4000);
    EXPECT_EQ(s.txFrequency, 0);
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.pttPort, 0);
    EXPECT_EQ(s.spectrumPosition, 2047);
    EXPECT_EQ(s.spectrumZoom, 1);
    EXPECT_EQ(s.waterfallPosition, 0);
    EXPECT_EQ(s.waterfallZoom, 4);
    EXPECT_EQ(s.clockAdjust, 10000);
    EXPECT_EQ(s.macroSet, 4);
    EXPECT_EQ(s.displayStart, 200);
    EXPECT_EQ(s.displayEnd, 3500);
    EXPECT_EQ(s.afcLimit, 250);
    EXPECT_EQ(s.squelchSpeed, 10);
    EXPECT_EQ(s.soundCard, -1);
    EXPECT_EQ(s.waveStartOffset, 80000);
    EXPECT_EQ(s.waveFlags, 31);
    EXPECT_EQ(s.waveTimeLimit, 1);
    EXPECT_EQ(s.txOffset, 100);
    EXPECT_EQ(s.colours[0], 8u);
    EXPECT_EQ(s.colours[1], 0u);
    EXPECT_EQ(s.colours[2], 0xFFFFFFu);
    EXPECT_EQ(s.macros[0][0].text.size(), PskSettings::kMacroLength);
}
