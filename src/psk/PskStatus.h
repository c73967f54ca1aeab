#pragma once
#include <QString>

// The status codes the modem reports with PskModem::status(code, value), and its error codes.
// Codes below 8 are states; 8 and above are errors, after which the modem has stopped.
namespace PskStatus {

enum Code {
    Receiving = 0,     // the transmitter is off
    Transmitting = 1,  // value: the transmit flags
    TransmitEnded = 2, // the transmission (with its tail and CW identification) is over
    Tail = 3,          // the queue is sent; the carrier tail goes out
    Stopped = 4,       // the modem stopped on request
    InputEnded = 5,    // the wave input file has been read to its end; the modem stopped
    InputPeak = 6,     // value: the largest input sample of the last second, 0..32767
    OutputPeak = 7,    // value: the largest transmitted sample of the last second, 0..32767
};

enum Error {
    NoError = 0,
    ThreadFailed = 8,
    WaveInputMissing = 10,
    WaveInputUnreadable = 11,
    WaveInputFormat = 12,
    WaveInputOffset = 13,
    WaveOutputUnwritable = 14,
    WaveOutputFailed = 15,
    WaveInputFailed = 16,
    SoundInputFailed = 20,
    SoundCardMissing = 21,
    SoundOutputFailed = 22,
    PttUnusable = 23,
    PttFailed = 24,
};

inline bool IsError(int code) {
    return code >= 8;
}
QString Text(int code);

} // namespace PskStatus
