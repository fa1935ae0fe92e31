#pragma once
// The modifier keys as the system's key state calls answer them: 0x8001 while held, else 0.

#include <cstdint>

int16_t GetShiftKeyState();
int16_t GetControlKeyState();
int16_t GetAltKeyState();
int16_t GetSpaceKeyState();
// This platform has no command key: always 0 (callers test it beside the Ctrl key).
int16_t GetCommandKeyState();
