#pragma once
#include <QString>
#include <vector>

// The frequency axis of the PSK31 display: 0..8000 Hz in 2048 bins of 3.90625 Hz, the visible
// window of bins [First(), End()) at a zoom of 1..4 between the display's start and end
// frequencies, the receive bin with its marker, and the x pixel of every visible bin.
class PskDisplayAxis {
public:
    static constexpr int kBins = 2048;
    static constexpr int kMaxZoom = 4;

    // Bin of a frequency and frequency of a bin, to the nearest; exactly half rounds down.
    static int BinOf(int hz);
    static int FrequencyOf(int bin);
    // The display limits: the bin of a frequency, truncated.
    static int LimitBin(int hz);

    void SetWidth(int width);
    int Width() const { return m_width; }
    void SetReceiveBin(int bin) { m_receive = bin; }
    int ReceiveBin() const { return m_receive; }
    void SetZoom(int zoom);
    int Zoom() const { return m_zoom; }

    // Places the window: around the receive bin when recentring or when the receive bin lies
    // outside it (kept within the limits), else as it is; then the marker and the x positions.
    void Recompute(bool recentre, int startHz, int endHz);
    // The receive bin under pixel x of the drawing area (never End() or beyond).
    int BinAt(int x) const;
    // A click: the marker goes to x, the receive bin to the bin under it, and the window is
    // recomputed without recentring.
    void Click(int x, int startHz, int endHz);

    int First() const { return m_first; }
    int End() const { return m_end; }
    int MarkerX() const { return m_markerX; }
    // The x pixel of visible bin i (First() <= i < End()).
    int XOf(int bin) const { return m_x[size_t(bin - m_first)]; }
    // The bin a waterfall pixel shows.
    int WaterfallBin(int x) const;

private:
    int m_width = 1;
    int m_receive = 0;
    int m_zoom = 1;
    int m_first = 0;
    int m_end = 0;
    int m_markerX = 0;
    std::vector<int> m_x;
};

// The texts below the display for a tab (0 Spectrum, 1 Waterfall, 2 Input, 3 Data Sync).
struct PskDisplayLabels {
    QString left;
    QString right;
    QString zoom;
    bool zoomEnabled = false; // the zoom spin and "Slow"

    static PskDisplayLabels For(int tab, const PskDisplayAxis& axis, int startHz, int endHz);
};
