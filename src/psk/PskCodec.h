#pragma once
#include "psk/PskMode.h"

#include <QByteArray>
#include <vector>

// Whole texts to signal and back, without threads or sound cards: for the command-line tool, the
// tests and the benchmarks. Samples are floats, full scale 1.
struct PskEncodeOptions {
    PskMode mode;
    double frequencyHz = 1000;
    double preambleSeconds = 2;
    double tailSeconds = 1;
    double level = 0.8;
    double sampleRate = kPskSampleRate; // the sound card's true rate
    double driftHzPerSecond = 0;
};

std::vector<float> PskEncode(const QByteArray& text, const PskEncodeOptions& options);

struct PskDecodeOptions {
    PskMode mode;
    double frequencyHz = 1000;
    double afcLimitHz = 0; // 0: AFC off
    double captureHz = 45; // with AFC on
    int squelchThreshold = 0;
    double sampleRate = kPskSampleRate;
};

struct PskDecodeResult {
    QByteArray text;
    bool imdMeasured = false;
    double imdDb = 0; // power average of every IMD measurement
    int imdCount = 0;
    double finalFrequencyHz = 0;
};

PskDecodeResult PskDecode(const float* samples, size_t count, const PskDecodeOptions& options);
