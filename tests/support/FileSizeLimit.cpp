#include "FileSizeLimit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>

// The mutation test's coverage build counts the functions each test enters, and the counts are written at
// exit: the child writes its own before _exit (elsewhere there is no such function).
extern "C" int __llvm_profile_write_file(void) __attribute__((weak));

int RunWithFileSizeLimit(rlim_t limitBytes, const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        // _exit: nothing of the parent's state (buffers, singletons) is flushed or destroyed twice.
        const bool ok = work();
        if (__llvm_profile_write_file)
            __llvm_profile_write_file();
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return WEXITSTATUS(status);
}

pid_t EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    while (child > 0 && ::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return child;
}

std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = std::filesystem::relative(it->path(), folder).string();
        if (it->is_directory()) {
            files[name + "/"] = "";
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        files[name] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}
