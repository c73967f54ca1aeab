#pragma once
#include "radio/CatProtocol.h"
#include "radio/TrxModels.h"

#include <QString>
#include <optional>

// Hamlib's rigctld text protocol, as pure functions: "f" answers the frequency in hertz, "m" the
// mode name and the passband; "F <hertz>" and "M <mode> <passband>" set them and answer
// "RPRT 0" (a negative number on failure).

// The entry form's mode of a rigctld mode name: USB, LSB -> SSB; CW, CWR -> CW; RTTY, RTTYR ->
// RTTY; AM; FM. -1 for any other (the form keeps its mode).
int RigctldEntryMode(const QString& name);

// The frequency text of a frequency in hertz (100 Hz steps, truncated): 14195000 -> "14.195.0".
QString RigctldFrequencyText(qint64 hertz);

// The hertz of rigctld's frequency line ("14195000", also "14195000.000000"); nothing for
// anything else.
std::optional<qint64> ParseRigctldHertz(const QString& line);

// The result code of an "RPRT n" line; nothing when the line is none.
std::optional<int> ParseRigctldReport(const QString& line);

// The commands for rigctld: one line per command, each answered by one "RPRT" line.
class RigctldCommands : public TrxCommands {
public:
    int Model() const override { return kTrxRigctld; }
    // "F <hertz>"; for VFO B the frequency is set on VFO B and VFO A is selected again.
    std::optional<CatCommand> KeypadCommand(const QString& hertzDigits, bool vfoB) const override;
    std::optional<CatCommand> ModeCommand(ModeButton button) const override;

protected:
    CatCommand TuneModeCommand(TuneMode mode) const override;
    std::optional<CatCommand> TuneFrequencyCommand(const QString& kilohertz) const override;
};
