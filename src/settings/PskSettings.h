#pragma once
#include <QSettings>
#include <QString>
#include <QtGlobal>
#include <array>

// A font as the PSK31 window stores it: the fields of a Windows LOGFONT that the profile keeps.
struct PskFont {
    QString face = QStringLiteral("Arial");
    int weight = 0;   // 0 = the face's normal weight, 400 normal, 700 bold
    int height = -10; // negative: the character height in pixels
    int outPrecision = 4;
    int clipPrecision = 0;
    int quality = 2;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    int charSet = 0;
    int pitchAndFamily = 0x22;

    bool operator==(const PskFont&) const = default;
};

struct PskMacro {
    QString title;
    QString text; // at most PskSettings::kMacroLength characters; line ends are CR LF

    bool operator==(const PskMacro&) const = default;
};

// Colours are Windows COLORREF values, 0x00BBGGRR.
using PskPalette = std::array<quint32, 256>;

// The PSK31 window's settings, macros included. They live in their own profile keys as lists of
// decimal integers joined by ':' (a format other programs of the station read too), so they have
// no field table: Load reads every key or none.
struct PskSettings {
    static constexpr int kMacroSets = 5;
    static constexpr int kMacroKeys = 10;
    static constexpr int kMacroLength = 200;
    static constexpr int kCallLength = 12;
    static constexpr int kDuplexAfcLimit = 3000; // an AFC limit of 3000 means duplex satellite mode

    enum Tab { kSpectrum, kWaterfall, kInput, kDataSync };
    enum Colour { kReceiveBackground, kTransmitBackground, kReceiveText, kTransmitText, kSentText };
    enum FontIndex { kReceiveFont, kTransmitFont, kSentFont };
    // Bits of waveFlags.
    static constexpr int kWaveInput = 1, kWaveLogInput = 2, kWaveLogTransmit = 4, kWaveNoSoundOutput = 8,
                         kWaveEchoInput = 16;

    QString callsign; // the program's "Settings"/"Callname"

    bool afc = true;
    bool slashZero = true;
    bool slowDisplay = false;
    bool net = true;
    bool lowerSideband = false;
    bool echoTx = true;
    bool autoTextSelect = true;
    bool localTime = false;
    bool append = false;
    bool txOffsetMode = false;
    bool justLog = false;
    bool psk63 = false;

    int squelchThreshold = 25; // percent
    int displayTab = kSpectrum;
    int rxFrequency = 1000;
    int txFrequency = 1000;
    int mode = 0;                // 0 BPSK, 1 QPSK
    int pttPort = 0;             // 0 none, 1..8 COM1..COM8
    int spectrumPosition = 1000; // receive bin of the Spectrum tab
    int spectrumZoom = 1;
    int waterfallPosition = 1000;
    int waterfallZoom = 1;
    int clockAdjust = 0; // ppm
    int macroSet = 0;
    int displayStart = 200;
    int displayEnd = 3500;
    int afcLimit = 100;
    int squelchSpeed = 75;
    int soundCard = -1;      // -1 any available, 0 primary, 1 secondary
    int waveStartOffset = 0; // seconds
    int waveFlags = 0;
    int waveTimeLimit = 1; // minutes
    int txOffset = 0;

    std::array<quint32, 5> colours{0x000000, 0x000000, 0x00FF00, 0x0000FF, 0x00FFFF};
    std::array<PskFont, 3> fonts{};
    std::array<std::array<PskMacro, kMacroKeys>, kMacroSets> macros = DefaultMacros();

    QString filePath = QStringLiteral("C:\\textfile.txt"); // the text file "Send File" starts at
    QString inFilePath;                                    // wave input
    QString outFilePath;                                   // wave output
    QString palettePath;                                   // waterfall palette; empty: the built-in one

    PskPalette palette = BuiltInPalette();

    bool Duplex() const { return afcLimit == kDuplexAfcLimit; }

    // Reads every key; true when all were there, each with exactly its number of values. On
    // false every setting has its default. Values out of their range are brought into it.
    bool Load(QSettings& settings);
    // Writes every key; false when the profile could not be written.
    bool Save(QSettings& settings) const;

    static std::array<std::array<PskMacro, kMacroKeys>, kMacroSets> DefaultMacros();
    static PskPalette BuiltInPalette();

    bool operator==(const PskSettings&) const = default;

private:
    bool Read(QSettings& settings);
    void Limit();
};
