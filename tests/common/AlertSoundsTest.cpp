#include "common/AlertSounds.h"

#include <gtest/gtest.h>
#include <memory>

TEST(AlertSounds, MutedWhileAnyScopeLives) {
    EXPECT_FALSE(AlertSounds::Muted());
    auto outer = std::make_unique<AlertSounds::MuteScope>();
    EXPECT_TRUE(AlertSounds::Muted());
    {
        AlertSounds::MuteScope inner;
        EXPECT_TRUE(AlertSounds::Muted());
    }
    EXPECT_TRUE(AlertSounds::Muted());
    outer.reset();
    EXPECT_FALSE(AlertSounds::Muted());
}
