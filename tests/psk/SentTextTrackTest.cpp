/*
 * Checks how SentTextTrack maps bytes still to send onto sent pane characters, and that a
 * backspace and Clear shorten the pane.
 */
#include "psk/SentTextTrack.h"

#include <gtest/gtest.h>

TEST(SentTextTrack, PaneLengthFollowsWhatTheModemHasSent) {
    SentTextTrack track;
    track.Queued(QByteArray("ab\r\ncd"));
    // Pane "ab\ncd": a, b, CR (no pane character), LF, c, d.
    EXPECT_EQ(track.PaneLength(), 5);
    struct Case {
        int stillToSend, sent;
    } cases[] = {{6, 0}, {5, 1}, {4, 2}, {3, 2}, {2, 3}, {0, 5}, {9, 0}, {-1, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(track.SentPaneLength(c.stillToSend), c.sent) << c.stillToSend;
    track.Queued('\b');
    EXPECT_EQ(track.PaneLength(), 4);
    track.Clear();
    EXPECT_EQ(track.PaneLength(), 0);
    EXPECT_EQ(track.SentPaneLength(0), 0);
}
