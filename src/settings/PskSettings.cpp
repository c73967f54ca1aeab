#include "settings/PskSettings.h"

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

const QString kBools = QStringLiteral("Settings/BOOLs/BOOLs");
const QString kInts = QStringLiteral("Settings/INTs/INTs");
const QString kColors = QStringLiteral("Settings/Colors/Colors");
const char* const kFontKeys[3] = {"Rcv", "Xmit", "Sent"};
const QString kCallname = QStringLiteral("Settings/Callname");
const char* const kStringKeys[4] = {"FilePath", "InFilePath", "OutFilePath", "PalettePath"};

constexpr int kBoolCount = 15;
constexpr int kIntCount = 26;
constexpr int kColourCount = 5;
constexpr int kFontValues = 10;

QString FontKey(const char* name) {
    return QStringLiteral("Settings/Fonts/") + QLatin1String(name);
}
QString MacroKey(const char* kind, int set, int key) {
    return QStringLiteral("Settings/Macros/%1[%2][%3]").arg(QLatin1String(kind)).arg(set).arg(key);
}

// One decimal, hexadecimal (0x) or octal (leading 0) integer, as "%i" reads it, filling the whole
// text.
bool ParseInteger(const QString& text, long long* value) {
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(bytes.constData(), &end, 0);
    if (errno != 0 || end != bytes.constData() + bytes.size() || v < INT32_MIN || v > UINT32_MAX)
        return false;
    *value = v;
    return true;
}

// The list of a key: exactly count integers joined by ':', else false.
bool ReadList(QSettings& settings, const QString& key, int count, std::vector<long long>* values) {
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return false;
    const QStringList parts = stored.toString().split(QLatin1Char(':'));
    if (parts.size() != count)
        return false;
    values->clear();
    for (const QString& part : parts) {
        long long v = 0;
        if (!ParseInteger(part, &v))
            return false;
        values->push_back(v);
    }
    return true;
}

bool ReadText(QSettings& settings, const QString& key, QString* text) {
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return false;
    *text = stored.toString();
    return true;
}

QString JoinList(std::initializer_list<long long> values) {
    QStringList parts;
    for (long long v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(':'));
}

int Clamp(long long v, int low, int high) {
    return int(std::clamp<long long>(v, low, high));
}

} // namespace

std::array<std::array<PskMacro, PskSettings::kMacroKeys>, PskSettings::kMacroSets>
PskSettings::DefaultMacros() {
    std::array<std::array<PskMacro, kMacroKeys>, kMacroSets> m;
    for (auto& set : m)
        for (PskMacro& macro : set)
            macro.title = QStringLiteral("Undef");
    m[0][0] = {QStringLiteral("QSO Start"), QStringLiteral("'start''theircall' de 'mycall'")};
    m[0][1] = {QStringLiteral("QSO BTU"), QStringLiteral("BTU 'theirname' 'theircall' de 'mycall' kn'stop'")};
    m[0][2] = {QStringLiteral("QSO Final"), QStringLiteral(" 73's sk sk 'theircall' de 'mycall'cl'stop'")};
    QString cq = QStringLiteral("'start'");
    for (int i = 0; i < 3; ++i)
        cq += QStringLiteral("\r\nCQ CQ CQ de 'mycall' 'mycall'");
    cq += QStringLiteral(" k k k'cwid''stop'");
    m[0][3] = {QStringLiteral("CQ"), cq};
    m[0][4] = {QStringLiteral("Brag File"), QStringLiteral("<brag.txt>")};
    return m;
}

PskPalette PskSettings::BuiltInPalette() {
    // Black through blue, cyan, green and yellow to white; the strongest entry is black.
    PskPalette p{};
    auto rgb = [](int r, int g, int b) { return quint32(r) | quint32(g) << 8 | quint32(b) << 16; };
    for (int i = 0; i <= 62; ++i)
        p[size_t(i)] = rgb(0, 0, 4 * i);
    p[63] = rgb(0, 0, 255);
    for (int i = 64; i <= 126; ++i)
        p[size_t(i)] = rgb(0, 4 * (i - 64), 255);
    p[127] = p[128] = rgb(0, 255, 255);
    for (int i = 129; i <= 190; ++i)
        p[size_t(i)] = rgb(4 * (i - 128), 255, 256 - 4 * (i - 128));
    p[191] = rgb(255, 255, 0);
    for (int i = 192; i <= 253; ++i)
        p[size_t(i)] = rgb(255, 255, 4 * (i - 192));
    p[254] = rgb(255, 255, 255);
    p[255] = rgb(0, 0, 0);
    return p;
}

bool PskSettings::Load(QSettings& settings) {
    PskSettings read;
    if (!read.Read(settings)) {
        *this = PskSettings();
        return false;
    }
    read.Limit();
    *this = read;
    return true;
}

bool PskSettings::Read(QSettings& settings) {
    std::vector<long long> v;
    if (!ReadList(settings, kBools, kBoolCount, &v))
        return false;
    bool* const flags[12] = {&afc,           &slashZero,    &slowDisplay,    &net,
                             &lowerSideband, &echoTx,       &autoTextSelect, &localTime,
                             &append,        &txOffsetMode, &justLog,        &psk63};
    for (size_t i = 0; i < 12; ++i)
        *flags[i] = v[i] != 0;

    if (!ReadList(settings, kInts, kIntCount, &v))
        return false;
    int* const ints[21] = {
        &squelchThreshold, &displayTab,    &rxFrequency,       &txFrequency,   &mode,        &pttPort,
        &spectrumPosition, &spectrumZoom,  &waterfallPosition, &waterfallZoom, &clockAdjust, &macroSet,
        &displayStart,     &displayEnd,    &afcLimit,          &squelchSpeed,  &soundCard,   &waveStartOffset,
        &waveFlags,        &waveTimeLimit, &txOffset};
    for (size_t i = 0; i < 21; ++i)
        *ints[i] = Clamp(v[i], INT32_MIN, INT32_MAX);

    if (!ReadList(settings, kColors, kColourCount, &v))
        return false;
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = quint32(v[i]) & 0xFFFFFF;

    for (size_t i = 0; i < fonts.size(); ++i) {
        if (!ReadText(settings, FontKey(kFontKeys[i]) + QStringLiteral("Name"), &fonts[i].face))
            return false;
    }
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (!ReadList(settings, FontKey(kFontKeys[i]), kFontValues, &v))
            return false;
        PskFont& f = fonts[i];
        int* const fields[kFontValues] = {&f.weight,  &f.height,        &f.outPrecision, &f.clipPrecision,
                                          &f.quality, &f.italic,        &f.underline,    &f.strikeOut,
                                          &f.charSet, &f.pitchAndFamily};
        for (size_t k = 0; k < size_t(kFontValues); ++k)
            *fields[k] = Clamp(v[k], INT32_MIN, INT32_MAX);
    }

    for (int set = 0; set < kMacroSets; ++set) {
        for (int key = 0; key < kMacroKeys; ++key) {
            PskMacro& m = macros[size_t(set)][size_t(key)];
            if (!ReadText(settings, MacroKey("Title", set, key), &m.title) ||
                !ReadText(settings, MacroKey("Macro", set, key), &m.text))
                return false;
        }
    }
    if (!ReadText(settings, kCallname, &callsign))
        return false;
    QString* const strings[4] = {&filePath, &inFilePath, &outFilePath, &palettePath};
    for (size_t i = 0; i < 4; ++i) {
        if (!ReadText(settings, QStringLiteral("Settings/Strings/") + QLatin1String(kStringKeys[i]),
                      strings[i]))
            return false;
    }
    return true;
}

void PskSettings::Limit() {
    // The profile is a text file the operator may edit: every value comes into its range.
    squelchThreshold = std::clamp(squelchThreshold, 0, 100);
    if (displayTab < kSpectrum || displayTab > kDataSync)
        displayTab = kSpectrum;
    rxFrequency = std::clamp(rxFrequency, 0, 4000);
    txFrequency = std::clamp(txFrequency, 0, 4000);
    mode = std::clamp(mode, 0, 1);
    if (pttPort < 0 || pttPort > 8)
        pttPort = 0;
    spectrumPosition = std::clamp(spectrumPosition, 0, 2047);
    waterfallPosition = std::clamp(waterfallPosition, 0, 2047);
    spectrumZoom = std::clamp(spectrumZoom, 1, 4);
    waterfallZoom = std::clamp(waterfallZoom, 1, 4);
    clockAdjust = std::clamp(clockAdjust, -10000, 10000);
    macroSet = std::clamp(macroSet, 0, kMacroSets - 1);
    if (displayStart < 200 || displayEnd > 3500 || displayEnd - displayStart < 200) {
        displayStart = 200;
        displayEnd = 3500;
    }
    if (afcLimit != kDuplexAfcLimit)
        afcLimit = std::clamp(afcLimit, 5, 250);
    squelchSpeed = std::clamp(squelchSpeed, 10, 200);
    if (soundCard < -1 || soundCard > 1)
        soundCard = -1;
    waveStartOffset = std::clamp(waveStartOffset, 0, 80000);
    waveFlags &= 31;
    if (waveTimeLimit < 1 || waveTimeLimit > 1440)
        waveTimeLimit = 1;
    txOffset = std::clamp(txOffset, -100, 100);
    callsign = callsign.left(kCallLength);
    for (auto& set : macros) {
        for (PskMacro& m : set) {
            m.title = m.title.left(kMacroLength);
            m.text = m.text.left(kMacroLength);
        }
    }
}

bool PskSettings::Save(QSettings& settings) const {
    settings.setValue(kBools,
                      JoinList({afc, slashZero, slowDisplay, net, lowerSideband, echoTx, autoTextSelect,
                                localTime, append, txOffsetMode, justLog, psk63, 0, 0, 0}));
    settings.setValue(kInts, JoinList({squelchThreshold,
                                       displayTab,
                                       rxFrequency,
                                       txFrequency,
                                       mode,
                                       pttPort,
                                       spectrumPosition,
                                       spectrumZoom,
                                       waterfallPosition,
                                       waterfallZoom,
                                       clockAdjust,
                                       macroSet,
                                       displayStart,
                                       displayEnd,
                                       afcLimit,
                                       squelchSpeed,
                                       soundCard,
                                       waveStartOffset,
                                       waveFlags,
                                       waveTimeLimit,
                                       txOffset,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0}));
    settings.setValue(kColors, JoinList({colours[0], colours[1], colours[2], colours[3], colours[4]}));
    for (size_t i = 0; i < fonts.size(); ++i) {
        const PskFont& f = fonts[i];
        settings.setValue(FontKey(kFontKeys[i]) + QStringLiteral("Name"), f.face);
        settings.setValue(FontKey(kFontKeys[i]),
                          JoinList({f.weight, f.height, f.outPrecision, f.clipPrecision, f.quality, f.italic,
                                    f.underline, f.strikeOut, f.charSet, f.pitchAndFamily}));
    }
    for (int set = 0; set < kMacroSets; ++set) {
        for (int key = 0; key < kMacroKeys; ++key) {
            const PskMacro& m = macros[size_t(set)][size_t(key)];
            settings.setValue(MacroKey("Title", set, key), m.title);
            settings.setValue(MacroKey("Macro", set, key), m.text);
        }
    }
    settings.setValue(kCallname, callsign);
    const QString* const strings[4] = {&filePath, &inFilePath, &outFilePath, &palettePath};
    for (size_t i = 0; i < 4; ++i)
        settings.setValue(QStringLiteral("Settings/Strings/") + QLatin1String(kStringKeys[i]), *strings[i]);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
