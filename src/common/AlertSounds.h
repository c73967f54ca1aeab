#pragma once

// The program's alert sounds (spot alerts) and who may silence them. While a window holds a
// MuteScope, Muted() is true and the alert sounds stay quiet: the PSK31 window owns the sound
// card while it is open. Scopes nest; the sounds come back when the last one goes.
namespace AlertSounds {

bool Muted();

class MuteScope {
public:
    MuteScope();
    ~MuteScope();
    MuteScope(const MuteScope&) = delete;
    MuteScope& operator=(const MuteScope&) = delete;
};

} // namespace AlertSounds
