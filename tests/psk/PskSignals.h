#pragma once
// Signals for the modem tests: encoded texts, white noise at a given signal-to-noise ratio, and
// the character error rate of a decoded text.
#include "psk/PskCodec.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace psktest {

// Adds white Gaussian noise so that the signal's mean power stands snrDb above the noise power in
// 2.5 kHz (the noise fills 0..4000 Hz).
inline void AddNoise(std::vector<float>* samples, double snrDb, unsigned seed) {
    double power = 0;
    for (float v : *samples)
        power += double(v) * v;
    power /= double(samples->size());
    const double noise = power / std::pow(10.0, snrDb / 10) * (4000.0 / 2500.0);
    std::mt19937 rng(seed);
    std::normal_distribution<float> gauss(0.f, float(std::sqrt(noise)));
    for (float& v : *samples)
        v += gauss(rng);
}

// Levenshtein distance over the length of the sent text.
inline double CharacterErrorRate(const QByteArray& sent, const QByteArray& received) {
    std::vector<int> previous(size_t(received.size()) + 1), current(previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= sent.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= received.size(); ++j)
            current[size_t(j)] =
                std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1,
                          previous[size_t(j - 1)] + (sent[i - 1] != received[j - 1] ? 1 : 0)});
        std::swap(previous, current);
    }
    return sent.isEmpty() ? 0 : double(previous.back()) / double(sent.size());
}

// Ordinary QSO text, the same every time for a seed.
inline QByteArray QsoText(int length, unsigned seed) {
    static const char* const kWords[] = {"CQ",  "de",   "PA0XYZ",  "K1ABC", "73",   "name",  "is",     "Jan",
                                         "QTH", "near", "Utrecht", "rig",   "100W", "ant",   "dipole", "rst",
                                         "599", "tnx",  "fer",     "QSO",   "wx",   "sunny", "hw?",    "btu"};
    std::mt19937 rng(seed);
    QByteArray text;
    while (text.size() < length) {
        text += kWords[rng() % (sizeof(kWords) / sizeof(kWords[0]))];
        text += ' ';
    }
    return text.left(length);
}

inline PskMode Mode(int flags) {
    return PskMode::FromFlags(flags);
}

} // namespace psktest
