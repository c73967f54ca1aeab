#include "psk/PskStatus.h"

QString PskStatus::Text(int code) {
    switch (code) {
    case NoError:
        return QStringLiteral("No error");
    case ThreadFailed:
        return QStringLiteral("The modem's processing thread could not be started");
    case WaveInputMissing:
        return QStringLiteral("No wave input file is set");
    case WaveInputUnreadable:
        return QStringLiteral("The wave input file cannot be opened");
    case WaveInputFormat:
        return QStringLiteral("The wave input file is not an 8000 Hz 16-bit mono wave file");
    case WaveInputOffset:
        return QStringLiteral("The starting offset lies beyond the end of the wave input file");
    case WaveOutputUnwritable:
        return QStringLiteral("The wave output file cannot be written");
    case WaveOutputFailed:
        return QStringLiteral("Writing the wave output file failed; the file was closed");
    case WaveInputFailed:
        return QStringLiteral("Reading the wave input file failed");
    case SoundInputFailed:
        return QStringLiteral("The sound card stopped delivering input");
    case SoundCardMissing:
        return QStringLiteral("The sound card is not available");
    case SoundOutputFailed:
        return QStringLiteral("The sound card stopped taking output");
    case PttUnusable:
        return QStringLiteral("The PTT port cannot be opened or cannot switch its RTS/DTR lines");
    case PttFailed:
        return QStringLiteral("The PTT port failed while in use; the transmission was stopped");
    default:
        return QStringLiteral("Unknown modem error %1").arg(code);
    }
}
