#pragma once
// The one frame of every call that comes in from the host (tool and object events, menu commands,
// interface operations): the caller's host context installed around it and restored on every way out,
// and no exception past it, because the caller is another module. A fault gives one line in the run log
// and the caller the neutral answer; without a host context nothing runs.

#include <exception>
#include <type_traits>
#include <utility>

#include "core/files/LWLogger.h"
#include "sdk/TXString.h"
#include "sdk/VWCallbackContextGuard.h"

namespace host_boundary {

template <class Result>
TXString AnswerText(const Result& neutral)
{
    if constexpr (std::is_same_v<Result, bool>)
        return neutral ? "true" : "false";
    else if constexpr (std::is_integral_v<Result> || std::is_enum_v<Result>)
        return TXString::FromInt(int32_t(neutral));
    else
        return "its neutral value";
}

inline void LogFault(const char* what, const TXString& answer, const char* why)
{
    LWLogger::Instance().AddMessage(TXString(what) + " ended with an error and was answered with " + answer + ": " + why);
}

}  // namespace host_boundary

template <class Body, class Result = std::invoke_result_t<Body>>
    requires(!std::is_void_v<Result>)
Result RunAtHostBoundary(IHost* context, const char* what, Body&& body, Result neutral = Result())
{
    if (!context)
        return neutral;
    VWCallbackContextGuard guard(context);
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        host_boundary::LogFault(what, host_boundary::AnswerText(neutral), e.what());
    } catch (...) {
        host_boundary::LogFault(what, host_boundary::AnswerText(neutral), "unknown exception");
    }
    return neutral;
}

template <class Body>
    requires std::is_void_v<std::invoke_result_t<Body>>
void RunAtHostBoundary(IHost* context, const char* what, Body&& body)
{
    RunAtHostBoundary(context, what, [&]() -> int32_t {
        std::forward<Body>(body)();
        return 0;
    });
}
