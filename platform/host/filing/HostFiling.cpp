/*
 * Turns backslash path texts into native paths and runs folder, file and raw byte operations on
 * them through std::filesystem and fstream, handing failures back as result codes. An identifier
 * holds just a path text: Set checks its form, and each operation looks at the disk anew, so an
 * identifier may name something that does not exist. Duplicates onto a path first pass through a
 * script kept per host, which counts them and can answer with a chosen result or stop midway. A
 * raw file either works on an open stream or, for WriteCreate, gathers the bytes in memory until
 * Close writes the target.
 */
#include "host/filing/HostFiling.h"

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <system_error>
#include <vector>

#include "sdk/FileReplacement.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IFolderContentListener.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace filing {

bool IsFullPathText(const TXString& path) { return NativePath::IsFullPathText(path.view()); }

// Strips every trailing "/" but keeps a lone "/", so the root stays a path. Callers rely on this:
// filename() of a path ending in "/" would be empty, and hiddenEntries is matched by exact text.
std::string NativeOf(const TXString& path)
{
    std::string native = NativePath::ToNative(path);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return native;
}

// Keyed by the host's address. The map is built on first use, and since std::map does not move its
// elements, a reference from DuplicateScriptOf stays valid while other hosts are added, until
// ResetDuplicateScript erases that entry.
std::map<const HostEnvironment*, DuplicateScript>& DuplicateScripts()
{
    static std::map<const HostEnvironment*, DuplicateScript> scripts;
    return scripts;
}

DuplicateScript& DuplicateScriptOf(const HostEnvironment& env) { return DuplicateScripts()[&env]; }
// Without the erase, a later host created at the same address would go on with the old count and
// results.
void ResetDuplicateScript(const HostEnvironment& env) { DuplicateScripts().erase(&env); }

}  // namespace filing

namespace {

// Both separators count as trailing because "/" is turned into "\" first: "\a\b/" becomes "\a\b".
// A lone "\" is kept.
TXString WithoutTrailingSeparator(TXString path)
{
    path.ReplaceChar('/', '\\');
    while (path.GetLength() > 1 && path.GetLast() == '\\')
        path.Truncate(path.GetLength() - 1);
    return path;
}

// Result codes of the folder operations that return kFilingOK or kFilingError. A missing entry has
// no code of its own here and ends up as kFilingError, unlike in PathResult.
int ErrorResult(const std::error_code& ec)
{
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted || ec == std::errc::read_only_file_system)
        return kFilingAccessDenied;
    if (ec == std::errc::no_space_on_device)
        return kFilingDiskFull;
    return kFilingError;
}

// The same idea for the operations that answer with kFilingResult codes, which also tell a missing
// file and too many open files apart.
int PathResult(const std::error_code& ec)
{
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted || ec == std::errc::read_only_file_system)
        return kFilingResult::kAccessDenied;
    if (ec == std::errc::no_space_on_device)
        return kFilingResult::kDiskFull;
    if (ec == std::errc::no_such_file_or_directory)
        return kFilingResult::kFileNotFound;
    if (ec == std::errc::too_many_files_open)
        return kFilingResult::kTooManyOpenFiles;
    return kFilingResult::kUnknownError;
}

// Part of the copy, as far as a stop in the middle of it gets.
[[noreturn]] void StopInCopy(const fs::path& source, const fs::path& destination)
{
    std::error_code ec;
    if (fs::is_directory(source, ec)) {
        fs::create_directories(destination, ec);
        // Ends after the first regular file in directory order, which is not sorted. The file
        // keeps its path relative to the source, so its parent folders are created first.
        for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec))
                continue;
            const fs::path target = destination / fs::relative(it->path(), source, ec);
            fs::create_directories(target.parent_path(), ec);
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
            break;
        }
    } else {
        std::ifstream in(source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The stream is a temporary, so it is closed and the bytes are written out before the
        // throw below. Halving rounds down: 5 bytes leave 2 in the destination.
        std::ofstream(destination, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    }
    throw filing::Stopped();
}

// Counts a duplicate; a result the environment chose for this one answers instead of the copy.
bool ScriptedDuplicate(HostEnvironment& env, int& result, const TXString& source, const TXString& target)
{
    filing::DuplicateScript& script = filing::DuplicateScriptOf(env);
    // Counting comes before any check by the callers, so a duplicate that fails for a bad path or
    // a missing source uses up a number too. As the count is at least 1 here, a stopAt of 0
    // matches no duplicate.
    ++script.count;
    if (script.count == script.stopAt)
        StopInCopy(filing::NativeOf(source), filing::NativeOf(target));
    auto it = script.results.find(script.count);
    if (it == script.results.end())
        return false;
    result = it->second;
    return true;
}

}  // namespace

int HostFolderIdentifier::DuplicateOnDiskAs(const TXString& targetPath, bool replace)
{
    int scripted = 0;
    if (ScriptedDuplicate(fEnv, scripted, fPath, WithoutTrailingSeparator(targetPath)))
        return scripted;
    if (!IsSet() || !filing::IsFullPathText(targetPath))
        return kFilingResult::kBadPathSpecified;
    if (!ExistsOnDisk())
        return kFilingResult::kFileNotFound;
    std::error_code ec;
    const fs::path destination = filing::NativeOf(WithoutTrailingSeparator(targetPath));
    // Creates missing parents as well, which fs::copy would not do. An existing folder is no
    // error: the copy then merges into it, and replace decides about files present on both sides.
    fs::create_directories(destination, ec);
    if (ec)
        return PathResult(ec);
    auto options = fs::copy_options::recursive |
                   (replace ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
    fs::copy(filing::NativeOf(fPath), destination, options, ec);
    return ec ? PathResult(ec) : kFilingResult::kOK;
}

int HostFileIdentifier::DuplicateOnDisk(const TXString& targetPath, bool replace)
{
    int scripted = 0;
    if (ScriptedDuplicate(fEnv, scripted, fPath, targetPath))
        return scripted;
    if (!IsSet() || !filing::IsFullPathText(targetPath))
        return kFilingResult::kBadPathSpecified;
    if (!ExistsOnDisk())
        return kFilingResult::kFileNotFound;
    std::error_code ec;
    const fs::path destination = filing::NativeOf(targetPath);
    // An existing target without replace is reported as access denied. Past this check overwriting
    // is allowed, so copy_file can use overwrite_existing in both cases.
    if (fs::exists(destination, ec) && !replace)
        return kFilingResult::kAccessDenied;
    fs::copy_file(filing::NativeOf(fPath), destination, fs::copy_options::overwrite_existing, ec);
    return ec ? PathResult(ec) : kFilingResult::kOK;
}

int HostFileIdentifier::DeleteOnDisk()
{
    if (!IsSet())
        return kFilingResult::kBadPathSpecified;
    if (!ExistsOnDisk())
        return kFilingResult::kFileNotFound;
    std::error_code ec;
    fs::remove(filing::NativeOf(fPath), ec);
    return ec ? PathResult(ec) : kFilingResult::kOK;
}

bool HostFolderIdentifier::Set(const TXString& fullPath)
{
    // A rejected text also clears the earlier path, so after a failed Set the identifier is unset
    // and does not still point at the old folder.
    if (!filing::IsFullPathText(fullPath)) {
        fPath.Clear();
        return false;
    }
    fPath = WithoutTrailingSeparator(fullPath);
    return true;
}

bool HostFolderIdentifier::ExistsOnDisk() const
{
    std::error_code ec;
    return IsSet() && fs::is_directory(filing::NativeOf(fPath), ec);
}

// Gives the path with a closing "\", so a file name can be appended directly. The root is stored
// as "\" already and must not get a second one.
TXString HostFolderIdentifier::GetFullPath() const
{
    if (!IsSet())
        return TXString();
    TXString path = fPath;
    if (path.GetLast() != '\\')
        path += '\\';
    return path;
}

TXString HostFolderIdentifier::GetName() const
{
    size_t at = fPath.ReverseFind('\\');
    return at == TXString::npos ? fPath : fPath.Mid(at + 1);
}

// Copies into the target folder under the source's own name: "\a\b" onto "\x\" fills "\x\b".
// DuplicateOnDiskAs instead takes the full new path. This one does not go through the duplicate
// script.
int HostFolderIdentifier::DuplicateOnDisk(const IFolderIdentifier& target, bool replace, const TXString& /*progressTitle*/)
{
    if (!IsSet() || !target.IsSet() || !ExistsOnDisk())
        return kFilingError;
    std::error_code ec;
    fs::path destination = fs::path(filing::NativeOf(target.GetFullPath())) / fs::path(filing::NativeOf(fPath)).filename();
    fs::create_directories(destination, ec);
    if (ec)
        return ErrorResult(ec);
    auto options = fs::copy_options::recursive |
                   (replace ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
    fs::copy(filing::NativeOf(fPath), destination, options, ec);
    return ec ? ErrorResult(ec) : kFilingOK;
}

int HostFolderIdentifier::DeleteOnDisk()
{
    if (!IsSet())
        return kFilingError;
    std::error_code ec;
    fs::path native = filing::NativeOf(fPath);
    if (!fs::is_directory(native, ec))
        return kFilingError;
    // The check above follows links but remove_all does not, so for a link to a folder the link
    // goes and the folder it points to stays.
    fs::remove_all(native, ec);
    return ec ? ErrorResult(ec) : kFilingOK;
}

// Hidden is what the environment lists under the native path; neither the file system nor a
// leading dot in the name is asked.
bool HostFolderIdentifier::IsHidden() const
{
    return IsSet() && fEnv.hiddenEntries.count(filing::NativeOf(fPath)) > 0;
}

int HostFolderIdentifier::EnumerateContents(IFolderContentListener& listener, bool recursive)
{
    if (!ExistsOnDisk())
        return kFolderContentError;
    const std::string native = filing::NativeOf(fPath);
    std::error_code ec;
    // All names are read before the first listener call, so a listener may delete or add entries
    // without disturbing the directory iterator. Sorting gives a fixed order, which entryOrder may
    // then change.
    std::vector<std::string> names;
    for (fs::directory_iterator it(native, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    if (fEnv.entryOrder)
        fEnv.entryOrder(native, names);
    for (const std::string& name : names) {
        const fs::path entry = fs::path(native) / name;
        TXString path = NativePath::FromNative(entry.string());
        std::error_code typeError;
        int result = kFolderContentContinue;
        if (fs::is_directory(entry, typeError)) {
            HostFolderIdentifier folder(fEnv);
            folder.Set(path);
            // The folder is reported before its contents, and a stop from the listener here keeps
            // them from being entered. A stop deeper down comes back through the recursive result
            // and ends each outer loop in turn.
            result = listener.OnFolder(folder);
            // Links to folders are listed but not entered: a link back up would never end.
            if (result != kFolderContentStop && recursive && !fs::is_symlink(entry, typeError))
                result = folder.EnumerateContents(listener, true);
        } else {
            // Also an entry that is gone since the folder was read: the listener finds out.
            HostFileIdentifier file(fEnv);
            file.Set(path);
            result = listener.OnFile(file);
        }
        if (result == kFolderContentStop)
            return kFolderContentStop;
    }
    return kFolderContentContinue;
}

bool HostFileIdentifier::Set(const TXString& fullPath)
{
    if (!filing::IsFullPathText(fullPath)) {
        fPath.Clear();
        return false;
    }
    fPath = fullPath;
    fPath.ReplaceChar('/', '\\');
    return true;
}

bool HostFileIdentifier::Set(const IFolderIdentifier& folder, const TXString& fileName)
{
    if (!folder.IsSet() || fileName.IsEmpty()) {
        fPath.Clear();
        return false;
    }
    // GetFullPath ends with "\", so plain joining is enough.
    fPath = folder.GetFullPath() + fileName;
    return true;
}

bool HostFileIdentifier::ExistsOnDisk() const
{
    std::error_code ec;
    return IsSet() && fs::is_regular_file(filing::NativeOf(fPath), ec);
}

TXString HostFileIdentifier::GetFileName() const
{
    size_t at = fPath.ReverseFind('\\');
    return at == TXString::npos ? fPath : fPath.Mid(at + 1);
}

// Cuts at the last dot: "a.tar.gz" gives "a.tar". A name whose sole dot comes first, such as
// ".profile", is kept whole, as its title would otherwise be empty.
TXString HostFileIdentifier::GetFileTitle() const
{
    TXString name = GetFileName();
    size_t dot = name.ReverseFind('.');
    return (dot == TXString::npos || dot == 0) ? name : name.Left(dot);
}

bool HostFileIdentifier::IsHidden() const
{
    return IsSet() && fEnv.hiddenEntries.count(filing::NativeOf(fPath)) > 0;
}

bool HostFileIdentifier::IsLink() const
{
    std::error_code error;
    return IsSet() && fs::is_symlink(filing::NativeOf(fPath), error);
}

bool HostFileIdentifier::GetFolder(IFolderIdentifier& folder) const
{
    size_t at = fPath.ReverseFind('\\');
    if (at == TXString::npos)
        return false;
    // The separator stays in the text so that a file in the root works: "\a.txt" gives "\", where
    // cutting before it would give an empty text that Set refuses.
    return folder.Set(fPath.Left(at + 1));
}

// Starts nothing; the native path is recorded in the environment's shellRequests, and true means
// just that it was recorded.
bool HostFileIdentifier::OpenWithSystem() const
{
    if (!IsSet())
        return false;
    fEnv.shellRequests.push_back(filing::NativeOf(fPath));
    return true;
}

int HostRawFile::Open(const IFileIdentifier& file, ERawFileMode mode)
{
    // Finishes earlier work first: contents still gathered from a WriteCreate are written to their
    // target here, before the state is reset.
    Close();
    fSize = 0;
    fReadPosition = 0;
    if (!file.IsSet())
        return kFilingError;
    std::string native = filing::NativeOf(file.GetFullPath());
    if (mode == ERawFileMode::WriteCreate) {
        std::error_code ec;
        if (native.empty() || fs::is_directory(native, ec))
            return kFilingError;
        // Nothing on disk is touched yet, so a target that cannot be written shows up in the
        // result of Close, not here.
        fReplacing = true;
        fTarget = native;
        return kFilingOK;
    }
    std::ios::openmode flags = std::ios::binary;
    switch (mode) {
    case ERawFileMode::Read: flags |= std::ios::in; break;
    case ERawFileMode::WriteCreate: flags |= std::ios::out | std::ios::trunc; break;
    case ERawFileMode::ReadWriteKeep: flags |= std::ios::in | std::ios::out; break;
    }
    fStream.open(native, flags);
    if (!fStream.is_open())
        return kFilingError;
    std::error_code ec;
    auto size = fs::file_size(native, ec);
    fSize = ec ? 0 : static_cast<int64_t>(size);
    return kFilingOK;
}

size_t HostRawFile::Read(int64_t position, size_t count, std::string& bytes)
{
    bytes.clear();
    if (!fStream.is_open() || position < 0 || position >= fSize)
        return 0;
    // Clears an end-of-file or failure state left by an earlier read, since seekg does nothing on
    // a failed stream.
    fStream.clear();
    // Sequential reads go on without a seek, which would drop the stream's buffer every time.
    if (position != fReadPosition)
        fStream.seekg(position);
    // Cut to what the file holds: with a size of 100, asking for 50 bytes at 90 gives 10.
    bytes.resize(std::min<size_t>(count, static_cast<size_t>(fSize - position)));
    fStream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(fStream.gcount()));
    // A short read leaves the stream failed and its place uncertain, so -1 forces the next read to
    // seek.
    fReadPosition = fStream ? position + static_cast<int64_t>(bytes.size()) : -1;
    return bytes.size();
}

int HostRawFile::Close()
{
    fStream.close();
    if (!fReplacing)
        return kFilingOK;
    // Reset before writing, so a second Close, such as the one in the destructor, does not replace
    // the file again.
    fReplacing = false;
    const bool ok = ReplaceFileContents(fTarget, fPending);
    fPending.clear();
    fTarget.clear();
    return ok ? kFilingOK : kFilingError;
}

// A negative position appends. A position past the end of gathered contents fills the gap with
// zero bytes.
int HostRawFile::Write(int64_t position, const std::string& bytes)
{
    if (fReplacing) {
        const size_t at = position < 0 ? fPending.size() : static_cast<size_t>(position);
        if (at > fPending.size())
            fPending.resize(at, '\0');
        // Overwrites what overlaps and appends the rest: writing "XYZ" at 4 into "abcdef" replaces
        // 2 characters and gives "abcdXYZ".
        fPending.replace(at, std::min(bytes.size(), fPending.size() - at), bytes);
        return kFilingOK;
    }
    if (!fStream.is_open())
        return kFilingError;
    fStream.clear();
    // Reading and writing share one position in a file stream, so the next Read must seek again.
    fReadPosition = -1;
    if (position < 0)
        fStream.seekp(0, std::ios::end);
    else
        fStream.seekp(position);
    fStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a failed write to light in this call's result and not in a later one.
    fStream.flush();
    if (!fStream)
        return kFilingError;
    // The larger value is kept because a write in the middle of the file ends before its end and
    // must not shrink the size.
    fSize = std::max<int64_t>(fSize, static_cast<int64_t>(fStream.tellp()));
    return kFilingOK;
}
