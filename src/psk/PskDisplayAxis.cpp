#include "psk/PskDisplayAxis.h"

#include <algorithm>

namespace {

// numerator / denominator for positive values, to the nearest; a remainder of exactly half
// rounds down.
int RoundHalfDown(long long numerator, long long denominator) {
    long long q = numerator / denominator;
    const long long r = numerator % denominator;
    if (r * 2 > denominator)
        ++q;
    return int(q);
}

} // namespace

int PskDisplayAxis::BinOf(int hz) {
    return RoundHalfDown(static_cast<long long>(hz) * kBins, 8000);
}

int PskDisplayAxis::FrequencyOf(int bin) {
    return RoundHalfDown(static_cast<long long>(bin) * 8000, kBins);
}

int PskDisplayAxis::LimitBin(int hz) {
    return int(static_cast<long long>(hz) * kBins / 8000);
}

void PskDisplayAxis::SetWidth(int width) {
    m_width = std::max(1, width);
}

void PskDisplayAxis::SetZoom(int zoom) {
    m_zoom = std::clamp(zoom, 1, kMaxZoom);
}

void PskDisplayAxis::Recompute(bool recentre, int startHz, int endHz) {
    const int bs = LimitBin(startHz);
    const int be = LimitBin(endHz);
    const int span = (be - bs - 1) / m_zoom;
    if (recentre || m_receive <= m_first || m_receive >= m_end) {
        m_first = m_receive - span / 2;
        m_end = m_receive + span / 2;
        if (m_first < bs) {
            m_first = bs;
            m_end = bs + span;
        } else if (m_end > be) {
            m_first = std::max(be - span, bs);
            m_end = be;
        }
    }
    if (m_end == m_first)
        return;
    const long long scaled = static_cast<long long>(m_receive - m_first) * m_width * 100 / (m_end - m_first);
    // Hundredths up to 50 are dropped, 51 and more round up.
    m_markerX = int(scaled / 100 + (scaled % 100 > 50 ? 1 : 0));
    m_x.assign(size_t(m_end - m_first), 0);
    for (int i = m_first; i < m_end; ++i)
        m_x[size_t(i - m_first)] = int(static_cast<long long>(i - m_first) * m_width / (m_end - m_first));
}

int PskDisplayAxis::BinAt(int x) const {
    x = std::clamp(x, 0, m_width - 1);
    return m_first + int(static_cast<long long>(m_end - m_first) * x / m_width);
}

void PskDisplayAxis::Click(int x, int startHz, int endHz) {
    m_markerX = x;
    m_receive = BinAt(x);
    Recompute(false, startHz, endHz);
}

int PskDisplayAxis::WaterfallBin(int x) const {
    return m_first + int(static_cast<long long>(x) * (m_end - m_first + 1) / m_width);
}

PskDisplayLabels PskDisplayLabels::For(int tab, const PskDisplayAxis& axis, int startHz, int endHz) {
    PskDisplayLabels l;
    const auto hz = [](int v) { return QStringLiteral("%1 Hz").arg(v); };
    switch (tab) {
    case 0:
    case 1:
        l.left = hz(axis.Zoom() == 1 ? startHz : PskDisplayAxis::FrequencyOf(axis.First()));
        l.right = hz(axis.Zoom() == 1 ? endHz : PskDisplayAxis::FrequencyOf(axis.End()));
        l.zoom = QStringLiteral("Zoom X%1").arg(axis.Zoom());
        l.zoomEnabled = true;
        break;
    case 2:
        // W samples at 8000 a second.
        l.left = QStringLiteral("0 Sec");
        l.right = QString::asprintf("%3.2f Sec", axis.Width() * 0.000125);
        break;
    default:
        break;
    }
    return l;
}
