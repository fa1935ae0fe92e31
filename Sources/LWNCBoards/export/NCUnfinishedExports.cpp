#include "LWNCBoards/export/NCUnfinishedExports.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sdk/FileReplacement.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// The marker's last line names the process that writes the folder.
constexpr std::string_view kProcessLine = "process ";

std::string MarkerOf(const fs::path& folder) { return (folder / kUnfinishedExportMarker).string(); }

// Whether the marker's process still runs (its export writes on); a marker that names none is of no export
// that runs.
bool WriterRuns(const std::string& marker)
{
    std::ifstream in(marker, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.rfind(kProcessLine);
    if (at == std::string::npos)
        return false;
    const char* first = text.data() + at + kProcessLine.size();
    pid_t pid = 0;
    const auto [end, fault] = std::from_chars(first, text.data() + text.size(), pid);
    if (fault != std::errc() || end == first || pid <= 0 || pid == ::getpid())
        return false;
    // A process of another user answers EPERM: it runs.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

void RemoveTemporariesBelow(const fs::path& folder)
{
    RemoveStaleTemporaries(folder.string());
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            RemoveStaleTemporaries(it->path().string());
}

}  // namespace

bool MarkExportUnfinished(const TXString& folder, std::string& why)
{
    const std::string text =
        "An NC export writes the programs of this folder and removes this file once every program stands at "
        "its name.\r\nIf this file stands after the export has ended, the export was stopped part way (killed, "
        "or failed): the programs here are incomplete. Export again.\r\n" +
        std::string(kProcessLine) + std::to_string(::getpid()) + "\r\n";
    // At its name at once, even amid the export's batch of files: before any program takes its own.
    return ReplaceFileContents(MarkerOf(NativePath::ToNative(folder)), text, &why,
                               FileReplacement::Options{.followLinks = false, .batched = false});
}

void MarkExportFinished(const TXString& folder)
{
    // A removal lost to a crash leaves the folder told unfinished: the safe side.
    std::error_code ec;
    fs::remove(MarkerOf(NativePath::ToNative(folder)), ec);
}

std::vector<TXString> FindUnfinishedExports(const TXString& exportFolder)
{
    std::vector<TXString> found;
    if (exportFolder.IsEmpty())
        return found;
    const fs::path root = NativePath::ToNative(exportFolder);
    std::vector<fs::path> folders = {root};
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            folders.push_back(it->path());
    std::sort(folders.begin() + 1, folders.end());
    for (const fs::path& folder : folders) {
        const std::string marker = MarkerOf(folder);
        if (!fs::is_regular_file(fs::symlink_status(marker, ec))) {
            // An export killed before its marker took its name left only the marker's temporary file.
            RemoveStaleTemporaries(folder.string());
            continue;
        }
        if (WriterRuns(marker))
            continue;
        RemoveTemporariesBelow(folder);
        found.push_back(NativePath::FolderFromNative(folder.string()));
    }
    return found;
}

TXString UnfinishedExportsText(const std::vector<TXString>& folders)
{
    TXString text;
    for (const TXString& folder : folders)
        text += (text.IsEmpty() ? TXString() : TXString(" ")) + "An earlier export did not finish: '" + folder +
                "' (stopped while it wrote its programs; those there are incomplete).";
    return text;
}
