#include "psk/PskCodec.h"

#include "psk/PskReceiver.h"
#include "psk/PskTransmitter.h"
#include "psk/TransmitQueue.h"

#include <cmath>

std::vector<float> PskEncode(const QByteArray& text, const PskEncodeOptions& options) {
    TransmitQueue queue;
    PskTransmitter tx(&queue);
    tx.SetSampleRate(options.sampleRate);
    tx.SetPreambleSeconds(options.preambleSeconds);
    tx.SetTailSeconds(options.tailSeconds);
    tx.SetLevel(options.level);
    tx.SetFrequencyDrift(options.driftHzPerSecond);
    queue.Push(text);
    queue.RequestEnd();
    tx.Start(options.mode, options.frequencyHz);
    std::vector<float> out;
    std::vector<PskTransmitter::Event> events;
    constexpr int kBlock = 4096;
    while (tx.Active()) {
        const size_t at = out.size();
        out.resize(at + kBlock);
        tx.Generate(out.data() + at, kBlock, &events);
        events.clear();
    }
    // Trim the silence after the end to whole milliseconds of it.
    while (!out.empty() && out.back() == 0.f)
        out.pop_back();
    out.resize(out.size() + size_t(options.sampleRate / 100), 0.f);
    return out;
}

PskDecodeResult PskDecode(const float* samples, size_t count, const PskDecodeOptions& options) {
    PskReceiver rx;
    rx.SetMode(options.mode);
    rx.SetSampleRate(options.sampleRate);
    rx.SetAfcLimit(options.afcLimitHz);
    rx.SetSquelch(options.squelchThreshold, 75);
    rx.SetFrequency(options.frequencyHz, options.afcLimitHz > 0 ? options.captureHz : 0);
    PskDecodeResult result;
    std::vector<PskReceiver::Output> outputs;
    double imdPower = 0;
    constexpr size_t kBlock = 4096;
    // A little silence after the end lets the detector give its last decisions.
    std::vector<float> flush(size_t(options.sampleRate * 2 / options.mode.BaudRate() * 40), 0.f);
    for (int pass = 0; pass < 2; ++pass) {
        const float* data = pass == 0 ? samples : flush.data();
        const size_t n = pass == 0 ? count : flush.size();
        for (size_t at = 0; at < n; at += kBlock) {
            rx.Process(data + at, int(std::min(kBlock, n - at)), &outputs);
            for (const auto& o : outputs) {
                if (o.kind == PskReceiver::Output::Character) {
                    result.text.append(char(o.value));
                } else if (o.kind == PskReceiver::Output::Imd) {
                    imdPower += std::pow(10.0, o.imdDb / 10);
                    ++result.imdCount;
                }
            }
            outputs.clear();
        }
    }
    if (result.imdCount > 0) {
        result.imdMeasured = true;
        result.imdDb = 10 * std::log10(imdPower / result.imdCount);
    }
    result.finalFrequencyHz = rx.Frequency();
    return result;
}
