/*
 * Reads the shift and control flags the host environment holds instead of asking the system.
 */
#include "frame/services/KeyStates.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {
// As int16_t this is -32767, so a held key tests as negative as well as non-zero.
constexpr uint16_t kHeld = 0x8001;
}

int16_t GetShiftKeyState() { return Host().Environment().modifierKeys.shift ? int16_t(kHeld) : 0; }

int16_t GetControlKeyState() { return Host().Environment().modifierKeys.control ? int16_t(kHeld) : 0; }
