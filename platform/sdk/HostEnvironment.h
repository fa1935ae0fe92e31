#pragma once
// Everything the operating system answered on the original platform, injectable for tests:
// folders, locale, user, clock, identifiers, processes, clipboard and keys.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/TXString.h"

// The user's regional settings.
struct LocaleProfile {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
    TXString currencySymbol = "EUR";
    // Date and time patterns in the Windows picture notation (d, dd, M, MM, yyyy, H, HH, mm, ss).
    TXString shortDatePattern = "dd.MM.yyyy";
    TXString longDatePattern = "dddd, d. MMMM yyyy";
    TXString timePattern = "HH:mm:ss";
    // Offset of local time from UTC, in minutes; used instead of the process time zone.
    int utcOffsetMinutes = 0;
};

// What a process start asked for; the launcher decides what happens.
struct ProcessRequest {
    std::string program;            // native path
    std::vector<std::string> args;  // native texts
    std::string workingFolder;      // native path, may be empty
    bool wait = false;
};

struct ProcessResult {
    bool started = false;
    int exitCode = -1;
};

struct ModifierKeys {
    bool shift = false;
    bool control = false;
    bool option = false;   // Alt
    bool command = false;
};

class HostEnvironment {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using UuidSource = std::function<std::array<uint8_t, 16>()>;
    using ProcessLauncher = std::function<ProcessResult(const ProcessRequest&)>;

    HostEnvironment();

    // Folders are native (Linux) paths ending with "/"; empty when unknown.
    std::string programFolder;
    std::string userFolder;
    std::string tempFolder;
    std::string homeFolder;                         // what USERPROFILE answered
    std::map<std::string, std::string> standardFolders;  // by name: "Documents", "AppData", "Desktop", ...
    // The host's current folder, against which relative path texts are resolved. Never the process's.
    std::string currentFolder;

    LocaleProfile locale;
    TXString userName = "user";

    Clock clock;
    UuidSource uuidSource;
    // Default: records the request and starts nothing.
    ProcessLauncher processLauncher;
    std::vector<ProcessRequest> processRequests;

    // Shell requests (open a file or web page): recorded, never run.
    std::vector<std::string> shellRequests;

    std::string clipboardText;
    ModifierKeys modifierKeys;

    std::chrono::system_clock::time_point Now() const { return clock ? clock() : std::chrono::system_clock::now(); }
    std::array<uint8_t, 16> NewUuid() const;
    ProcessResult StartProcess(const ProcessRequest& request);
    std::string StandardFolder(const std::string& name) const;
};
