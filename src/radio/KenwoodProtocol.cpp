/*
 * Builds Kenwood commands and decodes the radio's status reply. A read sends "if;" and expects a
 * fixed 38-byte reply that ends in ';'. The frequency comes from the digits after "IF" and the
 * mode from one character at a fixed offset. Outgoing frequencies are eleven hertz digits after
 * "fa" or "fb", modes are "md" plus a digit, and filters use "fw" or "sh" commands.
 */
#include "radio/KenwoodProtocol.h"

#include "radio/CatText.h"

CatCommand KenwoodProtocol::ReadQuery() const {
    return CatCommand::Block("if;"); // three bytes, sent as a block
}

std::optional<TrxReading> KenwoodProtocol::DecodeReply(QByteArrayView reply) const {
    // Offset of the mode character inside the 38-byte reply.
    constexpr int kModeCharacter = 29;
    // The length and the final ';' are checked first, so the fixed offsets below are always inside
    // the reply.
    if (reply.size() != ReplyLength() || reply.back() != ';')
        return std::nullopt;
    const std::optional<QString> frequency = KenwoodFrequencyText(reply);
    const int mode = KenwoodMode(reply[kModeCharacter]);
    if (!frequency || mode < 0)
        return std::nullopt;
    return TrxReading{mode, *frequency};
}

CatCommand KenwoodProtocol::TuneModeCommand(TuneMode mode) const {
    // Ordered as the TuneMode enum, which indexes this table.
    static const char* const texts[] = {"md3;", "md1;", "md2;", "md6;"}; // CW, LSB, USB, RTTY
    return CatCommand::Text(texts[mode]);
}

std::optional<CatCommand> KenwoodProtocol::TuneFrequencyCommand(const QString& kilohertz) const {
    // "7025.5" gives "00007025500" hertz; more than eleven digits gives an empty string and no
    // command.
    const QString hertz = PaddedDigits(kilohertz, 2, 11);
    if (hertz.isEmpty())
        return std::nullopt;
    return CatCommand::Text("fa" + hertz.toLatin1() + ';');
}

std::optional<CatCommand> KenwoodProtocol::KeypadCommand(const QString& hertzDigits, bool vfoB) const {
    // rightJustified pads but never truncates, so an entry of more than eleven digits keeps its
    // length and is refused.
    const QString d = hertzDigits.rightJustified(11, QLatin1Char('0'));
    if (d.size() != 11)
        return std::nullopt;
    return CatCommand::Text((vfoB ? "fb" : "fa") + d.toLatin1() + ';');
}

std::optional<CatCommand> KenwoodProtocol::FilterCommand(int column, int row) const {
    // Only the row picks the command, so both columns send the same one.
    static const char* const texts[kFilterRows] = {"fw0200;", "fw0500;", "sh03;", "sh05;", "sh11;"};
    if (column < 0 || column > 1 || row < 0 || row >= kFilterRows)
        return std::nullopt;
    return CatCommand::Text(texts[row]);
}

std::optional<CatCommand> KenwoodProtocol::ModeCommand(ModeButton button) const {
    // Indexed by ModeButton; the two packet buttons have no entry and give nothing.
    static const char* const texts[kModeButtonCount] = {"md1;", "md2;", "md3;", "md7;",  "md5;",
                                                        "md4;", "md6;", "md9;", nullptr, nullptr};
    if (button < 0 || button >= kModeButtonCount || !texts[button])
        return std::nullopt;
    return CatCommand::Text(texts[button]);
}
