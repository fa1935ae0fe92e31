/*
 * Maps the host environment's modifier flags to key state values. As an int16_t the held value
 * 0x8001 is -32767, so callers must test for non-zero, not for greater than zero.
 */
#include "LWNCBoards/export/KeyStates.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {
constexpr uint16_t kHeld = 0x8001;

int16_t State(bool held) { return held ? int16_t(kHeld) : 0; }
}  // namespace

int16_t GetShiftKeyState() { return State(Host().Environment().modifierKeys.shift); }

int16_t GetControlKeyState() { return State(Host().Environment().modifierKeys.control); }

int16_t GetAltKeyState() { return State(Host().Environment().modifierKeys.option); }

int16_t GetSpaceKeyState() { return State(Host().Environment().modifierKeys.space); }

int16_t GetCommandKeyState() { return 0; }
