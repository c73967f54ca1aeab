/*
 * Handles rigctld's text protocol: it parses frequency lines and "RPRT" result lines, maps mode
 * names onto the log's modes, and builds newline-ended command lines. Frequencies are sent as
 * plain hertz without leading zeros. Every command line gets its own "RPRT" answer, which the link
 * counts by newlines.
 */
#include "radio/Rigctld.h"

#include "callsign/Modes.h"
#include "radio/CatText.h"

#include <QRegularExpression>

int RigctldEntryMode(const QString& name) {
    // Comparison ignores case and surrounding blanks.
    const QString mode = name.trimmed().toUpper();
    if (mode == QLatin1String("USB") || mode == QLatin1String("LSB"))
        return kModeSsb;
    if (mode == QLatin1String("CW") || mode == QLatin1String("CWR"))
        return kModeCw;
    if (mode == QLatin1String("RTTY") || mode == QLatin1String("RTTYR"))
        return kModeRtty;
    if (mode == QLatin1String("AM"))
        return kModeAm;
    if (mode == QLatin1String("FM"))
        return kModeFm;
    return -1;
}

QString RigctldFrequencyText(qint64 hertz) {
    // Integer division truncates to 100 Hz: 14195070 becomes 141950, which gives "14.195.0".
    return HundredHertzText(hertz / 100);
}

std::optional<qint64> ParseRigctldHertz(const QString& line) {
    // Up to twelve integer digits; a fractional part is accepted and discarded.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]{1,12})(\\.[0-9]*)?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong();
}

std::optional<int> ParseRigctldReport(const QString& line) {
    // A result code of up to six digits, optionally negative; "RPRT 0" gives 0.
    static const QRegularExpression pattern(QStringLiteral("^RPRT\\s+(-?[0-9]{1,6})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

namespace {
QByteArray HertzOf(const QString& digits) {
    QString hertz = digits;
    // Leading zeros are stripped but one digit is always kept, so "00007025500" gives "7025500"
    // and "000" gives "0".
    while (hertz.size() > 1 && hertz.startsWith(QLatin1Char('0')))
        hertz.remove(0, 1);
    return hertz.toLatin1();
}
} // namespace

std::optional<CatCommand> RigctldCommands::KeypadCommand(const QString& hertzDigits, bool vfoB) const {
    if (hertzDigits.size() > 11)
        return std::nullopt;
    // An empty entry sets 0 Hz.
    const QByteArray set = "F " + HertzOf(hertzDigits.isEmpty() ? QStringLiteral("0") : hertzDigits) + '\n';
    // For VFO B the command is three lines (select B, set, select A again), and each line draws
    // its own report.
    return CatCommand::Text(vfoB ? "V VFOB\n" + set + "V VFOA\n" : set);
}

std::optional<CatCommand> RigctldCommands::ModeCommand(ModeButton button) const {
    // Indexed by ModeButton; the trailing " 0" is the passband argument.
    static const char* const names[kModeButtonCount] = {"LSB", "USB",  "CW",    "CWR",    "AM",
                                                        "FM",  "RTTY", "RTTYR", "PKTLSB", "PKTFM"};
    if (button < 0 || button >= kModeButtonCount)
        return std::nullopt;
    return CatCommand::Text(QByteArray("M ") + names[button] + " 0\n");
}

CatCommand RigctldCommands::TuneModeCommand(TuneMode mode) const {
    static const char* const names[] = {"CW", "LSB", "USB", "RTTY"};
    // Ordered as the TuneMode enum.
    return CatCommand::Text(QByteArray("M ") + names[mode] + " 0\n");
}

std::optional<CatCommand> RigctldCommands::TuneFrequencyCommand(const QString& kilohertz) const {
    // The same eleven-digit hertz as the Kenwood command, without leading zeros: "7025.5" gives "F
    // 7025500".
    const QString hertz = PaddedDigits(kilohertz, 2, 11);
    if (hertz.isEmpty())
        return std::nullopt;
    return CatCommand::Text("F " + HertzOf(hertz) + '\n');
}
