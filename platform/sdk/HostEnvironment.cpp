/*
 * Answers what programs ask of the operating system: identifiers, processes, windows, time,
 * folders and debug text. A replacement function set on the object goes first; the real clock,
 * random engine or pause serves only without one. Window calls go through TopLevelWindows, which
 * rebuilds the list and brings fWindowOrder and fForeground in line with it, so even a query can
 * change that state. The methods that reorder windows depend on this refresh before they touch the
 * order.
 */
#include "sdk/HostEnvironment.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "sdk/CharSets.h"

// No default launcher: a lambda bound to this object would outlive it in copies. StartProcess records
// the request itself when no launcher is set.
HostEnvironment::HostEnvironment() = default;

std::array<uint8_t, 16> HostEnvironment::NewUuid() const
{
    // The source's bytes go out unchanged; the version and variant bits below are set only on
    // random ones.
    if (uuidSource)
        return uuidSource();
    // One engine serves every environment in the process and keeps its state between calls;
    // reseeding per call would lose that sequence.
    static std::mt19937_64 engine{std::random_device{}()};
    std::array<uint8_t, 16> id{};
    for (size_t i = 0; i < id.size(); i += 8) {
        uint64_t r = engine();
        for (size_t k = 0; k < 8; ++k)
            id[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    // Only the marked bits change: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
    id[6] = static_cast<uint8_t>((id[6] & 0x0F) | 0x40);  // version 4
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);  // variant
    return id;
}

HostEnvironment::SequentialUuid HostEnvironment::NewSequentialUuid() const
{
    const std::array<uint8_t, 16> b = NewUuid();
    SequentialUuid id;
    // Bytes 12 34 56 78 (hex) give 0x12345678 on any machine. The casts come before the shifts so
    // that a high first byte does not reach the sign bit of an int.
    id.data1 = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    id.data2 = uint16_t(b[4] << 8 | b[5]);
    id.data3 = uint16_t(b[6] << 8 | b[7]);
    for (size_t i = 0; i < 8; ++i)
        id.data4[i] = b[8 + i];
    return id;
}

ProcessResult HostEnvironment::StartProcess(const ProcessRequest& request)
{
    if (processLauncher)
        return processLauncher(request);
    if (processControl && !request.program.empty())
        return processControl->Start(request);
    // Reached also with a process control set when the request names no program. The result keeps
    // started false and exitCode -1, so callers tell this case from a failure by recorded.
    processRequests.push_back(request);
    ProcessResult result;
    result.recorded = true;
    return result;
}

bool HostEnvironment::IsProcessRunning(int64_t processId)
{
    return processControl && processId > 0 && processControl->IsRunning(processId);
}

bool HostEnvironment::WaitForProcessEnd(int64_t processId, int timeoutMs)
{
    // With no process to wait for the answer is true at once, which agrees with IsProcessRunning
    // answering false for the same ids.
    return !processControl || processId <= 0 || processControl->WaitForEnd(processId, timeoutMs);
}

std::vector<TopLevelWindow> HostEnvironment::TopLevelWindows()
{
    TopLevelWindow host;
    host.id = kHostWindow;
    host.title = charsets::Cp1252ToUtf8(hostWindowTitle.view());
    std::vector<TopLevelWindow> windows{host};
    if (processControl) {
        std::vector<TopLevelWindow> started = processControl->Windows();
        windows.insert(windows.end(), started.begin(), started.end());
    }
    // Forget the windows that are gone; a window not yet in the order opened last, so it is in front.
    std::erase_if(fWindowOrder, [&](int64_t id) {
        return std::none_of(windows.begin(), windows.end(), [id](const TopLevelWindow& w) { return w.id == id; });
    });
    // With the order {1} and a newly listed window 10, the order becomes {10, 1}; the foreground
    // window does not change with it.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (std::find(fWindowOrder.begin(), fWindowOrder.end(), it->id) == fWindowOrder.end())
            fWindowOrder.insert(fWindowOrder.begin(), it->id);
    // Every listed id is in fWindowOrder by now, so each comparison finds two real positions.
    std::stable_sort(windows.begin(), windows.end(), [this](const TopLevelWindow& a, const TopLevelWindow& b) {
        return std::find(fWindowOrder.begin(), fWindowOrder.end(), a.id) <
               std::find(fWindowOrder.begin(), fWindowOrder.end(), b.id);
    });
    if (std::none_of(windows.begin(), windows.end(), [this](const TopLevelWindow& w) { return w.id == fForeground; }))
        fForeground = kHostWindow;
    return windows;
}

bool HostEnvironment::IsWindowValid(int64_t window)
{
    const std::vector<TopLevelWindow> windows = TopLevelWindows();
    // 0 is what WindowBehind answers for none, so it is never valid, whatever the list holds.
    return window != 0 &&
           std::any_of(windows.begin(), windows.end(), [window](const TopLevelWindow& w) { return w.id == window; });
}

std::string HostEnvironment::WindowTitle(int64_t window)
{
    for (const TopLevelWindow& w : TopLevelWindows())
        if (w.id == window)
            return w.title;
    return std::string();
}

void HostEnvironment::BringWindowToFront(int64_t window)
{
    if (!IsWindowValid(window))
        return;
    // The match is by title, so windows sharing a listed title are refused alike; order and
    // foreground then stay as they were.
    if (std::find(windowsKeptBehind.begin(), windowsKeptBehind.end(), WindowTitle(window)) != windowsKeptBehind.end()) {
        windowRequests.push_back("front " + WindowTitle(window) + " refused");
        return;
    }
    // Erasing first keeps each id in the order once.
    std::erase(fWindowOrder, window);
    fWindowOrder.insert(fWindowOrder.begin(), window);
    fForeground = window;
    windowRequests.push_back("front " + WindowTitle(window));
}

void HostEnvironment::PlaceWindowBehind(int64_t window, int64_t inFront)
{
    if (window == inFront || !IsWindowValid(window) || !IsWindowValid(inFront))
        return;
    std::erase(fWindowOrder, window);
    // The checks above guarantee that inFront is still found after the erase; otherwise the + 1
    // would step past the end. Placing 1 behind 10 in {1, 10, 11} gives {10, 1, 11}. The
    // foreground window stays the same.
    fWindowOrder.insert(std::find(fWindowOrder.begin(), fWindowOrder.end(), inFront) + 1, window);
    windowRequests.push_back("order " + WindowTitle(window) + " behind " + WindowTitle(inFront));
}

int64_t HostEnvironment::ForegroundWindow()
{
    // Called for its effect: a foreground window that has gone gives way to the host's.
    TopLevelWindows();
    return fForeground;
}

int64_t HostEnvironment::WindowBehind(int64_t window)
{
    const std::vector<TopLevelWindow> windows = TopLevelWindows();
    for (size_t i = 0; i + 1 < windows.size(); ++i)
        if (windows[i].id == window)
            return windows[i + 1].id;
    return 0;
}

size_t HostEnvironment::TakeHostWindowMessages(bool passPaints)
{
    const size_t taken = hostWindowMessages.size();
    // Counted before the clear, which drops paints and other messages alike.
    if (passPaints)
        hostWindowPaints += int(std::count(hostWindowMessages.begin(), hostWindowMessages.end(), kWindowMessagePaint));
    hostWindowMessages.clear();
    return taken;
}

uint32_t HostEnvironment::TickCount() const
{
    if (tickCount)
        return tickCount();
    using namespace std::chrono;
    // Wraps to 0 after 2^32 ms, about 49.7 days, so elapsed time must be taken as an unsigned
    // 32-bit difference.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void HostEnvironment::Sleep(int milliseconds) const
{
    // A replacement also receives zero and negative values, which the real pause skips.
    if (sleeper)
        sleeper(milliseconds);
    else if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string HostEnvironment::StandardFolder(const std::string& name) const
{
    auto it = standardFolders.find(name);
    return it == standardFolders.end() ? std::string() : it->second;
}

void HostEnvironment::WriteDebugOutput(std::string_view text)
{
    // Appended first, so a listener that reads debugOutput already finds this text in it.
    debugOutput.append(text);
    if (debugListener)
        debugListener(text);
}
