#include "sdk/FileReplacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr size_t kBufferSize = 1 << 16;
constexpr size_t kFirstBuffer = 1 << 13;
// Room kept for the temporary name's additions within the system's limit on a name.
constexpr size_t kMaxStemLength = 200;
// A temporary file is "." + the target's name + kTemporaryMark + its process + "-" + a random number.
constexpr std::string_view kTemporaryMark = ".lwtmp-";
constexpr unsigned kTemporaryNumbers = 1000000;
// How old a temporary file of an older version (no process in its name) must be before a sweep removes it.
constexpr time_t kUnownedTemporaryAge = 24 * 60 * 60;

// The digits of text as a number; false unless text is 1 to maxDigits digits, the first not 0 unless alone.
bool ReadNumber(std::string_view text, size_t maxDigits, long& number)
{
    if (text.empty() || text.size() > maxDigits || (text.size() > 1 && text[0] == '0'))
        return false;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc() && end == text.data() + text.size();
}

enum class TemporaryOwner { kNone, kProcess, kUnknown };

// Whether the name is a replacement's temporary file, and whose: a process's (pid) or, of an older
// version, nobody's it can tell.
TemporaryOwner TemporaryOf(const std::string& name, long& pid)
{
    const size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2)
        return TemporaryOwner::kNone;
    const std::string_view tail = std::string_view(name).substr(mark + kTemporaryMark.size());
    long number = 0;
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos)
        return ReadNumber(tail, 6, number) ? TemporaryOwner::kUnknown : TemporaryOwner::kNone;
    return ReadNumber(tail.substr(0, dash), 10, pid) && pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
                   ReadNumber(tail.substr(dash + 1), 6, number)
               ? TemporaryOwner::kProcess
               : TemporaryOwner::kNone;
}

// No such process here: a process of another user answers EPERM and runs.
bool ProcessEnded(long pid)
{
    return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Each folder once per process: the first replacement in it sweeps it.
void SweepOnce(const std::string& folder)
{
    static std::mutex lock;
    static std::set<std::string> swept;
    static pid_t sweptBy = 0;
    {
        const std::lock_guard guard(lock);
        // A forked child is a process of its own.
        if (sweptBy != ::getpid()) {
            sweptBy = ::getpid();
            swept.clear();
        }
        if (!swept.insert(folder).second)
            return;
    }
    RemoveStaleTemporaries(folder);
}

// The file a link chain ends at; a bound on the chain, as the system keeps for its own lookups.
std::string LinkTarget(const std::string& path)
{
    fs::path target = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

bool WriteAll(int handle, const char* data, size_t size, int& error)
{
    while (size > 0) {
        const ssize_t n = ::write(handle, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& file)
{
    const fs::path folder = fs::path(file).parent_path();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

}  // namespace

FileReplacement::FileReplacement(const std::string& target) : FileReplacement(target, Options()) {}

FileReplacement::FileReplacement(const std::string& target, Options options) : fOptions(options)
{
    if (target.empty()) {
        Fail("no file name", EINVAL);
        return;
    }
    // One look at the name answers most targets (no link): a new file or a plain one.
    struct stat st{};
    const bool seen = ::lstat(target.c_str(), &st) == 0;
    const bool link = seen && S_ISLNK(st.st_mode);
    fTarget = options.followLinks && link ? LinkTarget(target) : target;
    // A link that is replaced is no file to replace: what it names is neither asked nor copied.
    const bool existing = link ? options.followLinks && ::stat(fTarget.c_str(), &st) == 0 : seen;
    if (existing) {
        if (S_ISDIR(st.st_mode)) {
            Fail("the target is a folder", EISDIR);
            return;
        }
        // A file its owner made read-only is not replaced behind their back.
        if (::access(fTarget.c_str(), W_OK) != 0) {
            Fail("the file is read-only", errno);
            return;
        }
        fReplacing = true;
    }
    const fs::path path(fTarget);
    std::string stem = path.filename().string().substr(0, kMaxStemLength);
    const fs::path folder = path.parent_path();
    SweepOnce(folder.empty() ? std::string(".") : folder.string());
    // Seeded once per thread and process (a forked child gets its own names): a device read per file
    // costs more than the file's name is worth.
    thread_local std::mt19937 random;
    thread_local pid_t seededFor = 0;
    if (seededFor != ::getpid()) {
        seededFor = ::getpid();
        random.seed(std::random_device{}());
    }
    // A replaced file's contents stay private until the temporary file takes its permissions.
    const mode_t mode = fReplacing && options.keepMode ? 0600 : 0666;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = "." + stem + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
                                 std::to_string(random() % kTemporaryNumbers);
        fTemporary = (folder / name).string();
        fHandle = ::open(fTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fHandle >= 0 || errno != EEXIST)
            break;
    }
    if (fHandle < 0) {
        const int error = errno;
        fTemporary.clear();
        Fail("the temporary file cannot be created", error);
    }
}

FileReplacement::~FileReplacement()
{
    if (!fCommitted)
        Abandon();
}

bool FileReplacement::Fail(const std::string& what, int error)
{
    if (fError.empty())
        fError = error ? what + ": " + std::strerror(error) : what;
    return false;
}

bool FileReplacement::FlushBuffer()
{
    int error = 0;
    if (!fBuffer.empty() && !WriteAll(fHandle, fBuffer.data(), fBuffer.size(), error))
        return Fail("the file cannot be written", error);
    fBuffer.clear();
    return true;
}

bool FileReplacement::Write(const void* data, size_t size)
{
    if (!IsOpen())
        return false;
    if (size == 0)
        return true;
    const char* bytes = static_cast<const char*>(data);
    // Most files are written in many small pieces: room for a few pages at once, not grown step by step.
    if (fBuffer.capacity() < kFirstBuffer)
        fBuffer.reserve(kFirstBuffer);
    if (fBuffer.size() + size <= kBufferSize) {
        fBuffer.append(bytes, size);
        return true;
    }
    if (!FlushBuffer())
        return false;
    if (size <= kBufferSize) {
        fBuffer.append(bytes, size);
        return true;
    }
    int error = 0;
    return WriteAll(fHandle, bytes, size, error) || Fail("the file cannot be written", error);
}

bool FileReplacement::Commit()
{
    if (!IsOpen()) {
        Abandon();
        return Fail("the file cannot be written", 0);
    }
    bool ok = FlushBuffer();
    FileSyncBatch* batch = FileSyncBatch::Current();
    // In a batch the file is synced with the others and renamed when the batch finishes.
    if (!fOptions.batched)
        batch = nullptr;
    if (ok && !batch && ::fsync(fHandle) != 0)
        ok = Fail("the file cannot be synced", errno);
    struct stat st{};
    if (ok && fReplacing && fOptions.keepMode && ::stat(fTarget.c_str(), &st) == 0 &&
        ::fchmod(fHandle, st.st_mode & 07777) != 0)
        ok = Fail("the permissions cannot be kept", errno);
    const int handle = fHandle;
    fHandle = -1;
    if (::close(handle) != 0 && ok)
        ok = Fail("the file cannot be closed", errno);
    if (ok && !batch && ::rename(fTemporary.c_str(), fTarget.c_str()) != 0)
        ok = Fail("the file cannot be renamed", errno);
    if (!ok) {
        Abandon();
        return false;
    }
    fCommitted = true;
    if (batch)
        batch->Committed(fTemporary, fTarget);
    else
        SyncFolder(fTarget);
    return true;
}

void FileReplacement::Abandon()
{
    if (fCommitted)
        return;
    if (fHandle >= 0)
        ::close(fHandle);
    fHandle = -1;
    if (!fTemporary.empty())
        ::unlink(fTemporary.c_str());
    fTemporary.clear();
    fBuffer.clear();
    if (fError.empty())
        fError = "the replacement was abandoned";
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes, std::string* why,
                         FileReplacement::Options options)
{
    FileReplacement replacement(target, options);
    const bool ok = replacement.Write(bytes) && replacement.Commit();
    if (!ok && why)
        *why = replacement.Error();
    return ok;
}

int RemoveStaleTemporaries(const std::string& folder)
{
    int removed = 0;
    const time_t now = std::time(nullptr);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long pid = 0;
        const TemporaryOwner owner = TemporaryOf(name, pid);
        if (owner == TemporaryOwner::kNone)
            continue;
        struct stat st{};
        // Only a plain file is a temporary file of ours; a link or folder so named is left alone.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const bool stale =
            owner == TemporaryOwner::kProcess ? ProcessEnded(pid) : now - st.st_mtime > kUnownedTemporaryAge;
        if (stale && ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

namespace {
thread_local FileSyncBatch* tBatch = nullptr;
FileSyncBatch::BeforeRename gBeforeRename = nullptr;
}

void FileSyncBatch::SetBeforeRename(BeforeRename hook) { gBeforeRename = hook; }

FileSyncBatch::FileSyncBatch() : fOuter(tBatch) { tBatch = this; }

FileSyncBatch::~FileSyncBatch() { Finish(); }

FileSyncBatch* FileSyncBatch::Current() { return tBatch; }

void FileSyncBatch::Committed(const std::string& temporary, const std::string& target)
{
    const auto [found, added] = fIndex.emplace(target, fPending.size());
    if (added) {
        fPending.push_back({temporary, target, {}});
        return;
    }
    Pending& earlier = fPending[found->second];
    ::unlink(earlier.temporary.c_str());
    earlier.temporary = temporary;
}

bool FileSyncBatch::IsPending(const std::string& target) const { return fIndex.count(target) != 0; }

void FileSyncBatch::WhenInPlace(const std::string& target, std::function<void()> work)
{
    const auto found = fIndex.find(target);
    if (found == fIndex.end())
        work();
    else
        fPending[found->second].work.push_back(std::move(work));
}

bool FileSyncBatch::Finish()
{
    if (fFinished)
        return fFailedFolder.empty();
    fFinished = true;
    if (tBatch == this)
        tBatch = fOuter;
    return PutInPlace();
}

bool FileSyncBatch::PutInPlace()
{
    const auto folderOf = [](const std::string& file) {
        const std::string folder = fs::path(file).parent_path().string();
        return folder.empty() ? std::string(".") : folder;
    };
    // One sync of each file system writes every file of the batch; only then do they take their names.
    std::vector<std::string> folders;
    std::set<std::string> seen;
    for (const Pending& file : fPending)
        if (seen.insert(folderOf(file.target)).second)
            folders.push_back(folderOf(file.target));
    std::set<dev_t> synced;
    std::set<std::string> failed;
    for (const std::string& folder : folders) {
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st{};
        bool ok = handle >= 0 && ::fstat(handle, &st) == 0;
        if (ok && synced.insert(st.st_dev).second)
            ok = ::syncfs(handle) == 0;
        if (handle >= 0)
            ::close(handle);
        if (!ok)
            failed.insert(folder);
    }
    std::vector<std::function<void()>> work;
    for (Pending& file : fPending) {
        const std::string folder = folderOf(file.target);
        if (gBeforeRename)
            gBeforeRename(file.target);
        // A rename that fails (a folder made at the name meanwhile) loses that file only.
        const bool ok = failed.count(folder) == 0 && ::rename(file.temporary.c_str(), file.target.c_str()) == 0;
        if (!ok) {
            ::unlink(file.temporary.c_str());
            if (fFailedFolder.empty())
                fFailedFolder = folder;
            continue;
        }
        for (auto& step : file.work)
            work.push_back(std::move(step));
    }
    for (const std::string& folder : folders) {
        if (failed.count(folder))
            continue;
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ok = handle >= 0 && ::fsync(handle) == 0;
        if (handle >= 0)
            ::close(handle);
        if (!ok && fFailedFolder.empty())
            fFailedFolder = folder;
    }
    fPending.clear();
    fIndex.clear();
    for (auto& step : work)
        step();
    return fFailedFolder.empty();
}
