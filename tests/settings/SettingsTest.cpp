#include "settings/DreloSettings.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("Drelo%1.conf").arg(m_generation)); }
    // A profile file as the operator might have edited it. Each one gets a new name: settings
    // files of equal size written within a second would otherwise be taken from Qt's cache.
    void WriteRaw(const QByteArray& text) {
        ++m_generation;
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    DreloSettings Loaded() {
        QSettings ini(Path(), QSettings::IniFormat);
        DreloSettings s;
        s.Load(ini);
        return s;
    }
    // Writes the settings and returns every stored key with its text.
    std::map<QString, QString> Saved(const DreloSettings& s) {
        {
            QSettings ini(Path(), QSettings::IniFormat);
            s.SaveSetupPages(ini);
        }
        QSettings ini(Path(), QSettings::IniFormat);
        std::map<QString, QString> values;
        for (const QString& key : ini.allKeys())
            values[key] = ini.value(key).toString();
        return values;
    }
    QTemporaryDir m_dir;
    int m_generation = 0;
};

// Every key of the seven pages with the value an empty profile gives it.
const std::vector<std::pair<const char*, const char*>> kDefaults = {
    {"Settings/Utc_Offset", "0"},
    {"Settings/Utc_Min_Offset", "0"},
    {"Settings/LinesPerPage", "50"},
    {"Settings/AskYesNo", "1"},
    {"Settings/Callname", ""},
    {"Settings/Labels", "0"},
    {"Settings/Callbook", "0"},
    {"Settings/CallbookDrive", ""}, // no drive letters on this system
    {"Settings/Latitude", "0"},
    {"Settings/Longitude", "0"},
    {"Settings/CommPort1", "0"},
    {"Settings/BaudRate1", "9600"},
    {"Settings/Parity1", "None"},
    {"Settings/DataBits1", "8"},
    {"Settings/StopBits1", "1"},
    {"Settings/CommDevice1", ""},
    {"Settings/CommPort2", "0"},
    {"Settings/BaudRate2", "4800"},
    {"Settings/Parity2", "None"},
    {"Settings/DataBits2", "8"},
    {"Settings/StopBits2", "2"},
    {"Settings/CommDevice2", ""},
    {"Settings/Transceiver", "0"},
    {"Settings/PollingSec", "5"},
    {"Settings/RigctldHost", "localhost"},
    {"Settings/RigctldPort", "4532"},
    {"Settings/Dxcc", "16383"},
    {"Settings/Cont", "63"},
    {"Settings/ShowNoQso", "0"},
    {"Settings/ShowNeedMode", "0"},
    {"Settings/ShowNeed", "0"},
    {"Settings/SoundNoQso", "1"},
    {"Settings/SoundNeedMode", "1"},
    {"Settings/SoundNeed", "1"},
    {"Settings/Opstarten", "0"},
    {"BandEdge/160L", "1810"},
    {"BandEdge/160Cw", "1838"},
    {"BandEdge/160Ssb", "1842"},
    {"BandEdge/160H", "1850"},
    {"BandEdge/30Ssb", "10150"},
    {"BandEdge/30H", "10150"},
    {"BandEdge/20Ssb", "14112"},
    {"BandEdge/10Cw", "28200"},
    {"BandEdge/6Ssb", "50100"},
    {"BandEdge/2L", "144000"},
    {"BandEdge/2H", "144600"},
    {"NAW_gegevens/Naam", ""},
    {"NAW_gegevens/VanBoven", "10"},
    {"NAW_gegevens/VanLinks", "10"},
    {"NAW_gegevens/RegelHoogte", "5"},
    {"NAW_gegevens/VanBovenAdres", "60"},
    {"NAW_gegevens/VanLinksAdres", "90"},
    {"NAW_gegevens/RegelHoogteAdres", "7"},
    {"NAW_gegevens/HoogteEnvelop", "162"},
    {"NAW_gegevens/BreedteEnvelop", "114"},
    {"NAW_gegevens/MargeEnvelop", "5"},
    {"NAW_gegevens/ShowSender", "1"},
    {"Label_gegevens/hoogtelabel", "900"},
    {"Label_gegevens/m_breedtelabel", "1400"},
    {"Label_gegevens/hoogtetussenlabels", "0"},
    {"Label_gegevens/breedtetussenlabels", "0"},
    {"Label_gegevens/margelinks", "0"},
    {"Label_gegevens/margeboven", "0"},
    {"Label_gegevens/aantallabelskolom", "1"},
    {"Label_gegevens/aantallabelsrij", "1"},
    {"Label_gegevens/eerstelabel", "1"},
    {"Label_gegevens/aantalQsoPerLabel", "4"},
    {"Label_gegevens/thanks", "Thanks"},
    {"Label_gegevens/please", "Please"},
    {"Label_gegevens/DateFormat", "0"},
    {"Label_gegevens/NulMetStreep", "1"},
    {"Label_gegevens/RectLabel", "1"},
    {"Label_gegevens/LabelLofD", "0"},
    {"Label_gegevens/NaamLabelFile", "QslLabel.qsl"},
};

TEST_F(SettingsTest, EmptyProfileGivesEveryDefaultAndSavesEveryKeyOfTheSevenPages) {
    const DreloSettings s = Loaded();
    const auto saved = Saved(s);
    for (const auto& [key, value] : kDefaults) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(saved.count(QLatin1String(key)));
        EXPECT_EQ(saved.at(QLatin1String(key)), QLatin1String(value));
    }
    // 10 + 17 + 9 keys in "Settings" (the serial page's 13 and its two device paths and the
    // rigctld server), 44 band edges, 15 envelope and 17 label keys; the alerts are written by
    // their own dialog only.
    EXPECT_EQ(saved.size(), size_t(36 + 44 + 15 + 17));
    for (const auto& [key, value] : saved)
        EXPECT_FALSE(key.startsWith(QLatin1String("Settings/Alert"))) << key.toStdString();
    EXPECT_FALSE(s.serial.internet.isEmpty());
    EXPECT_EQ(s.serial.PollingMs(), 6000);
    EXPECT_EQ(s.alert.aktivate, true);
    EXPECT_EQ(s.alert.alertLand[9], 0);
    EXPECT_FALSE(s.filter.dxcc[SetupFilter::kShowAllSpots]);
    EXPECT_TRUE(s.filter.dxcc[SetupFilter::kDigitalModes]);
}

TEST_F(SettingsTest, ChangedValuesSurviveSaveAndLoad) {
    DreloSettings s;
    s.main.utcOffset = -5;
    s.main.callname = QStringLiteral("PA3XYZ");
    s.main.latitude = QStringLiteral("52.5");
    s.main.longitude = QStringLiteral("-4.75");
    s.serial.trx.commPort = 3;
    s.serial.trx.parity = QStringLiteral("Even");
    s.serial.transceiver = 4;
    s.serial.pollingSec = 19;
    s.filter.dxcc[3] = false;
    s.filter.cont[5] = false;
    s.filter.opstarten = true;
    s.bandEdges.bands[4].ssb = 14150;
    s.envelope.naam = QStringLiteral("J. Jansen");
    s.envelope.showSender = false;
    s.labels.aantalQsoPerLabel = 6;
    s.labels.margeLinks = -20;
    s.labels.labelLofD = 1;
    Saved(s);
    const DreloSettings r = Loaded();
    EXPECT_EQ(r.main.utcOffset, -5);
    EXPECT_EQ(r.main.callname, QStringLiteral("PA3XYZ"));
    EXPECT_DOUBLE_EQ(r.main.latitudeValue, 52.5);
    EXPECT_DOUBLE_EQ(r.main.longitudeValue, -4.75);
    EXPECT_EQ(r.serial.trx.commPort, 3);
    EXPECT_EQ(r.serial.trx.parity, QStringLiteral("Even"));
    EXPECT_EQ(r.serial.transceiver, 4);
    EXPECT_EQ(r.serial.PollingMs(), 20000);
    EXPECT_EQ(SetupFilter::Pack(r.filter.dxcc), 0x3FFF & ~8);
    EXPECT_EQ(SetupFilter::Pack(r.filter.cont), 31);
    EXPECT_TRUE(r.filter.opstarten);
    EXPECT_EQ(r.bandEdges.bands[4].ssb, 14150);
    EXPECT_EQ(r.envelope.naam, QStringLiteral("J. Jansen"));
    EXPECT_FALSE(r.envelope.showSender);
    EXPECT_EQ(r.labels.aantalQsoPerLabel, 6);
    EXPECT_EQ(r.labels.margeLinks, -20);
    EXPECT_EQ(r.labels.labelLofD, 1);
}

TEST_F(SettingsTest, BitSetsUnpackOneBoxPerBitAndPackBack) {
    for (int bits : {0, 1, 0x3FFF, 0x8000, 0xFFFF, 0x5A5A}) {
        const auto boxes = SetupFilter::Unpack<16>(bits);
        EXPECT_EQ(SetupFilter::Pack(boxes), bits);
        EXPECT_EQ(boxes[15], (bits & 0x8000) != 0);
    }
    WriteRaw("[Settings]\nDxcc=0\nCont=21\n");
    DreloSettings none = Loaded();
    for (bool box : none.filter.dxcc)
        EXPECT_FALSE(box);
    EXPECT_EQ(none.filter.cont, (std::array<bool, 6>{true, false, true, false, true, false}));
    WriteRaw("[Settings]\nDxcc=65535\n");
    for (bool box : Loaded().filter.dxcc)
        EXPECT_TRUE(box);
}

TEST_F(SettingsTest, CallbookDriveLetterGetsItsRootWhenReadAndIsStoredSo) {
    WriteRaw("[Settings]\nCallbookDrive=E\n");
    DreloSettings s = Loaded();
    EXPECT_EQ(s.main.callbookDrive, QStringLiteral("E:\\"));
    EXPECT_EQ(Saved(s).at(QStringLiteral("Settings/CallbookDrive")), QStringLiteral("E:\\"));
    WriteRaw("[Settings]\nCallbookDrive=/media/cdrom\n");
    EXPECT_EQ(Loaded().main.callbookDrive, QStringLiteral("/media/cdrom"));
}

// Values of the wrong type load as the default, numbers out of range as the nearest limit,
// list indexes and bit sets out of range as the default.
struct BadValue {
    const char* raw;
    std::function<QVariant(const DreloSettings&)> field;
    QVariant expected;
};

TEST_F(SettingsTest, BadProfileValuesLoadAsDefaultsOrNearestLimits) {
    const std::vector<BadValue> cases = {
        {"[Settings]\nLinesPerPage=abc\n", [](auto& s) { return s.main.linesPerPage; }, 50},
        {"[Settings]\nLinesPerPage=-3\n", [](auto& s) { return s.main.linesPerPage; }, 5},
        {"[Settings]\nLinesPerPage=99999999999999999999999\n", [](auto& s) { return s.main.linesPerPage; },
         5000},
        {"[Settings]\nLinesPerPage=12.5\n", [](auto& s) { return s.main.linesPerPage; }, 50},
        {"[Settings]\nLinesPerPage=\" 77 \"\n", [](auto& s) { return s.main.linesPerPage; }, 77},
        {"[Settings]\nUtc_Offset=-40\n", [](auto& s) { return s.main.utcOffset; }, -12},
        {"[Settings]\nUtc_Min_Offset=60\n", [](auto& s) { return s.main.utcMinOffset; }, 59},
        {"[Settings]\nDxcc=99999\n", [](auto& s) { return SetupFilter::Pack(s.filter.dxcc); }, 0x3FFF},
        {"[Settings]\nDxcc=-1\n", [](auto& s) { return SetupFilter::Pack(s.filter.dxcc); }, 0x3FFF},
        {"[Settings]\nCont=64\n", [](auto& s) { return SetupFilter::Pack(s.filter.cont); }, 63},
        {"[Settings]\nCommPort2=9\n", [](auto& s) { return s.serial.trx.commPort; }, 0},
        {"[Settings]\nTransceiver=7\n", [](auto& s) { return s.serial.transceiver; }, 0},
        {"[Settings]\nTransceiver=6\n", [](auto& s) { return s.serial.transceiver; }, 6},
        {"[Settings]\nRigctldPort=70000\n", [](auto& s) { return s.serial.rigctldPort; }, 65535},
        {"[Settings]\nCommDevice2=\" /dev/ttyUSB0\"\n", [](auto& s) { return s.serial.trx.device; },
         " /dev/ttyUSB0"},
        {"[Settings]\nPollingSec=20\n", [](auto& s) { return s.serial.pollingSec; }, 5},
        {"[Settings]\nBaudRate1=115200\n", [](auto& s) { return s.serial.packet.baudRate; }, "9600"},
        {"[Settings]\nStopBits2=1.5\n", [](auto& s) { return s.serial.trx.stopBits; }, "1.5"},
        {"[Settings]\nAskYesNo=nonsense\n", [](auto& s) { return s.main.askYesNo; }, true},
        {"[Settings]\nAskYesNo=0\n", [](auto& s) { return s.main.askYesNo; }, false},
        {"[Settings]\nCallname=ABCDEFGHIJKLMNOP\n", [](auto& s) { return s.main.callname; }, "ABCDEFGHIJKL"},
        {"[Settings]\nInternet=http://a.example/x?a=1,b=2\n", [](auto& s) { return s.serial.internet; },
         "http://a.example/x?a=1,b=2"},
        {"[Settings]\nLatitude=52.3N\n", [](auto& s) { return s.main.latitudeValue; }, 52.3},
        {"[Settings]\nLongitude=west\n", [](auto& s) { return s.main.longitudeValue; }, 0.0},
        {"[Settings]\nLongitude=1e999\n", [](auto& s) { return s.main.longitudeValue; }, 0.0},
        {"[BandEdge]\n160L=1700\n", [](auto& s) { return s.bandEdges.bands[0].low; }, 1800},
        {"[BandEdge]\n2H=150000\n", [](auto& s) { return s.bandEdges.bands[10].high; }, 148000},
        {"[BandEdge]\n20Cw=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint)\n",
         [](auto& s) { return s.bandEdges.bands[4].cw; }, 14070},
        {"[NAW_gegevens]\nVanBoven=0\n", [](auto& s) { return s.envelope.vanBoven; }, 1},
        {"[NAW_gegevens]\nMargeEnvelop=101\n", [](auto& s) { return s.envelope.margeEnvelop; }, 100},
        {"[Label_gegevens]\naantalQsoPerLabel=7\n", [](auto& s) { return s.labels.aantalQsoPerLabel; }, 6},
        {"[Label_gegevens]\naantallabelskolom=0\n", [](auto& s) { return s.labels.aantalLabelsKolom; }, 1},
        {"[Label_gegevens]\nDateFormat=6\n", [](auto& s) { return s.labels.dateFormat; }, 0},
        {"[Settings]\\Alert\nAlertLand3=457\n", [](auto& s) { return s.alert.alertLand[3]; }, 0},
        {"[Settings]\nAlert\\AlertLand3=456\n", [](auto& s) { return s.alert.alertLand[3]; }, 456},
        {"[Settings]\nAlert\\AlertMode=10\n", [](auto& s) { return s.alert.alertMode; }, 0},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.raw);
        WriteRaw(c.raw);
        const QVariant got = c.field(Loaded());
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-9);
        else
            EXPECT_EQ(got.toString(), c.expected.toString());
    }
}

TEST_F(SettingsTest, BinaryProfileLoadsWithinLimits) {
    QByteArray junk("[Settings]\nLinesPerPage=");
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) % 256));
    junk.append("\n[BandEdge\n160L=\x01\x02\n");
    WriteRaw(junk);
    const DreloSettings s = Loaded();
    EXPECT_TRUE(SetupMain::kLinesPerPage.Contains(s.main.linesPerPage));
    EXPECT_TRUE(SetupBandEdges::kLimits[0].Contains(s.bandEdges.bands[0].low));
    EXPECT_LE(s.main.callname.size(), SetupMain::kCallnameLength);
}

TEST_F(SettingsTest, AlertSettingsRoundTripUnderTheirOwnSection) {
    DreloSettings s;
    s.alert.alertCall = QStringLiteral("VP8XX");
    s.alert.alertLand = {10, 20, 30, 0, 0, 0, 0, 0, 0, 456};
    s.alert.eenMaligAlert = true;
    {
        QSettings ini(Path(), QSettings::IniFormat);
        s.alert.Save(ini);
    }
    QSettings ini(Path(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Settings/Alert/AlertLand9")).toInt(), 456);
    const DreloSettings r = Loaded();
    EXPECT_EQ(r.alert.alertCall, QStringLiteral("VP8XX"));
    EXPECT_EQ(r.alert.alertLand, s.alert.alertLand);
    EXPECT_TRUE(r.alert.eenMaligAlert);
}

TEST_F(SettingsTest, StoredTransceiverPortIsReadBeforeApplying) {
    WriteRaw("[Settings]\nCommPort2=4\n");
    QSettings ini(Path(), QSettings::IniFormat);
    EXPECT_EQ(SetupSerial::StoredTrxCommPort(ini), 4);
    EXPECT_EQ(ini.group(), QString());
}

} // namespace
