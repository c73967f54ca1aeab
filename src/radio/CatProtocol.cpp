/*
 * Maps model numbers to window titles and protocol objects, turns Yaesu mode values and Kenwood
 * mode characters into the log's modes, and holds the tuning logic that all of TrxCommands'
 * subclasses share. TuneCommands normalizes the spot frequency and asks the model's
 * TuneFrequencyCommand before it builds anything. Only then does it choose a mode command through
 * the model's TuneModeCommand, so a model supplies just those two builders. The keypad, filter and
 * mode defaults here return nothing for a model that does not override them.
 */
#include "radio/CatProtocol.h"

#include "callsign/Modes.h"
#include "radio/CatText.h"
#include "radio/KenwoodProtocol.h"
#include "radio/TrxModels.h"
#include "radio/YaesuProtocols.h"

QString TrxReading::Text() const {
    // The mode's number is followed directly by the frequency text, with no separator between
    // them.
    return QString::number(mode) + frequency;
}

QString TrxWindowTitle(int model) {
    switch (model) {
    case kTrxFt1000mp:
        return QStringLiteral("Yaesu Ft1000mp");
    case kTrxKenwood:
        return QStringLiteral("Kenwood");
    case kTrxFt990:
        return QStringLiteral("Yaesu Ft990");
    case kTrxFt897:
        return QStringLiteral("Yaesu Ft897");
    case kTrxRigctld:
        return QStringLiteral("Hamlib rigctld");
    default:
        return QStringLiteral("Transceiver");
    }
}

std::vector<CatCommand> TrxCommands::TuneCommands(const QString& kilohertz, const QString& mode) const {
    const std::optional<QString> khz = NormalizeKilohertz(kilohertz);
    // Both checks run before any command is built, so a frequency that cannot be sent yields an
    // empty list rather than a lone mode change.
    if (!khz)
        return {};
    const std::optional<CatCommand> frequency = TuneFrequencyCommand(*khz);
    if (!frequency)
        return {};
    std::vector<CatCommand> commands;
    const QString m = mode.trimmed().toUpper();
    if (m == QLatin1String("CW"))
        commands.push_back(TuneModeCommand(kTuneCw));
    else if (m == QLatin1String("SSB"))
        commands.push_back(TuneModeCommand(IsLowerSideband(*khz) ? kTuneLsb : kTuneUsb));
    else if (m == QLatin1String("RTTY"))
        commands.push_back(TuneModeCommand(kTuneRtty));
    // The frequency goes after the mode command.
    commands.push_back(*frequency);
    return commands;
}

std::optional<CatCommand> TrxCommands::KeypadCommand(const QString&, bool) const {
    return std::nullopt;
}
std::optional<CatCommand> TrxCommands::FilterCommand(int, int) const {
    return std::nullopt;
}
std::optional<CatCommand> TrxCommands::ModeCommand(ModeButton) const {
    return std::nullopt;
}

int YaesuMode(int table, int value) {
    switch (table) {
    case 1:
    case 2: {
        static const int modes1[8] = {kModeSsb, kModeSsb,  kModeCw,   kModeAm,
                                      kModeFm,  kModeRtty, kModeRtty, kModeCw};
        static const int modes2[8] = {kModeSsb, kModeSsb, kModeCw, kModeAm,
                                      kModeFm,  kModeCw,  kModeCw, kModeCw};
        // Masking with 7 keeps the index inside the eight-entry tables: value 13 becomes 5, which
        // is RTTY in table 1 and CW in table 2.
        return (table == 1 ? modes1 : modes2)[value & 7];
    }
    // Any table number other than 1 or 2 reads the value directly instead of through a table.
    default:
        switch (value) {
        case 0:
        case 1:
            return kModeSsb;
        case 4:
            return kModeAm;
        case 6:
        case 8:
            return kModeFm;
        case 10:
        case 12:
            return kModeRtty;
        default:
            return kModeCw; // 2, 3, 5, 7, 9, 11 and above 12
        }
    }
}

int KenwoodMode(char modeCharacter) {
    switch (modeCharacter) {
    case '1':
    case '2':
    case '9':
        return kModeSsb;
    case '3':
    case '7':
    case '8':
        return kModeCw;
    case '4':
        return kModeFm;
    case '5':
        return kModeAm;
    case '6':
        return kModeRtty;
    default:
        // DecodeReply rejects a reply whose character maps to -1.
        return -1;
    }
}

std::unique_ptr<CatProtocol> MakeCatProtocol(int model) {
    switch (model) {
    case kTrxFt1000mp:
        return std::make_unique<Ft1000mpProtocol>();
    case kTrxKenwood:
        return std::make_unique<KenwoodProtocol>();
    case kTrxFt990:
        return std::make_unique<Ft990Protocol>();
    case kTrxFt897:
    // The FT-897 and FT-817 share one class, which is handed the model number.
    case kTrxFt817:
        return std::make_unique<Ft897Protocol>(model);
    case kTrxFt890:
        return std::make_unique<Ft890Protocol>();
    default:
        // This covers kTrxRigctld and unknown numbers.
        return nullptr;
    }
}
