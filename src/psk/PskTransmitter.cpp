#include "psk/PskTransmitter.h"

#include "psk/TransmitQueue.h"
#include "psk/Varicode.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::complex<float> kQuarter[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

} // namespace

PskTransmitter::PskTransmitter(TransmitQueue* queue) : m_queue(queue) {}

void PskTransmitter::Start(PskMode mode, double frequencyHz) {
    m_mode = mode;
    m_phase = Phase::Preamble;
    m_countdown = std::max(1, int(std::lround(m_preambleSeconds * mode.BaudRate())));
    m_endAfterQueue = false;
    m_cwRequested = false;
    m_codeLeft = 0;
    m_encoder.Reset();
    m_quarter = 0;
    m_from = 0;
    m_to = kQuarter[0];
    m_position = 0;
    m_fading = false;
    m_abortLeft = -1;
    m_carrier = {1, 0};
    m_carrierHz = frequencyHz;
    m_carrierStep = std::polar(1.0, 2 * std::numbers::pi * frequencyHz / m_sampleRate);
    m_carrierCount = 0;
    --m_countdown; // the first symbol is already under way
}

void PskTransmitter::StartTune(double frequencyHz) {
    Start(PskMode{}, frequencyHz);
    m_phase = Phase::Tune;
}

void PskTransmitter::EndAfterQueue() {
    if (m_phase == Phase::Tune)
        m_phase = Phase::Tail, m_countdown = 0; // no tail after tuning: fade at the next symbol
    else
        m_endAfterQueue = true;
}

void PskTransmitter::Abort() {
    if (m_phase == Phase::Off || m_abortLeft >= 0)
        return;
    m_abortLength = m_abortLeft = std::max<long>(1, long(0.005 * m_sampleRate));
}

std::complex<float> PskTransmitter::Step(int quarterTurns) {
    m_quarter = (m_quarter + quarterTurns) & 3;
    return kQuarter[m_quarter];
}

int PskTransmitter::NextDataBit(std::vector<Event>* events) {
    if (m_codeLeft == 0) {
        const int c = m_queue ? m_queue->Pop() : -1;
        if (c < 0)
            return -1;
        const VaricodeCode code = VaricodeFor(uint8_t(c));
        m_codeBits = uint32_t(code.bits) << 2; // the code and its two 0 bits
        m_codeLeft = code.length + 2;
        events->push_back({Event::Echo, c});
    }
    --m_codeLeft;
    return (m_codeBits >> m_codeLeft) & 1;
}

std::complex<float> PskTransmitter::NextSymbol(std::vector<Event>* events) {
    auto dataSymbol = [this](int bit) {
        if (m_mode.qpsk) {
            const int turns = m_encoder.Push(bit);
            return Step(m_mode.lowerSideband ? (4 - turns) & 3 : turns);
        }
        return Step(bit ? 0 : 2);
    };
    switch (m_phase) {
    case Phase::Preamble:
        if (m_countdown-- > 0)
            return dataSymbol(0);
        m_phase = Phase::Data;
        [[fallthrough]];
    case Phase::Data: {
        const int bit = NextDataBit(events);
        if (bit >= 0)
            return dataSymbol(bit);
        if (m_queue && m_queue->EndRequested())
            m_endAfterQueue = true;
        if (!m_endAfterQueue)
            return dataSymbol(0); // idle
        m_cwRequested = m_queue && m_queue->CwIdRequested();
        if (m_queue)
            m_queue->ClearRequests();
        m_phase = Phase::Flush;
        m_countdown = FlushSymbols(m_mode);
        [[fallthrough]];
    }
    case Phase::Flush:
        if (m_countdown-- > 0)
            return dataSymbol(0);
        m_phase = Phase::Tail;
        m_countdown = int(std::lround(m_tailSeconds * m_mode.BaudRate()));
        events->push_back({Event::TailStarted});
        [[fallthrough]];
    case Phase::Tail:
        if (m_countdown-- > 0) {
            // Text queued while the tail goes out is still sent: back to data.
            if (m_queue && m_queue->Size() > 0) {
                m_phase = Phase::Data;
                m_endAfterQueue = false;
                if (m_mode.qpsk)
                    m_encoder.Reset();
                return dataSymbol(0);
            }
            return Step(0);
        }
        m_phase = Phase::Fade;
        m_fading = true;
        return 0;
    case Phase::Tune:
        return Step(0);
    default:
        return 0;
    }
}

void PskTransmitter::BeginCw() {
    // The key as a square wave (three units of silence first), smoothed by a raised-cosine kernel
    // of 5 ms: each edge becomes a raised-cosine ramp centred on the edge, so the elements keep
    // their lengths at half amplitude and the keying makes no clicks.
    const double unit = 1.2 / std::max(5, m_cwWpm) * m_sampleRate;
    const int ramp = std::max(2, int(0.005 * m_sampleRate));
    std::vector<float> key(size_t(std::lround(3 * unit)), 0.f);
    for (const MorseCode::Element& e : MorseCode::Keying(m_cwIdText))
        key.resize(key.size() + size_t(std::lround(e.units * unit)), e.keyDown ? 1.f : 0.f);
    key.resize(key.size() + size_t(ramp), 0.f);
    std::vector<double> kernel(static_cast<size_t>(ramp));
    double sum = 0;
    for (int i = 0; i < ramp; ++i)
        sum += kernel[size_t(i)] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / ramp);
    m_cw.assign(key.size(), 0.f);
    for (size_t n = 0; n < key.size(); ++n) {
        double v = 0;
        for (int i = 0; i < ramp; ++i) {
            const long k = long(n) + ramp / 2 - i;
            if (k >= 0 && k < long(key.size()))
                v += kernel[size_t(i)] * key[size_t(k)];
        }
        m_cw[n] = float(v / sum);
    }
    m_cwSample = 0;
    m_phase = Phase::CwId;
}

float PskTransmitter::CwEnvelope() {
    return m_cwSample < m_cw.size() ? m_cw[m_cwSample++] : -1.f;
}

void PskTransmitter::Generate(float* out, int n, std::vector<Event>* events) {
    const double step = m_mode.BaudRate() / m_sampleRate;
    for (int i = 0; i < n; ++i) {
        if (m_phase == Phase::Off) {
            out[i] = 0;
            continue;
        }
        std::complex<float> s;
        if (m_phase == Phase::CwId) {
            const float e = CwEnvelope();
            if (e < 0) {
                m_phase = Phase::Off;
                events->push_back({Event::Ended});
                out[i] = 0;
                continue;
            }
            s = e;
        } else {
            // Raised-cosine passage from the last symbol to the next.
            const float w = float(0.5 + 0.5 * std::cos(std::numbers::pi * m_position));
            s = m_from * w + m_to * (1 - w);
            m_position += step;
            if (m_position >= 1) {
                m_position -= 1;
                if (m_fading) {
                    m_fading = false;
                    if (m_cwRequested && !m_cwIdText.empty() && m_abortLeft < 0) {
                        BeginCw();
                    } else {
                        m_phase = Phase::Off;
                        events->push_back({Event::Ended});
                    }
                } else {
                    m_from = m_to;
                    m_to = NextSymbol(events);
                }
            }
        }
        if (m_abortLeft >= 0) {
            s *= float(m_abortLeft) / float(m_abortLength);
            if (m_abortLeft-- == 0) {
                m_phase = Phase::Off;
                m_abortLeft = -1;
                events->push_back({Event::Ended});
            }
        }
        out[i] = float(m_level) * (s.real() * float(m_carrier.real()) - s.imag() * float(m_carrier.imag()));
        m_carrier *= m_carrierStep;
        if ((++m_carrierCount & 255) == 0) {
            m_carrier /= std::abs(m_carrier);
            if (m_drift != 0) {
                m_carrierHz += m_drift * 256 / m_sampleRate;
                m_carrierStep = std::polar(1.0, 2 * std::numbers::pi * m_carrierHz / m_sampleRate);
            }
        }
    }
}
