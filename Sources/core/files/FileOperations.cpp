/*
 * Checks, creates, copies, moves and removes files and folders named by the library's backslash
 * paths, and unpacks zip packages. Paths are converted on the way in, then handed to the host's
 * identifiers or, as native text, to system calls. Zip extraction runs entry by entry: the name is
 * checked, the destination is resolved against the target folder, and the data goes through a
 * replacement file that is committed last. A current file sync batch matters too: its pending
 * names count as taken, and work that needs a finished file can wait for it. Many of the simple
 * operations report nothing, so callers that need certainty check the disk afterwards.
 */
#include "core/files/FileOperations.h"

#include "core/text/TextConversions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <minizip/unzip.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/files/WinFile.h"
#include "sdk/CharSets.h"
#include "sdk/FileReplacement.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Takes off one backslash only. A path of just "\" becomes empty, which CreateFolder and
// RemoveFolder refuse, so neither acts on the root.
TXString WithoutTrailingBackslash(TXString path)
{
    if (path.GetLast() == '\\')
        path.Truncate(path.GetLength() - 1);
    return path;
}

std::string Native(const TXString& path)
{
    std::string native = NativePath::ToNative(path);
    // A closing slash would make lstat follow a link instead of describing it, and the link checks
    // below depend on that. A lone "/" stays, as it is the root.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return native;
}

}  // namespace

bool ConvertFilePath(TXString& path)
{
    bool ok = false;
    // The path is overwritten even when the answer is false, so callers that still need their text
    // pass a copy.
    path = ConvertFilePath(static_cast<const TXString&>(path), &ok);
    return ok;
}

bool FolderExists(const TXString& path)
{
    TXString copy = path;
    // Forward slashes are accepted from callers but turned round before the conversion.
    copy.ReplaceChar('/', '\\');
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder || !ConvertFilePath(copy))
        return false;
    return folder->Set(copy) && folder->ExistsOnDisk();
}

bool FileExists(const TXString& path)
{
    TXString copy = path;
    copy.ReplaceChar('/', '\\');
    auto file = QueryHostInterface<IFileIdentifier>();
    if (!file || !ConvertFilePath(copy))
        return false;
    return file->Set(copy) && file->ExistsOnDisk();
}

bool FolderExistsSystemPath(const TXString& path)
{
    // The bytes arrive in Mac Roman: an "ä" is 0x8A there and must become 0xE4 before the usual
    // check can find the folder.
    return FolderExists(TXString(charsets::MacRomanToCp1252(path.view())));
}

bool IsNonEmptyPath(const TXString& text)
{
    return !text.IsEmpty();
}

void CreateFolder(const TXString& path)
{
    TXString copy = WithoutTrailingBackslash(path);
    // The outcome of mkdir is not passed on; CreateFolderPath looks at the disk afterwards for
    // that reason.
    if (copy.IsEmpty() || !ConvertFilePath(copy))
        return;
    ::mkdir(Native(copy).c_str(), 0755);
}

// Removes an empty folder only, since rmdir refuses one with contents; DeleteFolderOnDisk goes
// through the host's identifier instead.
void RemoveFolder(const TXString& path)
{
    // The original made the drive root the current folder first; nothing here uses a current folder.
    TXString copy = WithoutTrailingBackslash(path);
    if (copy.IsEmpty() || !ConvertFilePath(copy))
        return;
    ::rmdir(Native(copy).c_str());
}

// Makes missing parents first by calling itself on the part before the last backslash. With "C:\A"
// present, "C:\A\B\C" asks for "C:\A\B", which asks for "C:\A" and gets true; then B and C are
// made in turn. A closing backslash, as SplitPath leaves it, just costs one more round.
bool CreateFolderPath(const TXString& path)
{
    if (path.IsEmpty())
        return false;
    if (FolderExists(path))
        return true;
    // A file of that name blocks the folder, so the recursion stops before anything is made for
    // this level.
    if (FileExists(path))
        return false;
    size_t at = path.ReverseFind('\\');
    if (at == TXString::npos)
        return false;
    // A path of only the root ("\") has nothing in front of it to create.
    if (at == 0)
        return false;
    if (!CreateFolderPath(path.Left(at)))
        return false;
    CreateFolder(path);
    // Judged by the disk and not by mkdir, so a folder that something else made in the meantime
    // counts as success.
    return FolderExists(path);
}

bool CopyFolderOnDisk(const TXString& source, const TXString& target, bool replace, const TXString& progressTitle)
{
    if (source.IsEmpty() || target.IsEmpty() || source == target)
        return false;
    TXString from = source;
    TXString to = target;
    if (!ConvertFilePath(from) || !ConvertFilePath(to))
        return false;
    auto sourceFolder = QueryHostInterface<IFolderIdentifier>();
    auto targetFolder = QueryHostInterface<IFolderIdentifier>();
    if (!sourceFolder || !targetFolder || !sourceFolder->Set(from) || !targetFolder->Set(to))
        return false;
    // Two failures get an alert of their own; any other shows nothing and is seen only in the
    // false answer.
    int result = sourceFolder->DuplicateOnDisk(*targetFolder, replace, progressTitle);
    if (result == kFilingAccessDenied)
        AlertCritical("Access denied",
                      "Please check if there is enough disk space available and if you have sufficient write privileges.");
    else if (result == kFilingDiskFull)
        AlertCritical("Disk full",
                      "There is not enough disk space remaining to copy the database over to your personal directory.");
    return result == kFilingOK;
}

void DeleteFolderOnDisk(const TXString& path)
{
    TXString copy = path;
    if (copy.IsEmpty() || !ConvertFilePath(copy))
        return;
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (folder && folder->Set(copy))
        folder->DeleteOnDisk();
}

bool CopyFileContents(const TXString& source, const TXString& target)
{
    auto in = OpenWinFile(source, kFileRead);
    if (!in->IsOpen())
        return false;
    ReplacementFile out(target);
    int32_t size = in->SeekToEnd();
    // Measuring moved the position to the end; without going back the read would get nothing.
    in->SeekToBegin();
    // An empty source skips the read but still reaches Commit, so the target becomes an empty
    // file.
    if (size > 0) {
        std::string buffer(static_cast<size_t>(size), '\0');
        int32_t got = in->Read(buffer.data(), size);
        if (got != size)
            return false;
        out.Write(buffer.data(), got);
    }
    in->Close();
    if (out.Commit())
        return true;
    LWLogger::Instance().AddMessage("The file could not be written " + out.GetErrorText());
    return false;
}

void MoveFileTo(const TXString& source, const TXString& target)
{
    if (source.IsEmpty() || target.IsEmpty())
        return;
    std::string from = Native(source);
    std::string to = Native(target);
    // The check below uses symlink_status, which looks at a link itself, so even a link that
    // points nowhere counts as an existing target.
    std::error_code ec;
    // As on the original system, a move never replaces an existing file.
    if (fs::exists(fs::symlink_status(to, ec)))
        return;
    fs::rename(from, to, ec);
    // A rename cannot cross file systems and reports this code; other errors end the move without
    // a message.
    if (ec == std::errc::cross_device_link) {
        // Another file system: copy, then remove the source only when the copy succeeded.
        std::error_code copyError;
        if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, copyError))
            fs::remove(from, copyError);
    }
}

// Uses lstat, so a link answers false even when it points to a regular file.
bool RegularFileExists(const TXString& path)
{
    struct stat st{};
    return !path.IsEmpty() && ::lstat(Native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void RemoveFile(const TXString& path)
{
    if (path.IsEmpty())
        return;
    std::string native = Native(path);
    struct stat st{};
    // A link is removed itself and what it points to stays; a folder is left alone.
    if (::lstat(native.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(native.c_str());
}

// Answers the path itself when it is free, else the first free numbered one: "C:\A\Plan.txt" is
// followed by "C:\A\Plan02.txt", then "Plan03.txt". Past 99 the number simply grows to three
// digits. A path without a backslash or with a missing folder comes back unchecked.
TXString UniqueFilePath(const TXString& path)
{
    size_t slash = path.ReverseFind('\\');
    if (slash == TXString::npos || !FolderExists(path.Left(slash + 1)))
        return path;
    size_t dot = path.ReverseFind('.');
    size_t forward = path.ReverseFind('/');
    // The dot must lie behind both kinds of separator; in "C:\A.b\Plan" it belongs to the folder,
    // and the number goes at the end.
    bool hasExtension = dot != TXString::npos && dot > slash && (forward == TXString::npos || dot > forward);
    TXString stem = hasExtension ? path.Left(dot) : path;
    TXString extension = hasExtension ? path.Mid(dot) : TXString();
    TXString candidate = path;
    const FileSyncBatch* batch = FileSyncBatch::Current();
    const auto taken = [&](const TXString& name) {
        // A file waiting in the batch is not yet at its final place, so the disk alone would offer
        // its name a second time.
        return FileExists(name) || FolderExists(name) || (batch && batch->IsPending(NativePath::ToNative(name)));
    };
    for (int counter = 2; taken(candidate); ++counter)
        candidate = stem + TXString::Formatted("%02d", counter) + extension;
    return candidate;
}

bool IsSafeRelativePath(const TXString& name)
{
    const std::string& s = name.bytes();
    // A colon is refused at any position, which also rules out drive forms such as "C:x".
    if (s.empty() || s[0] == '\\' || s[0] == '/' || s.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = s.size();
        // Whole parts are compared: "a\..\b" is refused while "a..b" passes.
        if (s.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool IsPortableFileName(const TXString& name)
{
    const std::string& s = name.bytes();
    // Stricter than the relative path check: ".." is refused anywhere, so "a..b" fails here.
    if (s.empty() || s.find("..") != std::string::npos || s == ".")
        return false;
    for (const unsigned char c : s)
        if (c < 32 || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos)
            return false;
    // Windows drops blanks and dots at the end of a name, so such a name would not come back as
    // written.
    if (s.back() == ' ' || s.back() == '.')
        return false;
    // The part before the first dot, its trailing blanks dropped, as the system that has devices reads it.
    std::string base = s.substr(0, s.find('.'));
    // "nul .txt" is cut to "nul " and then "nul", which in capitals matches a device.
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (char& c : base)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (base == device)
            return false;
    const bool numbered = base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0);
    // "COM1" to "COM9" and the LPT names are refused; "COM0" passes, and so does "COM10" with its
    // five characters.
    return !(numbered && base[3] >= '1' && base[3] <= '9');
}

namespace {

// Whether a zip entry name may be extracted below the target: not absolute, no drive, no ".." part.
bool IsSafeEntryName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// The high byte of the version tells which system made the entry. Only for the two listed do the
// upper 16 bits of the attributes count as a Unix mode: 0xA1ED0000 gives octal 120755, a link.
bool IsLinkEntry(const unz_file_info64& info)
{
    unsigned madeBy = static_cast<unsigned>(info.version >> 8);
    if (madeBy != 3 && madeBy != 19)  // Unix, OS X
        return false;
    unsigned mode = static_cast<unsigned>(info.external_fa >> 16);
    return (mode & S_IFMT) == S_IFLNK;
}

// Whether path (existing parts resolved) stays inside base.
bool StaysInside(const fs::path& base, const fs::path& path)
{
    std::error_code ec;
    // Resolves links in the part that exists and keeps the missing rest as text, so it works
    // before the target is made.
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec)
        return false;
    auto b = base.begin();
    auto p = resolved.begin();
    // Compared part by part, because a plain text prefix would take "/out2" for something inside
    // "/out".
    for (; b != base.end(); ++b, ++p) {
        // A base written with a closing slash ends in an empty part that matches nothing.
        if (b->empty())
            continue;
        if (p == resolved.end() || *p != *b)
            return false;
    }
    return true;
}

void SkipEntry(const std::string& name, const char* why)
{
    LWLogger::Instance().AddMessage(TXString("Zip entry skipped (") + why + "): " + TXString(name));
}

// Logs the reason and answers false, so a caller can report and record the failure in one
// assignment.
bool StopExtraction(const TXString& zipPath, const std::string& name, const std::string& why)
{
    TXString message = "Zip extraction of <" + zipPath + "> stopped";
    if (!name.empty())
        message += TXString(" at <") + TXString(name) + ">";
    LWLogger::Instance().AddMessage(message + ": " + TXString(why));
    return false;
}

struct Extraction {
    unzFile zip = nullptr;
    fs::path base;
    ZipExtractionLimits limits;
    // Counts the unpacked bytes of the whole package, not of one entry, since the limit applies to
    // the sum.
    uint64_t totalBytes = 0;
};

// Extracts the current entry. Unsafe names are skipped; any other failure answers false with the reason,
// and leaves neither a partial file nor a changed earlier one: the bytes go to a temporary file beside the
// target that replaces it only once the entry's checksum has been confirmed.
bool ExtractCurrentEntry(Extraction& run, const std::string& rawName, const unz_file_info64& info, std::string& why)
{
    if (!IsSafeEntryName(rawName)) {
        SkipEntry(rawName, "path outside the target folder");
        return true;
    }
    if (IsLinkEntry(info)) {
        SkipEntry(rawName, "link");
        return true;
    }
    std::string name = rawName;
    // Done before the folder test, so an entry named "dir\" is seen as a folder as well.
    for (char& c : name)
        if (c == '\\')
            c = '/';
    // Bit 11 of the flags declares the name as UTF-8. Without it, a name that is valid UTF-8 is
    // still taken as such, and anything else is read as Windows-1252.
    bool utf8 = (info.flag & (1u << 11)) != 0 || charsets::IsValidUtf8(name);
    if (!utf8)
        name = charsets::Cp1252ToUtf8(name);
    bool isFolder = name.back() == '/';
    const fs::path& base = run.base;
    // Joining a path that has a root would discard the base, so any root is dropped first.
    fs::path target = base / fs::path(name).relative_path();
    std::error_code ec;
    if (isFolder) {
        if (!StaysInside(base, target)) {
            SkipEntry(rawName, "path outside the target folder");
            return true;
        }
        fs::create_directories(target, ec);
        if (ec || !fs::is_directory(target, ec)) {
            why = "the folder cannot be created";
            return false;
        }
        return true;
    }
    // Checked before any folder is made, so a link in the target cannot lead the creation outside.
    if (!StaysInside(base, target.parent_path()) || !StaysInside(base, target)) {
        SkipEntry(rawName, "path outside the target folder");
        return true;
    }
    // Written as a subtraction so that no sum can overflow. It cannot go below zero, because an
    // entry that passes the limit ends the run. With a limit of 100 and 90 used, an entry of 20 is
    // refused as 20 > 10.
    if (info.uncompressed_size > run.limits.maxTotalBytes - run.totalBytes) {
        why = "the package is larger than the size limit";
        return false;
    }
    fs::create_directories(target.parent_path(), ec);
    // Asked again now that the parent folders exist and can be resolved on disk.
    if (!StaysInside(base, target)) {
        SkipEntry(rawName, "path outside the target folder");
        return true;
    }
    if (!fs::is_directory(target.parent_path(), ec)) {
        why = "the folder cannot be created";
        return false;
    }
    if (unzOpenCurrentFile(run.zip) != UNZ_OK) {
        why = "the entry cannot be read";
        return false;
    }
    // The replacement replaces a link at the target instead of writing through it.
    FileReplacement out(target.string(), FileReplacement::Options{.followLinks = false, .keepMode = false});
    if (!out.IsOpen()) {
        // The entry is open from here on, so this exit closes it as the normal path does further
        // down.
        unzCloseCurrentFile(run.zip);
        why = "the file cannot be written";
        return false;
    }
    bool ok = true;
    std::vector<char> buffer(65536);
    int got;
    while ((got = unzReadCurrentFile(run.zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        // The size declared in the entry need not match its data, so the bytes really unpacked are
        // counted too.
        run.totalBytes += static_cast<uint64_t>(got);
        if (run.totalBytes > run.limits.maxTotalBytes) {
            why = "the package is larger than the size limit";
            ok = false;
            break;
        }
        if (!out.Write(buffer.data(), static_cast<size_t>(got))) {
            why = "the file cannot be written";
            ok = false;
            break;
        }
    }
    // A negative count is a read error and 0 the end. Testing ok first keeps the reason of an
    // earlier failure.
    if (ok && got < 0) {
        why = "the entry's data is damaged";
        ok = false;
    }
    // The checksum is compared when the entry is closed, after all of it has been read.
    const int closed = unzCloseCurrentFile(run.zip);
    if (ok && closed == UNZ_CRCERROR) {
        why = "the entry's checksum does not match";
        ok = false;
    } else if (ok && closed != UNZ_OK) {
        why = "the entry's data is damaged";
        ok = false;
    }
    if (ok && !out.Commit()) {
        why = "the file cannot be written";
        ok = false;
    }
    return ok;
}

}  // namespace

// Unpacks entries in directory order and stops at the first failure. Files finished before that
// stay in the target folder; nothing is rolled back.
bool ExtractZipPackage(const TXString& zipPath, const TXString& targetFolder, const ZipExtractionLimits& limits,
                       ZipExtractionProgress* progress)
{
    if (zipPath.IsEmpty())
        return false;
    unzFile zip = unzOpen64(Native(zipPath).c_str());
    if (!zip) {
        // The second attempt adds the suffix, so "C:\Packs\Doors" also finds "C:\Packs\Doors.zip".
        TXString withSuffix = zipPath.Left(511) + ".zip";
        zip = unzOpen64(Native(withSuffix).c_str());
    }
    if (!zip)
        return StopExtraction(zipPath, std::string(), "the package cannot be opened or is not a complete zip file");
    // Entries go below the target folder (or the host's current folder); the process's current
    // folder is never changed.
    std::string base = targetFolder.IsEmpty() ? Host().Environment().currentFolder : Native(targetFolder);
    std::error_code ec;
    fs::path basePath = base.empty() ? fs::path() : fs::weakly_canonical(fs::path(base), ec);
    // The target folder must already exist; only folders below it are created.
    if (base.empty() || ec || !fs::is_directory(basePath, ec)) {
        unzClose(zip);
        return StopExtraction(zipPath, std::string(), "the target folder does not exist");
    }
    Extraction run;
    run.zip = zip;
    run.base = basePath;
    run.limits = limits;
    bool ok = true;
    uint64_t entries = 0;
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK)
        ok = StopExtraction(zipPath, std::string(), "the package's directory cannot be read");
    else if (global.number_entry > limits.maxEntries)
        ok = StopExtraction(zipPath, std::string(), "the package has more entries than the limit");
    if (ok && progress)
        progress->Begin(global.number_entry);
    int status = ok ? unzGoToFirstFile(zip) : UNZ_OK;
    for (; ok && status == UNZ_OK; status = unzGoToNextFile(zip)) {
        // The declared number was checked above, but the directory may list more than it declares,
        // so the entries met are counted as well.
        if (++entries > limits.maxEntries) {
            ok = StopExtraction(zipPath, std::string(), "the package has more entries than the limit");
            break;
        }
        unz_file_info64 info{};
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
            ok = StopExtraction(zipPath, std::string(), "the package's directory is damaged");
            break;
        }
        // size_filename is the full length even when the copy was cut. Refusing 1023 and more
        // keeps the string built below within the buffer.
        if (info.size_filename >= sizeof(name) - 1 || info.size_filename == 0) {
            ok = StopExtraction(zipPath, name, "the entry's name is empty or too long");
            break;
        }
        std::string why;
        const std::string entryName(name, info.size_filename);
        // A skipped entry answers true as well, so progress also advances for entries that were
        // left out.
        if (!ExtractCurrentEntry(run, entryName, info, why))
            ok = StopExtraction(zipPath, entryName, why);
        else if (progress)
            progress->EntryDone();
    }
    // The directory read to its end, or a damaged or truncated one.
    if (ok && status != UNZ_END_OF_LIST_OF_FILE)
        ok = StopExtraction(zipPath, std::string(), "the package's directory is damaged");
    unzClose(zip);
    return ok;
}

// The backslash stays with the folder: "C:\A\x.txt" gives "C:\A\" and "x.txt", and joining the two
// restores the path.
void SplitPath(const TXString& path, TXString& name, TXString& folder)
{
    size_t at = path.ReverseFind('\\');
    if (at == TXString::npos) {
        folder.Clear();
        name = path;
        return;
    }
    folder = path.Left(at + 1);
    name = path.Mid(at + 1);
}

TXString GetFileName(const TXString& path)
{
    size_t at = path.ReverseFind('\\');
    // A backslash at the very start does not split, so "\x.txt" comes back whole.
    if (at == TXString::npos || at == 0)
        return path;
    return path.Mid(at + 1);
}

TXString GetFileTitle(const TXString& path)
{
    TXString name = GetFileName(path);
    size_t dot = name.ReverseFind('.');
    // Only the last dot counts: "a.tar.gz" gives "a.tar". A leading dot is part of the name, so
    // ".profile" stays.
    if (dot == TXString::npos || dot == 0)
        return name;
    return name.Left(dot);
}

TXString MakeFullPathText(const TXString& path)
{
    if (path.IsEmpty() || NativePath::IsFullPathText(path.view()))
        return path;
    return NativePath::FromNative(NativePath::Normalize(NativePath::ToNative(path)));
}

TXString NativePathText(const TXString& path)
{
    // The native path is UTF-8 while the library's texts are Windows-1252, hence the conversion
    // back.
    return TXString(charsets::Utf8ToCp1252(NativePath::ToNative(path)));
}

bool FileWriteBatch::Finish(TXString& failedFolder)
{
    if (fSync.Finish())
        return true;
    // Written on failure only; after success the caller's text is unchanged.
    failedFolder = NativePath::FromNative(fSync.FailedFolder());
    return false;
}

bool PutBatchFilesInPlace()
{
    FileSyncBatch* batch = FileSyncBatch::Current();
    // Without a current batch nothing is waiting, which counts as success.
    return !batch || batch->PutInPlace();
}

// Without a batch the work runs before this returns; with one it is handed over and may run later,
// so whatever it captures must still be alive then.
void WhenFileInPlace(const TXString& path, std::function<void()> work)
{
    if (FileSyncBatch* batch = FileSyncBatch::Current())
        batch->WhenInPlace(NativePath::ToNative(path), std::move(work));
    else
        work();
}
