#pragma once
#include "radio/CatCommand.h"

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The commands the program sends a radio, as pure functions: tuning to a spot and the
// transceiver window's keypad, filter and mode buttons. One class per model.
class TrxCommands {
public:
    // The transceiver window's filter buttons: two columns of five, rows 250, 500, 2.0k, 2.4k
    // and Thru (column 0) or 6.0k (column 1).
    static constexpr int kFilterRows = 5;
    // The window's mode buttons, in their order.
    enum ModeButton {
        kLsb,
        kUsb,
        kCw,
        kCwR,
        kAm,
        kFm,
        kRttyLsb,
        kRttyUsb,
        kPktLsb,
        kPktFm,
        kModeButtonCount
    };

    virtual ~TrxCommands() = default;
    virtual int Model() const = 0;

    // Tuning to a spot: the mode command (none for a mode other than CW, SSB or RTTY, compared
    // without regard to case) and the frequency command, in that order. Kilohertz as the spot
    // list shows them ("7025.5"); no commands at all for a text that is no frequency or one the
    // radio cannot be sent.
    std::vector<CatCommand> TuneCommands(const QString& kilohertz, const QString& mode) const;

    // The transceiver window's commands; nothing for a model the window does not drive.
    // "Ent": the entry's digits in hertz (up to eleven), for VFO A or B.
    virtual std::optional<CatCommand> KeypadCommand(const QString& hertzDigits, bool vfoB) const;
    // A filter button: column 0 or 1, row 0..4.
    virtual std::optional<CatCommand> FilterCommand(int column, int row) const;
    virtual std::optional<CatCommand> ModeCommand(ModeButton button) const;

protected:
    enum TuneMode { kTuneCw, kTuneLsb, kTuneUsb, kTuneRtty };
    virtual CatCommand TuneModeCommand(TuneMode mode) const = 0;
    // Kilohertz with exactly one decimal ("7025.5"); nothing when the radio cannot take it.
    virtual std::optional<CatCommand> TuneFrequencyCommand(const QString& kilohertz) const = 0;
};

// A serial model: its read query, the length of the reply and what the reply says.
class CatProtocol : public TrxCommands {
public:
    virtual CatCommand ReadQuery() const = 0;
    virtual int ReplyLength() const = 0;
    // The reading a reply of exactly ReplyLength() bytes gives; nothing when it is garbage.
    virtual std::optional<TrxReading> DecodeReply(QByteArrayView reply) const = 0;
};

// The protocol of a serial model (0..5); nullptr for any other number.
std::unique_ptr<CatProtocol> MakeCatProtocol(int model);

// The reading's mode from the mode value of a reply: Yaesu tables 1 (FT-1000MP, FT-990),
// 2 (FT-890) and 3 (FT-897, FT-817); Kenwood's mode character (-1 for one no radio sends).
int YaesuMode(int table, int value);
int KenwoodMode(char modeCharacter);
