#pragma once
#include "psk/PskSpectrum.h"

#include <QtGlobal>
#include <array>
#include <mutex>
#include <vector>

// What the modem's thread publishes for the window's thread to read: the display data, under one
// lock. Written once a display frame (20 times a second) and read when the window draws.
struct PskShared {
    mutable std::mutex lock;
    PskSpectrum spectrum;
    std::vector<qint16> input = std::vector<qint16>(8000); // the last second of input
    int inputPos = 0;
    std::array<int, 16> sync{};
    std::array<int, 16> vectors{};
    int receiveFrequency = 1000;
    int squelch = 0;
    bool running = false;
    bool transmitting = false;
};
