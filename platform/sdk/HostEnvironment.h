#pragma once
// Everything the operating system answered on the original platform, injectable for tests:
// folders, locale, user, clock, identifiers, processes, clipboard and keys.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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
    // Positive currency format code as Windows gives it: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int currencyPositiveFormat = 3;
    // Decimals of number and currency texts.
    int numberDigits = 2;
    int currencyDigits = 2;
    // Names for the MMMM, MMM, dddd and ddd pictures (cp1252), January and Sunday first.
    std::array<TXString, 12> monthNames{"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni",
                                        "Juli", "August", "September", "Oktober", "November", "Dezember"};
    std::array<TXString, 7> dayNames{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    // The host's language: its code and a second text naming the variant (region).
    TXString hostLanguage = "de";
    TXString hostLanguageVariant = "DE";
    // The user default locale identifier as Windows gives it (primary language in the low 10 bits,
    // sublanguage above): German (Germany).
    uint32_t userDefaultLocale = 0x0407;
};

// What Windows answered about itself: the extended version record, the system record, the product
// info and the two registry values the edition rules read. The default describes Windows 8 64-bit.
struct SystemInfo {
    bool versionAvailable = true;     // the basic version record could be read
    bool extendedAvailable = true;    // the extended version record could be read
    uint32_t majorVersion = 6;
    uint32_t minorVersion = 2;
    uint32_t buildNumber = 9200;
    uint32_t platformId = 2;          // 0 Win32s, 1 Windows 9x, 2 NT
    TXString servicePack;             // "Service Pack 1", empty when none
    uint16_t suiteMask = 0x0100;      // Windows suite bits (0x0100 single user)
    uint8_t productType = 1;          // 1 workstation, 2 domain controller, 3 server
    uint16_t processorArchitecture = 9;  // 0 x86, 6 IA64, 9 AMD64
    uint32_t productInfo = 48;        // what GetProductInfo answers (48 Professional)
    // HKLM SYSTEM\CurrentControlSet\Control\ProductOptions ProductType; readable flag and value.
    bool productOptionsReadable = true;
    TXString productOptions = "WinNT";
    // Whether the hotfix key Q246009 exists.
    bool hotfixQ246009 = false;
};

// What a process start asked for; the launcher decides what happens.
struct ProcessRequest {
    std::string program;            // native path
    std::vector<std::string> args;  // native texts
    std::string workingFolder;      // native path, may be empty
    bool wait = false;
    // When no program is named: the whole command line as one text (UTF-8), split by the launcher.
    std::string commandLine;
};

struct ProcessResult {
    bool started = false;
    int exitCode = -1;
    // Kept by the environment in place of a start (no launcher set); nothing ran, nothing failed.
    bool recorded = false;
    // The started process and its main thread (one number on this platform); 0 when none started.
    int64_t processId = 0;
    int64_t threadId = 0;
};

// A top-level window as the system lists it.
struct TopLevelWindow {
    int64_t id = 0;
    int64_t processId = 0;  // 0: the host's own
    int64_t threadId = 0;
    std::string title;      // UTF-8
};

// The system's process table for programs started by path: start, end, and the window each shows.
// platform/host gives the headless host's; without one a start is recorded and nothing runs.
class IProcessControl {
public:
    virtual ~IProcessControl() = default;
    virtual ProcessResult Start(const ProcessRequest& request) = 0;
    virtual bool IsRunning(int64_t processId) = 0;
    // Waits until the process has ended, at most timeoutMs when that is not negative; answers whether
    // it has.
    virtual bool WaitForEnd(int64_t processId, int timeoutMs) = 0;
    // The windows of the started processes that still run, oldest first.
    virtual std::vector<TopLevelWindow> Windows() = 0;
};

// Messages of the host window, as the system numbers them.
enum HostWindowMessage : int32_t {
    kWindowMessagePaint = 0x000F,
    kWindowMessageMouseMove = 0x0200,
    kWindowMessageKeyDown = 0x0100,
};

struct ModifierKeys {
    bool shift = false;
    bool control = false;
    bool option = false;   // Alt
    bool command = false;
    bool space = false;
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
    // The credential the shop's download server expects, "user:password"; empty sends none. Kept in
    // memory only: never written to a log, transcript or file.
    TXString downloadCredential;
    // Domain of the Windows account (domain\user); empty gives the user name alone.
    TXString userDomain = "LOCAL";
    SystemInfo systemInfo;

    Clock clock;
    UuidSource uuidSource;
    // None by default: StartProcess then hands a request that names a program to the process control
    // and records any other (a command line), starting nothing.
    ProcessLauncher processLauncher;
    std::shared_ptr<IProcessControl> processControl;
    std::vector<ProcessRequest> processRequests;

    // Top-level windows: the host's own and one per started process that shows one, in the window
    // order kept here (front first). Nothing is painted: the host window's pending messages are kept,
    // and the paint messages passed on are counted.
    static constexpr int64_t kHostWindow = 1;
    TXString hostWindowTitle = "LW Vizivud";
    std::vector<int32_t> hostWindowMessages;
    int hostWindowPaints = 0;
    // Each bring-to-front as "front <title>" and each window order change as "order <title>", in order.
    std::vector<std::string> windowRequests;
    // Titles of windows the system keeps from coming to the front (its foreground lock); a request to
    // bring one forward is noted as "front <title> refused".
    std::vector<std::string> windowsKeptBehind;
    // Milliseconds since an arbitrary start, and a pause; tests may replace either.
    std::function<uint32_t()> tickCount;
    std::function<void(int)> sleeper;

    // Shell requests (open a file or web page): recorded, never run.
    std::vector<std::string> shellRequests;
    // Programs the shell was asked to start with a verb (file and parameters as the caller quoted them),
    // each as "<verb> <file> <parameters>": recorded, never run.
    std::vector<std::string> shellLaunches;
    void ShellExecute(const std::string& verb, const std::string& file, const std::string& parameters)
    {
        shellLaunches.push_back(verb + " " + file + (parameters.empty() ? "" : " " + parameters));
    }

    // The host's text clipboard: the plain-text block last put (UTF-8, its NUL included); empty while it
    // holds no text. Every put is kept, in order, for the job's transcript.
    std::string clipboardBlock;
    std::vector<std::string> clipboardPuts;
    void PutClipboardBlock(std::string block)
    {
        clipboardBlock = std::move(block);
        clipboardPuts.push_back(clipboardBlock);
    }
    // The clipboard's text up to its NUL.
    std::string ClipboardText() const { return clipboardBlock.substr(0, clipboardBlock.find('\0')); }

    // Entries the file system marks hidden: native paths (no trailing "/").
    std::set<std::string> hiddenEntries;
    // The order in which the file system lists one folder's entries: given the folder's native path and its
    // entry names sorted by their bytes, it may reorder them. None: byte order.
    std::function<void(const std::string& folder, std::vector<std::string>& names)> entryOrder;
    ModifierKeys modifierKeys;
    // The screen in pixels (what the system metrics answer).
    int screenWidth = 1920;
    int screenHeight = 1080;

    // The system's own message boxes (no owner window, error icon): recorded as (title, text), never shown.
    std::vector<std::pair<TXString, TXString>> messageBoxes;
    void ShowSystemMessageBox(const TXString& title, const TXString& text) { messageBoxes.emplace_back(title, text); }

    // The debugger output: every text the library traces, kept in order; the listener (lwhost's
    // --debug-trace file) sees each text as it comes.
    std::string debugOutput;
    std::function<void(std::string_view)> debugListener;
    void WriteDebugOutput(std::string_view text);

    std::chrono::system_clock::time_point Now() const { return clock ? clock() : std::chrono::system_clock::now(); }
    std::array<uint8_t, 16> NewUuid() const;
    // The platform's sequential identifier in its fields: the source's bytes 0-3, 4-5 and 6-7 as numbers,
    // high byte first, then the eight others.
    struct SequentialUuid {
        uint32_t data1 = 0;
        uint16_t data2 = 0;
        uint16_t data3 = 0;
        std::array<uint8_t, 8> data4{};
    };
    SequentialUuid NewSequentialUuid() const;
    ProcessResult StartProcess(const ProcessRequest& request);
    bool IsProcessRunning(int64_t processId);
    bool WaitForProcessEnd(int64_t processId, int timeoutMs = -1);

    // Front first; the windows of ended processes are gone.
    std::vector<TopLevelWindow> TopLevelWindows();
    bool IsWindowValid(int64_t window);
    // To the top of the window order, without moving or sizing it, and the foreground window.
    void BringWindowToFront(int64_t window);
    // Into the window order right behind another, without moving or sizing it.
    void PlaceWindowBehind(int64_t window, int64_t inFront);
    int64_t ForegroundWindow();
    // The top-level window right behind the given one; 0 when none.
    int64_t WindowBehind(int64_t window);
    // Takes the host window's pending messages, passing on (counting) its paints when asked and
    // dropping the others. Answers how many were taken.
    size_t TakeHostWindowMessages(bool passPaints);
    uint32_t TickCount() const;
    void Sleep(int milliseconds) const;
    std::string StandardFolder(const std::string& name) const;

private:
    std::string WindowTitle(int64_t window);
    std::vector<int64_t> fWindowOrder;  // front first; windows not in it yet are newer, so in front
    int64_t fForeground = kHostWindow;
};
