#pragma once
#include "radio/CatProtocol.h"
#include "radio/TrxModels.h"

// FT-1000MP: 16-byte status reply, frequency in 1/160 of 100 Hz; the transceiver window drives it.
class Ft1000mpProtocol : public CatProtocol {
public:
    int Model() const override { return kTrxFt1000mp; }
    CatCommand ReadQuery() const override;
    int ReplyLength() const override { return 16; }
    std::optional<TrxReading> DecodeReply(QByteArrayView reply) const override;
    std::optional<CatCommand> KeypadCommand(const QString& hertzDigits, bool vfoB) const override;
    std::optional<CatCommand> FilterCommand(int column, int row) const override;
    std::optional<CatCommand> ModeCommand(ModeButton button) const override;

protected:
    CatCommand TuneModeCommand(TuneMode mode) const override;
    std::optional<CatCommand> TuneFrequencyCommand(const QString& kilohertz) const override;
};

// FT-990: the FT-1000MP's query and tuning; frequency in 10 Hz steps; no window commands.
class Ft990Protocol : public Ft1000mpProtocol {
public:
    int Model() const override { return kTrxFt990; }
    std::optional<TrxReading> DecodeReply(QByteArrayView reply) const override;
    std::optional<CatCommand> KeypadCommand(const QString&, bool) const override { return std::nullopt; }
    std::optional<CatCommand> FilterCommand(int, int) const override { return std::nullopt; }
    std::optional<CatCommand> ModeCommand(ModeButton) const override { return std::nullopt; }
};

// FT-890: 19-byte reply, its own mode table, no RTTY mode to tune to.
class Ft890Protocol : public Ft990Protocol {
public:
    int Model() const override { return kTrxFt890; }
    int ReplyLength() const override { return 19; }
    std::optional<TrxReading> DecodeReply(QByteArrayView reply) const override;

protected:
    CatCommand TuneModeCommand(TuneMode mode) const override;
};

// FT-897 and FT-817: 5-byte reply of four BCD frequency bytes and the mode.
class Ft897Protocol : public CatProtocol {
public:
    explicit Ft897Protocol(int model = kTrxFt897) : m_model(model) {}
    int Model() const override { return m_model; }
    CatCommand ReadQuery() const override;
    int ReplyLength() const override { return 5; }
    std::optional<TrxReading> DecodeReply(QByteArrayView reply) const override;

protected:
    CatCommand TuneModeCommand(TuneMode mode) const override;
    std::optional<CatCommand> TuneFrequencyCommand(const QString& kilohertz) const override;

private:
    int m_model;
};
