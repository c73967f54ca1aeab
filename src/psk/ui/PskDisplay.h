#pragma once
#include "psk/PskDisplayAxis.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

class ZUvoZAVEre;

// The PSK31 window's drawing area: the spectrum, the waterfall, the raw input or the modem's
// synchronisation bars, with the receive marker and a phase scope. Each frame is drawn off
// screen and copied to the screen in one step. Clicks and keys turn into receive frequencies.
class PskDisplay : public QWidget {
    Q_OBJECT
public:
    explicit PskDisplay(ZUvoZAVEre* document, QWidget* parent = nullptr);

    // Tab 0 Spectrum, 1 Waterfall, 2 Input, 3 Data Sync: keeps the position and zoom of the
    // Spectrum and Waterfall tabs apart.
    void SetTab(int tab);
    int Tab() const { return m_tab; }
    void SetZoom(int zoom);
    int Zoom() const { return m_axis.Zoom(); }
    // The receive frequency from the modem or the RX field: the window follows when it leaves.
    void FollowFrequency(int hz);
    // The visible window again around the receive bin (zoom, tab or range changes).
    void Recentre();
    const PskDisplayAxis& Axis() const { return m_axis; }
    PskDisplayLabels Labels() const;
    // Draws one frame from the modem's display data.
    void DrawFrame();
    const QImage& Frame() const { return m_image; }
    bool OverloadShown() const { return m_overloadShown; }

Q_SIGNALS:
    // A click chose a receive frequency.
    void frequencyChosen(int hz);
    // The labels below the display changed.
    void labelsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SaveTabPlace();
    void ResetImages();
    void DrawMarker(QPainter& p);
    void DrawGrid(QPainter& p);
    void DrawScope(QPainter& p, const QRect& box);
    void ChooseAt(int x);

    ZUvoZAVEre* m_doc;
    PskDisplayAxis m_axis;
    int m_tab = 0;
    std::vector<int> m_bins = std::vector<int>(PskDisplayAxis::kBins + 10);
    QImage m_image;
    std::array<QImage, 2> m_waterfall;
    int m_toggle = 0;
    bool m_overloadLast = false;
    bool m_overloadShown = false;
};
