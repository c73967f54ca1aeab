#include "common/AlertSounds.h"

#include <atomic>

namespace {
std::atomic<int> g_mutes{0};
} // namespace

bool AlertSounds::Muted() {
    return g_mutes.load() > 0;
}

AlertSounds::MuteScope::MuteScope() {
    ++g_mutes;
}

AlertSounds::MuteScope::~MuteScope() {
    --g_mutes;
}
