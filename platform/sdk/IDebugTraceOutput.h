#pragma once
// The host's debug trace output, looked up by interface id. Not every host offers it.

#include <cstdint>

#include "sdk/VWUnknown.h"

constexpr VWIID IID_DebugTraceOutput = "{67858021-A721-4EF8-B27A-3B061FBAC2F4}";

class IDebugTraceOutput : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_DebugTraceOutput;
    // The channel code the library writes its trace texts with.
    static constexpr int32_t kTraceCode = 7;

    // The interface's first own method: a text on a channel.
    virtual void Write(int32_t code, int32_t flags, const char* text) = 0;
};
