#pragma once
#include "radio/CatProtocol.h"
#include "radio/TrxModels.h"

// Kenwood: ASCII commands ending in ";" (written in lower case; the radios take either case),
// the 38-character "IF" status reply.
class KenwoodProtocol : public CatProtocol {
public:
    int Model() const override { return kTrxKenwood; }
    CatCommand ReadQuery() const override;
    int ReplyLength() const override { return 38; }
    std::optional<TrxReading> DecodeReply(QByteArrayView reply) const override;
    std::optional<CatCommand> KeypadCommand(const QString& hertzDigits, bool vfoB) const override;
    std::optional<CatCommand> FilterCommand(int column, int row) const override;
    std::optional<CatCommand> ModeCommand(ModeButton button) const override;

protected:
    CatCommand TuneModeCommand(TuneMode mode) const override;
    std::optional<CatCommand> TuneFrequencyCommand(const QString& kilohertz) const override;
};
