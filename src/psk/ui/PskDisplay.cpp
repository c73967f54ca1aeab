/*
 * Draws the PSK31 display off screen into m_image each time DrawFrame runs, choosing the spectrum
 * trace, the waterfall, the raw input or the sync bars by the current tab, then schedules a
 * repaint in which paintEvent only copies that image. A PskDisplayAxis maps bins to pixels, and
 * the widget keeps its receive bin and zoom in step with the document's settings, stored
 * separately for the Spectrum and Waterfall tabs. The shared displayChanged flag makes the next
 * DrawFrame resend the display format to the modem. Tab changes, zoom, resize and recentring all
 * set it. Clicks on the first two tabs turn an x position into a receive frequency and emit
 * frequencyChosen.
 */
#include "psk/ui/PskDisplay.h"

#include "psk/ZUvoZAVEre.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The low byte is red, the next is green and the third is blue, with the top byte ignored; for
// example 0x0000FF gives pure red.
QColor Colour(quint32 colorref) {
    return QColor(int(colorref & 0xFF), int(colorref >> 8 & 0xFF), int(colorref >> 16 & 0xFF));
}

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kYellow(255, 255, 0), kGrey(128, 128, 128),
    kCyan(0, 255, 255);

} // namespace

PskDisplay::PskDisplay(ZUvoZAVEre* document, QWidget* parent) : QWidget(parent), m_doc(document) {
    setObjectName(QStringLiteral("pskDisplay"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 80);
    // The saved tab is clamped to 0..3 so a bad setting cannot reach an unhandled case; tab 1
    // restores the waterfall place and every other tab restores the spectrum place.
    m_tab = std::clamp(m_doc->settings.displayTab, 0, 3);
    const PskSettings& s = m_doc->settings;
    m_axis.SetReceiveBin(m_tab == 1 ? s.waterfallPosition : s.spectrumPosition);
    m_axis.SetZoom(m_tab == 1 ? s.waterfallZoom : s.spectrumZoom);
    ResetImages();
}

void PskDisplay::ResetImages() {
    // Both sides are kept at least 1 so the images are never empty before layout. Both waterfall
    // buffers are cleared as well, so the scrolled history is lost on every resize, and
    // displayChanged is set because the spectrum format depends on the height.
    const QSize size(std::max(1, width()), std::max(1, height()));
    m_axis.SetWidth(size.width());
    m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    for (QImage& w : m_waterfall) {
        w = QImage(size, QImage::Format_RGB32);
        w.fill(Qt::black);
    }
    m_doc->displayChanged = true;
    m_axis.Recompute(false, m_doc->settings.displayStart, m_doc->settings.displayEnd);
}

// Only tabs 0 and 1 own an axis place; for tabs 2 and 3 nothing is stored.
void PskDisplay::SaveTabPlace() {
    PskSettings& s = m_doc->settings;
    if (m_tab == 0) {
        s.spectrumPosition = m_axis.ReceiveBin();
        s.spectrumZoom = m_axis.Zoom();
    } else if (m_tab == 1) {
        s.waterfallPosition = m_axis.ReceiveBin();
        s.waterfallZoom = m_axis.Zoom();
    }
}

void PskDisplay::SetTab(int tab) {
    tab = std::clamp(tab, 0, 3);
    // The leaving tab's place must be saved before m_tab changes, or the old axis would be filed
    // under the new tab.
    SaveTabPlace();
    m_tab = tab;
    m_doc->settings.displayTab = tab;
    PskSettings& s = m_doc->settings;
    if (tab <= 1) {
        m_axis.SetReceiveBin(tab == 1 ? s.waterfallPosition : s.spectrumPosition);
        m_axis.SetZoom(tab == 1 ? s.waterfallZoom : s.spectrumZoom);
        m_axis.Recompute(true, s.displayStart, s.displayEnd);
        // The restored bin is where that tab was left, so it is moved back onto the present RX
        // frequency.
        FollowFrequency(s.rxFrequency);
    }
    m_doc->displayChanged = true;
    Q_EMIT labelsChanged();
}

// The zoom is set before SaveTabPlace so the current tab stores the new zoom.
void PskDisplay::SetZoom(int zoom) {
    m_axis.SetZoom(zoom);
    SaveTabPlace();
    Recentre();
}

void PskDisplay::Recentre() {
    m_axis.Recompute(true, m_doc->settings.displayStart, m_doc->settings.displayEnd);
    m_doc->displayChanged = true;
    Q_EMIT labelsChanged();
}

void PskDisplay::FollowFrequency(int hz) {
    // The old edges are kept so labelsChanged is emitted only when following the frequency
    // actually moved the visible window.
    const int first = m_axis.First(), end = m_axis.End();
    m_axis.SetReceiveBin(PskDisplayAxis::BinOf(hz));
    m_axis.Recompute(false, m_doc->settings.displayStart, m_doc->settings.displayEnd);
    if (first != m_axis.First() || end != m_axis.End())
        Q_EMIT labelsChanged();
}

PskDisplayLabels PskDisplay::Labels() const {
    return PskDisplayLabels::For(m_tab, m_axis, m_doc->settings.displayStart, m_doc->settings.displayEnd);
}

void PskDisplay::DrawMarker(QPainter& p) {
    p.setPen(QPen(kYellow, 1, Qt::DotLine));
    p.drawLine(m_axis.MarkerX(), 0, m_axis.MarkerX(), m_image.height());
}

void PskDisplay::DrawGrid(QPainter& p) {
    p.setPen(kGrey);
    const int h = m_image.height();
    for (int k = 1; k <= 9; ++k)
        p.drawLine(0, h * k / 10, m_image.width(), h * k / 10);
}

// The modem's 16 phase values are read as 8 x,y pairs in thousandths of a radius of one eighth of
// the image height, with y flipped for the screen. For example h=160 gives r=20, and the pair
// (500, -1000) ends at (c.x+10, c.y+20).
void PskDisplay::DrawScope(QPainter& p, const QRect& box) {
    p.setPen(kGrey);
    p.setBrush(Qt::black);
    p.drawEllipse(box);
    p.setBrush(Qt::NoBrush);
    const QPoint c = box.center();
    const int r = m_image.height() / 8;
    const std::array<int, 16> v = m_doc->modem.PhaseVectors();
    p.setPen(kCyan);
    for (size_t i = 0; i < 16; i += 2)
        p.drawLine(c, QPoint(c.x() + v[i] * r / 1000, c.y() - v[i + 1] * r / 1000));
}

void PskDisplay::DrawFrame() {
    const int w = m_image.width(), h = m_image.height();
    PskModem& modem = m_doc->modem;
    // The format is resent only after a change. The spectrum asks for values up to the image
    // height, which are plotted directly as pixel heights, while the waterfall asks for levels
    // 0..255, which index the palette.
    if (m_doc->displayChanged) {
        const bool spectrum = m_tab == 0;
        modem.SetDisplayFormat(m_doc->settings.slowDisplay, spectrum ? h : 255, spectrum ? 1 : 20);
        m_doc->displayChanged = false;
    }
    m_image.fill(Qt::black);
    QPainter p(&m_image);
    const bool receiving = !modem.IsTransmitting();
    const QColor trace = receiving ? kGreen : kCyan;
    bool overload = false;
    const int first = m_axis.First(), end = m_axis.End();
    switch (m_tab) {
    case 0: {
        DrawMarker(p);
        DrawGrid(p);
        // Each bin value is a height in pixels from the bottom: a value v is plotted at y = h - v.
        overload = modem.SpectrumBins(m_bins.data(), first, end);
        QPolygon line;
        for (int i = first; i < end; ++i)
            line << QPoint(m_axis.XOf(i), h - m_bins[size_t(i - first)]);
        p.setPen(trace);
        p.drawPolyline(line);
        DrawScope(p, QRect(0, 0, h / 4, h / 4));
        break;
    }
    case 1: {
        DrawMarker(p);
        // The top third holds a trace scaled from 0..255 to h3; for example h=300 gives h3=100, so
        // level 255 is drawn at y=0 and level 0 at y=100.
        const int h3 = h / 3;
        // One bin beyond the window: the waterfall's last pixel may show it.
        overload = modem.SpectrumBins(m_bins.data(), first, std::min(end + 1, PskDisplayAxis::kBins));
        QPolygon line;
        for (int i = first; i < end; ++i)
            line << QPoint(m_axis.XOf(i), h3 - m_bins[size_t(i - first)] * h3 / 255);
        p.setPen(trace);
        p.drawPolyline(line);
        // The waterfall: the last image one row down into the other one, the new row on top.
        const int rows = h - h3;
        const QImage& last = m_waterfall[size_t(m_toggle)];
        QImage& next = m_waterfall[size_t(1 - m_toggle)];
        for (int y = rows - 1; y >= 1; --y)
            std::copy_n(reinterpret_cast<const QRgb*>(last.constScanLine(y - 1)), w,
                        reinterpret_cast<QRgb*>(next.scanLine(y)));
        auto* top = reinterpret_cast<QRgb*>(next.scanLine(0));
        const PskPalette& palette = m_doc->settings.palette;
        // available is the number of bins fetched. A pixel mapped past them repeats the last
        // fetched bin, a pixel before `first` shows level 0, and the level is clamped to 0..255
        // before it indexes the palette.
        const int available = std::min(end + 1, PskDisplayAxis::kBins) - first;
        for (int x = 0; x < w; ++x) {
            const int index = std::min(m_axis.WaterfallBin(x) - first, available - 1);
            const int level = std::clamp(index >= 0 ? m_bins[size_t(index)] : 0, 0, 255);
            top[x] = Colour(palette[size_t(level)]).rgb();
        }
        p.drawImage(QPoint(0, h3), next, QRect(0, 0, w, rows));
        m_toggle = 1 - m_toggle;
        DrawScope(p, QRect(0, 3 * h / 4, h / 4, h / 4));
        break;
    }
    case 2: {
        DrawGrid(p);
        // At most 8000 samples are requested; on a wider image the rest stay 0 and draw on the
        // centre line. Full scale 32767 reaches half the height, and positive samples go downward:
        // with h=200, a sample of 16384 is drawn at y=150.
        std::vector<int> samples(size_t(std::max(1, w)));
        overload = modem.InputSamples(samples.data(), std::min(w, 8000));
        QPolygon line;
        line << QPoint(0, h / 2);
        for (int x = 0; x < w; ++x)
            line << QPoint(x, h / 2 + samples[size_t(x)] * (h / 2) / 32767);
        p.setPen(overload ? kRed : kGreen);
        p.drawPolyline(line);
        break;
    }
    default: {
        // There are 16 bars, each centred in a slot w/16 wide and scaled in thousandths of the
        // height; with w=320 bar k stands at x=10+20k.
        const std::array<int, 16> sync = modem.SyncValues();
        const int g = w / 16;
        p.setPen(kGreen);
        for (int k = 0; k < 16; ++k)
            p.drawLine(g / 2 + k * g, h, g / 2 + k * g, h - sync[size_t(k)] * h / 1000);
        break;
    }
    }
    // The warning needs overload in two frames in a row, so a single clipped frame does not flash
    // it. The CPU note shows for one frame and its flag is cleared then, but it is not cleared
    // while the overload warning takes its place.
    m_overloadShown = overload && m_overloadLast;
    m_overloadLast = overload;
    p.setPen(kRed);
    if (m_overloadShown) {
        p.drawText(w / 4, h / 8, QStringLiteral("Reduce Audio Level"));
    } else if (m_doc->cpuTooSlow) {
        p.drawText(w / 4, h / 8, QStringLiteral("CPU Too Slow"));
        m_doc->cpuTooSlow = false;
    }
    p.end();
    // update only schedules paintEvent, which blits the finished m_image.
    update();
}

void PskDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

// The pixel-to-bin mapping depends on the width, so the images are rebuilt and the labels
// refreshed.
void PskDisplay::resizeEvent(QResizeEvent*) {
    ResetImages();
    Q_EMIT labelsChanged();
}

// The frequency comes from the bin the axis chose, not from x, so it snaps to a bin; it is stored
// in the settings before the signal goes out.
void PskDisplay::ChooseAt(int x) {
    PskSettings& s = m_doc->settings;
    m_axis.Click(x, s.displayStart, s.displayEnd);
    s.rxFrequency = PskDisplayAxis::FrequencyOf(m_axis.ReceiveBin());
    Q_EMIT frequencyChosen(s.rxFrequency);
}

// Only the two frequency tabs react, and only inside the widget. A right click also asks the modem
// to replay: with 99 on the spectrum tab, and on the waterfall with the rows between the click and
// the top of the waterfall area, so clicks in the trace third replay nothing.
void PskDisplay::mousePressEvent(QMouseEvent* event) {
    if (m_tab > 1 || !rect().contains(event->position().toPoint()))
        return;
    ChooseAt(int(event->position().x()));
    if (event->button() == Qt::RightButton) {
        if (m_tab == 0) {
            m_doc->modem.ReplayFromRow(99);
        } else {
            const int rows = int(event->position().y()) - height() / 3;
            if (rows > 0)
                m_doc->modem.ReplayFromRow(rows);
        }
    }
}

// A double click chooses the frequency and then rebuilds the window around the new bin.
void PskDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_tab > 1)
        return;
    ChooseAt(int(event->position().x()));
    Recentre();
}
