#include "psk/PskDisplayAxis.h"

#include <gtest/gtest.h>

TEST(PskDisplayAxis, BinsAndFrequenciesRoundExactHalvesDown) {
    struct Case {
        int hz, bin;
    } bins[] = {{0, 0}, {1000, 256}, {2, 1}, {1, 0}, {6, 2}, {200, 51}, {3500, 896}, {8000, 2048}};
    // 2 Hz = 0.512 bins (up), 1 Hz = 0.256 (down), 6 Hz = 1.536 (up).
    for (const Case& c : bins)
        EXPECT_EQ(PskDisplayAxis::BinOf(c.hz), c.bin) << c.hz;
    // Bin 1 = 3.90625 Hz (up to 4), bin 2 = 7.8125 (up to 8), bin 128 = 500 exactly; bin 64 = 250.
    struct Back {
        int bin, hz;
    } freqs[] = {{1, 4}, {2, 8}, {128, 500}, {64, 250}, {3, 12}, {256, 1000}};
    for (const Back& c : freqs)
        EXPECT_EQ(PskDisplayAxis::FrequencyOf(c.bin), c.hz) << c.bin;
    // Exactly half a hertz rounds down: bin 16 = 62.5 Hz, bin 48 = 187.5 Hz.
    EXPECT_EQ(PskDisplayAxis::FrequencyOf(16), 62);
    EXPECT_EQ(PskDisplayAxis::FrequencyOf(48), 187); // 187.5
    // The display limits truncate.
    EXPECT_EQ(PskDisplayAxis::LimitBin(3500), 896);
    EXPECT_EQ(PskDisplayAxis::LimitBin(199), 50); // 50.944
}

TEST(PskDisplayAxis, VisibleWindowAtEachZoomAndPlace) {
    struct Case {
        int zoom, receiveHz, first, end;
    } cases[] = {
        {1, 1000, 51, 895}, // span 844 centred on 256 runs below the start: pinned there
        {4, 200, 51, 262},  // span 211
        {4, 1000, 256 - 105, 256 + 105},
        {4, 3490, 896 - 211, 896}, // runs past the end: pinned to it
        {2, 2000, 512 - 211, 512 + 211},
    };
    for (const Case& c : cases) {
        PskDisplayAxis axis;
        axis.SetWidth(800);
        axis.SetZoom(c.zoom);
        axis.SetReceiveBin(PskDisplayAxis::BinOf(c.receiveHz));
        axis.Recompute(true, 200, 3500);
        EXPECT_EQ(axis.First(), c.first) << c.zoom << " " << c.receiveHz;
        EXPECT_EQ(axis.End(), c.end) << c.zoom << " " << c.receiveHz;
        // The x positions run from 0 and stay inside the width, rising.
        EXPECT_EQ(axis.XOf(axis.First()), 0);
        EXPECT_LT(axis.XOf(axis.End() - 1), 800);
        EXPECT_LE(axis.XOf(axis.First() + 1), axis.XOf(axis.First() + 2));
    }
}

TEST(PskDisplayAxis, WindowFollowsOnlyWhenTheReceiveBinLeavesIt) {
    PskDisplayAxis axis;
    axis.SetWidth(400);
    axis.SetZoom(4);
    axis.SetReceiveBin(256);
    axis.Recompute(true, 200, 3500);
    const int first = axis.First();
    axis.SetReceiveBin(first + 10);
    axis.Recompute(false, 200, 3500);
    EXPECT_EQ(axis.First(), first);
    // Marker: (10 * 400 * 100 / 210) = 1904 hundredths -> 19.04 drops to 19.
    EXPECT_EQ(axis.MarkerX(), 19);
    const int end = axis.End();
    axis.SetReceiveBin(end); // on the edge counts as outside: centred again
    axis.Recompute(false, 200, 3500);
    EXPECT_EQ(axis.First(), end - 105);
    EXPECT_EQ(axis.End(), end + 105);
}

TEST(PskDisplayAxis, MarkerRoundsFromFiftyOneHundredths) {
    // Window 51..262 (211 bins): marker = (R - 51) * W * 100 / 211 hundredths, 0..50 dropped.
    struct Case {
        int width, offset, marker;
    } cases[] = {
        {800, 1, 4},     // 379 hundredths
        {800, 2, 8},     // 758
        {800, 100, 379}, // 37914
        {800, 50, 190},  // 18957
        {100, 115, 54},  // 5450: exactly half drops
        {100, 0, 0},
    };
    for (const Case& c : cases) {
        PskDisplayAxis axis;
        axis.SetZoom(4);
        axis.SetWidth(c.width);
        axis.SetReceiveBin(PskDisplayAxis::BinOf(200));
        axis.Recompute(true, 200, 3500);
        ASSERT_EQ(axis.First(), 51);
        axis.SetReceiveBin(51 + c.offset);
        if (c.offset > 0)
            axis.Recompute(false, 200, 3500);
        EXPECT_EQ(axis.MarkerX(), c.marker) << c.width << " " << c.offset;
    }
}

TEST(PskDisplayAxis, ClicksNeverReachTheEndBin) {
    for (int width : {1, 7, 500, 801}) {
        for (int zoom = 1; zoom <= 4; ++zoom) {
            PskDisplayAxis axis;
            axis.SetWidth(width);
            axis.SetZoom(zoom);
            axis.SetReceiveBin(400);
            axis.Recompute(true, 200, 3500);
            const int end = axis.End();
            axis.Click(width - 1, 200, 3500);
            EXPECT_LT(axis.ReceiveBin(), end) << width << " " << zoom;
            EXPECT_GE(axis.ReceiveBin(), axis.First()) << width << " " << zoom;
            const int first = axis.First();
            axis.Click(0, 200, 3500);
            EXPECT_EQ(axis.ReceiveBin(), first) << width << " " << zoom;
        }
    }
}

TEST(PskDisplayAxis, ZoomStaysWithinOneToFour) {
    PskDisplayAxis axis;
    for (const auto& [in, out] : {std::pair{0, 1}, {1, 1}, {3, 3}, {4, 4}, {9, 4}, {-2, 1}}) {
        axis.SetZoom(in);
        EXPECT_EQ(axis.Zoom(), out) << in;
    }
}

TEST(PskDisplayAxis, LabelsPerTab) {
    PskDisplayAxis axis;
    axis.SetWidth(500);
    axis.SetZoom(1);
    axis.SetReceiveBin(256);
    axis.Recompute(true, 200, 3500);
    PskDisplayLabels l = PskDisplayLabels::For(0, axis, 200, 3500);
    EXPECT_EQ(l.left, QStringLiteral("200 Hz"));
    EXPECT_EQ(l.right, QStringLiteral("3500 Hz"));
    EXPECT_EQ(l.zoom, QStringLiteral("Zoom X1"));
    EXPECT_TRUE(l.zoomEnabled);
    axis.SetZoom(4);
    axis.Recompute(true, 200, 3500);
    l = PskDisplayLabels::For(1, axis, 200, 3500);
    EXPECT_EQ(l.left, QStringLiteral("%1 Hz").arg(PskDisplayAxis::FrequencyOf(axis.First())));
    EXPECT_EQ(l.right, QStringLiteral("%1 Hz").arg(PskDisplayAxis::FrequencyOf(axis.End())));
    EXPECT_EQ(l.zoom, QStringLiteral("Zoom X4"));
    l = PskDisplayLabels::For(2, axis, 200, 3500);
    EXPECT_EQ(l.left, QStringLiteral("0 Sec"));
    EXPECT_EQ(l.right, QStringLiteral("0.06 Sec")); // 500 samples at 8000 a second
    EXPECT_FALSE(l.zoomEnabled);
    l = PskDisplayLabels::For(3, axis, 200, 3500);
    EXPECT_TRUE(l.left.isEmpty() && l.right.isEmpty() && l.zoom.isEmpty());
    EXPECT_FALSE(l.zoomEnabled);
}
