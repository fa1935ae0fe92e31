/*
 * Stores the update check's settings as texts in the key/value store and decides from the
 * frequency code whether a check is due. Read and Write put the user's name before each key, so
 * users sharing a database keep separate values.
 */
#include "shop/UpdatePreferences.h"

#include <cstdlib>
#include <string>

#include "database/tables/KeyValueStore.h"
#include "core/text/LocaleTexts.h"
#include "core/settings/StartupUpdateCheck.h"

namespace {

constexpr double kDay = 86400;
constexpr double kWeek = 7 * kDay;
constexpr double kTwoWeeks = 2 * kWeek;
// 4 * 7 + 2 = 30 days, or 2592000 seconds.
constexpr double kMonth = 4 * kWeek + 2 * kDay;

TXString UserKey(const char* name) { return UserName() + "." + name; }

TXString Read(const char* name) { return KeyValueStore().GetValue(UserKey(name)); }

void Write(const char* name, const TXString& value) { KeyValueStore().SetValue(UserKey(name), value); }

}  // namespace

bool IsCheckForUpdatesActive()
{
    const TXString value = Read("checkforupdatesactive");
    // "0" means off, and so does text that does not start with a number.
    return value.IsEmpty() || std::atoi(value.c_str()) != 0;
}

void SetCheckForUpdatesActive(bool active) { Write("checkforupdatesactive", active ? "1" : "0"); }

TXString GetLastCheckForUpdates() { return Read("lastcheckforupdates"); }

void SetLastCheckForUpdates(const TXString& seconds) { Write("lastcheckforupdates", seconds); }

// A value never stored reads as 0, which is the start-up frequency.
int16_t GetUpdateFrequency() { return static_cast<int16_t>(std::atoi(Read("updatefrequency").c_str())); }

void SetUpdateFrequency(int16_t code) { Write("updatefrequency", TXString(std::to_string(code))); }

bool IsUpdateDueByFrequency(double elapsedSeconds)
{
    switch (GetUpdateFrequency()) {
    case 0:
        if (!StartupUpdateCheckPending)
            return false;
        ClearStartupCheckFlag();
        return true;
    // Reaching the interval exactly counts as due. After 90000 seconds the daily check is due
    // (86400 - 90000 = -3600), the weekly one is not.
    case 1: return kDay - elapsedSeconds <= 0;
    case 2: return kWeek - elapsedSeconds <= 0;
    case 3: return kTwoWeeks - elapsedSeconds <= 0;
    case 4: return kMonth - elapsedSeconds <= 0;
    default: return false;
    }
}

void ClearStartupCheckFlag() { StartupUpdateCheckPending = false; }
