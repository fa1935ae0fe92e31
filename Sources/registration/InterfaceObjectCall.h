#pragma once
// The frame of every operation of the library's interface objects: the object's host context installed
// around it, and no exception past the interface (the run log gets one line and the caller the neutral
// answer). Without a host context the operation touches nothing.

#include <cstdint>
#include <exception>

#include "core/LWLogger.h"
#include "sdk/VWCallbackContextGuard.h"

template <class Body>
int32_t RunInterfaceOperation(IHost* context, const char* what, Body&& body, int32_t neutral = 0)
{
    if (!context)
        return neutral;
    VWCallbackContextGuard guard(context);
    try {
        return body();
    } catch (const std::exception& e) {
        LWLogger::Instance().AddMessage(TXString(what) + " ended with an error and answered " + TXString::FromInt(neutral) + ": " + e.what());
    } catch (...) {
        LWLogger::Instance().AddMessage(TXString(what) + " ended with an unknown error and answered " + TXString::FromInt(neutral));
    }
    return neutral;
}
