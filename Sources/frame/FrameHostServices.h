#pragma once
// Small host services of the frame code that tools of other areas use: the worktop tools' program
// variable switch and the start of the run timer.

#include <cstdint>

void HostVariable460On();
void HostVariable460Off();

// The time the run started: the C runtime's time in milliseconds and milliseconds since 1601.
struct RunTimerStart {
    int64_t unixMilliseconds = 0;
    int64_t fileTimeMilliseconds = 0;
};

// Stores the current system time; the elapsed-time report measures against it.
void StartRunTimer();
const RunTimerStart& GetRunTimerStart();
