#pragma once
// The update check's per-user values in the catalogue database's key/value store ("<user>.<name>"), and
// the process-wide request for one check after the host started.

#include <cstdint>

#include "sdk/TXString.h"

// Missing or empty counts as on.
bool IsCheckForUpdatesActive();
void SetCheckForUpdatesActive(bool active);
// Seconds since 1970 as decimal text; empty when never stamped.
TXString GetLastCheckForUpdates();
void SetLastCheckForUpdates(const TXString& seconds);
// 0 at start-up, 1 daily, 2 weekly, 3 every two weeks, 4 monthly.
int16_t GetUpdateFrequency();
void SetUpdateFrequency(int16_t code);
// Whether the stored frequency makes a check due after so many seconds; code 0 answers the start-up
// request once (and clears it).
bool IsUpdateDueByFrequency(double elapsedSeconds);
void ClearStartupCheckFlag();
