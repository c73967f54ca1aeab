#pragma once

class WindowKindRegistry;

// The PSK31 window ("Psk31 Mode", Ctrl+3) and its commands.
void RegisterPskWindows(WindowKindRegistry& registry);
