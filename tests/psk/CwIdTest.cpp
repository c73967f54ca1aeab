#include "psk/MorseCode.h"
#include "psk/PskTransmitter.h"
#include "psk/TransmitQueue.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(CwId, KeyingFollowsThePARISTiming) {
    using MorseCode::Element;
    const std::vector<Element> k = MorseCode::Keying("de A");
    // d = -.. , e = . , word gap, A = .-
    const std::vector<std::pair<bool, int>> expected = {{true, 3}, {false, 1}, {true, 1}, {false, 1},
                                                        {true, 1}, {false, 3}, {true, 1}, {false, 7},
                                                        {true, 1}, {false, 1}, {true, 3}};
    ASSERT_EQ(k.size(), expected.size());
    for (size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(k[i].keyDown, expected[i].first) << i;
        EXPECT_EQ(k[i].units, expected[i].second) << i;
    }
    EXPECT_TRUE(MorseCode::Keying("  ~ ").empty()); // nothing sendable: no keying at all
    EXPECT_EQ(MorseCode::For('a'), ".-");
    EXPECT_EQ(MorseCode::For('/'), "-..-.");
}

TEST(CwId, SentAfterTheTailAtTwentyWordsAMinute) {
    TransmitQueue queue;
    PskTransmitter tx(&queue);
    tx.SetPreambleSeconds(0.1);
    tx.SetTailSeconds(0.1);
    tx.SetCwIdText("de PA0XYZ");
    queue.Push(QByteArray("k"));
    queue.RequestCwId();
    queue.RequestEnd();
    tx.Start(PskMode{}, 800);
    std::vector<float> s;
    std::vector<PskTransmitter::Event> events;
    bool ended = false;
    while (tx.Active() && s.size() < 8000u * 30) {
        const size_t at = s.size();
        s.resize(at + 160);
        tx.Generate(s.data() + at, 160, &events);
        for (const auto& e : events)
            ended = ended || e.kind == PskTransmitter::Event::Ended;
        events.clear();
    }
    ASSERT_TRUE(ended);
    // The key's stretches from the envelope (RMS over 2.5 ms, cut at half the level), after the PSK
    // part's fade: the first silence longer than a symbol.
    std::vector<double> envelope(s.size());
    double sum = 0;
    for (size_t n = 0; n < s.size(); ++n) {
        sum += double(s[n]) * s[n];
        if (n >= 20)
            sum -= double(s[n - 20]) * s[n - 20];
        envelope[n] = std::sqrt(std::max(0.0, sum) / 20 * 2); // two whole cycles of 800 Hz
    }
    std::vector<std::pair<bool, int>> stretches;
    for (size_t n = 0; n < s.size(); ++n) {
        const bool on = envelope[n] > 0.5;
        if (stretches.empty() || stretches.back().first != on)
            stretches.push_back({on, 0});
        ++stretches.back().second;
    }
    if (!stretches.back().first)
        stretches.pop_back(); // the silence after the end
    size_t first = 0;
    while (first < stretches.size() && (stretches[first].first || stretches[first].second < 400))
        ++first;
    ASSERT_LT(first + 1, stretches.size());
    const std::vector<MorseCode::Element> keying = MorseCode::Keying("de PA0XYZ");
    const double unit = 1.2 / 20 * 8000; // 60 ms
    // The pause before the first tone is three units (with the fade's tail in it).
    EXPECT_NEAR(stretches[first].second, 3 * unit, 8 * 30);
    ASSERT_EQ(stretches.size() - first - 1, keying.size());
    for (size_t i = 0; i < keying.size(); ++i) {
        EXPECT_EQ(stretches[first + 1 + i].first, keying[i].keyDown) << i;
        EXPECT_NEAR(stretches[first + 1 + i].second, keying[i].units * unit, 8 * 3) << i; // 3 ms
    }
}
