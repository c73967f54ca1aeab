// The Yaesu models: five-byte command blocks (four parameter bytes, then the opcode) and binary
// status replies.
#include "radio/YaesuProtocols.h"
#include "radio/CatProtocol.h"
#include "radio/CatText.h"
#include "radio/TrxModels.h"

namespace {
quint32 BigEndian(QByteArrayView bytes) {
    quint32 value = 0;
    for (const char c : bytes)
        value = (value << 8) | quint8(c);
    return value;
}

// The eight digits d0..d7 of a tune frequency in 10 Hz steps; empty when it has more.
QString TenHertzDigits(const QString& kilohertz) {
    return PaddedDigits(kilohertz, 1, 8);
}
} // namespace

// --- FT-1000MP, and FT-990 and FT-890 which share its commands ---

CatCommand Ft1000mpProtocol::ReadQuery() const {
    return CatCommand::Yaesu(0x00, 0x00, 0x00, 0x02, 0x10);
}

std::optional<TrxReading> Ft1000mpProtocol::DecodeReply(QByteArrayView reply) const {
    if (reply.size() != ReplyLength())
        return std::nullopt;
    return TrxReading{YaesuMode(1, quint8(reply[7])), HundredHertzText(BigEndian(reply.sliced(1, 4)) / 160)};
}

CatCommand Ft1000mpProtocol::TuneModeCommand(TuneMode mode) const {
    static const quint8 values[] = {2, 0, 1, 8}; // CW, LSB, USB, RTTY
    return CatCommand::Yaesu(0x00, 0x00, 0x00, values[mode], 0x0C);
}

std::optional<CatCommand> Ft1000mpProtocol::TuneFrequencyCommand(const QString& kilohertz) const {
    const QString d = TenHertzDigits(kilohertz);
    if (d.isEmpty())
        return std::nullopt;
    return CatCommand::Yaesu(Bcd(d[6], d[7]), Bcd(d[4], d[5]), Bcd(d[2], d[3]), Bcd(d[0], d[1]), 0x0A);
}

std::optional<CatCommand> Ft1000mpProtocol::KeypadCommand(const QString& hertzDigits, bool vfoB) const {
    const QString d = hertzDigits.rightJustified(11, QLatin1Char('0'));
    if (d.size() != 11)
        return std::nullopt;
    // The 100 MHz digit d2 has no place in the block (the radio covers HF only).
    return CatCommand::Yaesu(Bcd(d[8], d[9]), Bcd(d[6], d[7]), Bcd(d[4], d[5]),
                             quint8(d[3].digitValue() & 15), vfoB ? 0x8A : 0x0A);
}

std::optional<CatCommand> Ft1000mpProtocol::FilterCommand(int column, int row) const {
    static const quint8 widths[kFilterRows] = {3, 2, 1, 0, 4}; // 250, 500, 2.0k, 2.4k, Thru/6.0k
    if (column < 0 || column > 1 || row < 0 || row >= kFilterRows)
        return std::nullopt;
    return CatCommand::Yaesu(quint8(column + 1), 0x00, 0x00, widths[row], 0x8C);
}

std::optional<CatCommand> Ft1000mpProtocol::ModeCommand(ModeButton button) const {
    static const quint8 modes[kModeButtonCount] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11};
    if (button < 0 || button >= kModeButtonCount)
        return std::nullopt;
    return CatCommand::Yaesu(0x00, 0x00, 0x00, modes[button], 0x0C);
}

std::optional<TrxReading> Ft990Protocol::DecodeReply(QByteArrayView reply) const {
    if (reply.size() != ReplyLength())
        return std::nullopt;
    return TrxReading{YaesuMode(1, quint8(reply[7])), HundredHertzText(BigEndian(reply.sliced(1, 3)) / 10)};
}

std::optional<TrxReading> Ft890Protocol::DecodeReply(QByteArrayView reply) const {
    if (reply.size() != ReplyLength())
        return std::nullopt;
    return TrxReading{YaesuMode(2, quint8(reply[7])), HundredHertzText(BigEndian(reply.sliced(2, 3)) / 10)};
}

CatCommand Ft890Protocol::TuneModeCommand(TuneMode mode) const {
    static const quint8 values[] = {2, 0, 1, 0}; // CW, LSB, USB, RTTY (the radio has none: LSB)
    return CatCommand::Yaesu(0x00, 0x00, 0x00, values[mode], 0x0C);
}

// --- FT-897 and FT-817 ---

CatCommand Ft897Protocol::ReadQuery() const {
    return CatCommand::Yaesu(0x00, 0x00, 0x00, 0x00, 0x03);
}

std::optional<TrxReading> Ft897Protocol::DecodeReply(QByteArrayView reply) const {
    if (reply.size() != ReplyLength())
        return std::nullopt;
    const std::optional<QString> frequency = BcdFrequencyText(reply.first(4));
    if (!frequency)
        return std::nullopt;
    return TrxReading{YaesuMode(3, quint8(reply[4])), *frequency};
}

CatCommand Ft897Protocol::TuneModeCommand(TuneMode mode) const {
    static const quint8 values[] = {2, 0, 1, 10}; // CW, LSB, USB, RTTY
    return CatCommand::Yaesu(values[mode], 0x00, 0x00, 0x00, 0x07);
}

std::optional<CatCommand> Ft897Protocol::TuneFrequencyCommand(const QString& kilohertz) const {
    const QString d = TenHertzDigits(kilohertz);
    if (d.isEmpty())
        return std::nullopt;
    return CatCommand::Yaesu(Bcd(d[0], d[1]), Bcd(d[2], d[3]), Bcd(d[4], d[5]), Bcd(d[6], d[7]), 0x01);
}
