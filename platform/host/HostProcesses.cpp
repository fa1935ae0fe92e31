/*
 * Starts programs, follows them until they end and reports a window for those that have printed a
 * line. Start spawns the program, hands the read end of its output pipe to a detached ReadOutput
 * thread and enters a Process in the table; the other calls find it there and learn of its end
 * through Reap. fMutex guards the table and the end state, while a Process's own mutex guards its
 * title. Where both are held, fMutex is taken first.
 */
#include "host/HostProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

// Held by shared pointer in the table and by the reader thread, so the reader can finish after the
// table is gone.
struct HostProcesses::Process {
    pid_t pid = 0;
    int64_t window = 0;
    bool ended = false;
    int exitCode = -1;
    // Filled by the output reader.
    std::mutex mutex;
    bool titled = false;
    std::string title;
};

namespace {

// Reads the program's output until it closes it: the first line becomes its window title.
void ReadOutput(int fd, std::shared_ptr<HostProcesses::Process> process)
{
    std::string line;
    bool titled = false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (titled)
            continue;
        line.append(buffer, size_t(got));
        // A line may arrive over several reads. Output that ends without a line break leaves the
        // program untitled, and Windows does not list it.
        const size_t end = line.find('\n');
        if (end != std::string::npos) {
            line.resize(end);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::lock_guard lock(process->mutex);
            process->title = line;
            process->titled = titled = true;
        }
    }
    ::close(fd);
}

}  // namespace

HostProcesses::~HostProcesses()
{
    // A program still running is left to run; its reader ends with its output.
    std::lock_guard lock(fMutex);
    for (auto& [id, process] : fProcesses)
        Reap(*process, false);
}

ProcessResult HostProcesses::Start(const ProcessRequest& request)
{
    ProcessResult result;
    int pipeFds[2];
    // Close-on-exec keeps both ends out of other programs spawned meanwhile; a write end inherited
    // there would hold the reader open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the standard handles go to the program: input from nowhere, output to the window reader.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (!request.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.workingFolder.c_str());
    // Complete before the pointers are taken, because a growing vector would move its strings.
    std::vector<std::string> texts{request.program};
    texts.insert(texts.end(), request.args.begin(), request.args.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), environ);
    // The host's own write end goes too, as the reader sees the end only when no write end is
    // left.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0) {
        ::close(pipeFds[0]);
        return result;
    }
    auto process = std::make_shared<Process>();
    process->pid = pid;
    std::thread(ReadOutput, pipeFds[0], process).detach();
    {
        std::lock_guard lock(fMutex);
        process->window = fNextWindow++;
        // A reused id replaces its old entry; the system gives an id out again only after the old
        // process was reaped.
        fProcesses[pid] = process;
    }
    result.started = true;
    result.processId = result.threadId = pid;
    if (request.wait) {
        WaitForEnd(pid, -1);
        result.exitCode = ExitCode(pid);
    }
    return result;
}

// The caller holds fMutex. After one reap the id may belong to another process, so ended stops a
// second waitpid.
bool HostProcesses::Reap(Process& process, bool block)
{
    if (process.ended)
        return true;
    int status = 0;
    pid_t done;
    do
        done = ::waitpid(process.pid, &status, block ? 0 : WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == 0)
        return false;
    process.ended = true;
    // Exit with 3 gives 3, death by signal 9 gives 128 + 9 = 137; a failed waitpid counts as ended
    // and leaves -1.
    if (done == process.pid)
        process.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool HostProcesses::IsRunning(int64_t processId)
{
    std::lock_guard lock(fMutex);
    auto it = fProcesses.find(processId);
    return it != fProcesses.end() && !Reap(*it->second, false);
}

bool HostProcesses::WaitForEnd(int64_t processId, int timeoutMs)
{
    std::shared_ptr<Process> process;
    {
        std::lock_guard lock(fMutex);
        auto it = fProcesses.find(processId);
        if (it == fProcesses.end())
            return true;
        process = it->second;
    }
    // A negative timeout blocks inside the first Reap, so this limit matters from zero up: zero
    // means one look.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        {
            std::lock_guard lock(fMutex);
            if (Reap(*process, timeoutMs < 0))
                return true;
        }
        if (std::chrono::steady_clock::now() >= until)
            return false;
        // Slept without the lock, so other calls get through between looks.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Reads the stored code without reaping, so an ended program shows -1 until IsRunning, WaitForEnd
// or Windows has noticed its end.
int HostProcesses::ExitCode(int64_t processId)
{
    std::lock_guard lock(fMutex);
    auto it = fProcesses.find(processId);
    return it == fProcesses.end() ? -1 : it->second->exitCode;
}

std::vector<TopLevelWindow> HostProcesses::Windows()
{
    std::vector<TopLevelWindow> windows;
    std::lock_guard lock(fMutex);
    for (auto& [id, process] : fProcesses) {
        if (Reap(*process, false))
            continue;
        std::lock_guard titleLock(process->mutex);
        if (!process->titled)
            continue;
        TopLevelWindow w;
        w.id = process->window;
        w.processId = w.threadId = process->pid;
        w.title = process->title;
        windows.push_back(w);
    }
    // The table is ordered by process id; window numbers rise with each start, so this gives
    // starting order.
    std::sort(windows.begin(), windows.end(), [](const TopLevelWindow& a, const TopLevelWindow& b) { return a.id < b.id; });
    return windows;
}
