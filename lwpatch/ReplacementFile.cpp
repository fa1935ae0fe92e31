#include "ReplacementFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileCopy.h"

namespace {

// The one temporary file that exists at a time, as the signal handler sees it.
char gLiveTemp[4096];
volatile sig_atomic_t gHasLiveTemp = 0;

// Blocks the fatal signals while the record of the live temporary file changes, so that the handler never
// sees half a path nor misses a file that was just made.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &fPrevious);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &fPrevious, nullptr); }

private:
    sigset_t fPrevious;
};

void Remember(const std::string& temp)
{
    if (temp.size() < sizeof gLiveTemp) {
        std::memcpy(gLiveTemp, temp.c_str(), temp.size() + 1);
        gHasLiveTemp = 1;
    }
}

void RemoveLiveTemp(int signal)
{
    if (gHasLiveTemp)
        unlink(gLiveTemp);
    gHasLiveTemp = 0;
    // The handler was reset to the default on entry: the signal ends the program as it would have.
    raise(signal);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : fTarget(FollowLinks(target))
{
    // A short name of its own in the same folder, so that the rename stays on one file system. O_EXCL
    // with a fresh name each try: never reuses or follows a file that is already there.
    const size_t slash = fTarget.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string("./") : fTarget.substr(0, slash + 1);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = folder + ".lwpatch-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
        SignalsHeld held;
        fFd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fFd >= 0) {
            fTemp = temp;
            Remember(fTemp);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Fail("create a file beside it");
}

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Fail(const char* step)
{
    if (fFailure.empty())
        fFailure = std::string("cannot ") + step + ": " + std::strerror(errno);
}

void ReplacementFile::Discard()
{
    SignalsHeld held;
    if (fFd >= 0)
        close(fFd);
    fFd = -1;
    if (!fTemp.empty())
        unlink(fTemp.c_str());
    fTemp.clear();
    gHasLiveTemp = 0;
}

bool ReplacementFile::Write(const void* data, size_t size)
{
    if (fFd < 0 || !fFailure.empty())
        return false;
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fFd, next, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            Fail("write");
            return false;
        }
        next += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool ReplacementFile::Commit()
{
    if (fFd < 0 || !fFailure.empty()) {
        Discard();
        return false;
    }
    // Written data may only fail on its way to the disk: the sync and the close report that.
    struct stat existing;
    if (stat(fTarget.c_str(), &existing) == 0 && fchmod(fFd, existing.st_mode & 07777) != 0)
        Fail("keep the file's mode");
    if (fFailure.empty() && fsync(fFd) != 0)
        Fail("sync");
    const int fd = fFd;
    fFd = -1;
    if (close(fd) != 0)
        Fail("close");
    if (fFailure.empty() && rename(fTemp.c_str(), fTarget.c_str()) != 0)
        Fail("rename it into place");
    if (!fFailure.empty()) {
        Discard();
        return false;
    }
    SignalsHeld held;
    fTemp.clear();
    gHasLiveTemp = 0;
    return true;
}

void RemoveTemporaryFilesOnSignals()
{
    // A write past the limit then fails with an error the program reports, instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);

    // The handler may run on an overflowed stack.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_handler = RemoveLiveTemp;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXCPU, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
}
