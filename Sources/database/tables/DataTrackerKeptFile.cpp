#include "database/tables/DataTrackerKeptFile.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::string_view kKeptRowsPrefix = "lw-datatracker-";
constexpr std::string_view kKeptRowsExtension = ".sqlite";
constexpr std::string_view kCompanions[] = {"-journal", "-wal", "-shm"};

// The files of processes that no longer run (killed, or ended without their exit handlers): nothing will
// remove them but the next process, once per temporary folder it is given.
void RemoveFilesOfEndedProcesses(const std::string& folder)
{
    static std::string swept;
    if (folder == swept)
        return;
    swept = folder;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // The database's companions (a killed write leaves its journal) go with it.
        for (const std::string_view companion : kCompanions)
            if (name.size() > companion.size() && name.ends_with(companion)) {
                name.resize(name.size() - companion.size());
                break;
            }
        if (name.size() <= kKeptRowsPrefix.size() + kKeptRowsExtension.size() || name.rfind(kKeptRowsPrefix, 0) != 0 ||
            name.compare(name.size() - kKeptRowsExtension.size(), kKeptRowsExtension.size(), kKeptRowsExtension) != 0)
            continue;
        const char* first = name.data() + kKeptRowsPrefix.size();
        const char* last = name.data() + name.size() - kKeptRowsExtension.size();
        pid_t pid = 0;
        const auto [at, fault] = std::from_chars(first, last, pid);
        if (fault != std::errc() || at != last || pid <= 0 || pid == ::getpid())
            continue;
        // A process of another user answers EPERM: it runs.
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

std::string DataTrackerKeptRowsFile(const std::string& tempFolder)
{
    std::string folder = tempFolder;
    if (folder.back() != '/')
        folder += '/';
    RemoveFilesOfEndedProcesses(folder);
    return folder + std::string(kKeptRowsPrefix) + std::to_string(::getpid()) + std::string(kKeptRowsExtension);
}
