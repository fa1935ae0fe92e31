/*
 * Switches a host program variable and keeps one start time for the whole program. Readers see
 * zeros until StartRunTimer has run, and a later call overwrites the same object, so references
 * handed out earlier show the new time.
 */
#include "frame/FrameHostServices.h"

#include <chrono>

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {
// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDifferenceMs = 11644473600000LL;

RunTimerStart& TimerStart()
{
    static RunTimerStart start;
    return start;
}
}  // namespace

void HostVariable460On() { Host().Application().SetProgramVariable(ProgramVariable::kWorktopEditing, 1); }

void HostVariable460Off() { Host().Application().SetProgramVariable(ProgramVariable::kWorktopEditing, 0); }

void StartRunTimer()
{
    const auto now = Host().Environment().Now();
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    TimerStart().unixMilliseconds = ms;
    // Unix time 0 becomes 11644473600000 here.
    TimerStart().fileTimeMilliseconds = ms + kEpochDifferenceMs;
}

const RunTimerStart& GetRunTimerStart() { return TimerStart(); }
