#pragma once

// The three signals the modem speaks, and the mode flags of the modem's interface:
// 0 BPSK, 1 QPSK, 2 QPSK with the phase turning the other way (lower sideband), plus 8 for the
// double speed (62.5 baud instead of 31.25). Transmit flags add 0x80 for full duplex; 4 alone
// asks for the tune carrier.
struct PskMode {
    bool qpsk = false;
    bool lowerSideband = false; // QPSK only: +90 and -90 degrees swap places
    bool doubleSpeed = false;

    static constexpr int kQpsk = 1;
    static constexpr int kQpskLower = 2;
    static constexpr int kTune = 4;
    static constexpr int kDoubleSpeed = 8;
    static constexpr int kDuplex = 0x80;

    static PskMode FromFlags(int flags) {
        PskMode m;
        m.qpsk = (flags & 3) == kQpsk || (flags & 3) == kQpskLower;
        m.lowerSideband = (flags & 3) == kQpskLower;
        m.doubleSpeed = (flags & kDoubleSpeed) != 0;
        return m;
    }
    int Flags() const {
        return (qpsk ? (lowerSideband ? kQpskLower : kQpsk) : 0) | (doubleSpeed ? kDoubleSpeed : 0);
    }
    double BaudRate() const { return doubleSpeed ? 62.5 : 31.25; }
    bool operator==(const PskMode&) const = default;
};

// Everything runs at this sample rate (16-bit mono).
constexpr int kPskSampleRate = 8000;
