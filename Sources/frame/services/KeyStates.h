#pragma once
// The modifier keys as the system's key state calls answer them: 0x8001 while held, else 0.

#include <cstdint>

int16_t GetShiftKeyState();
int16_t GetControlKeyState();
