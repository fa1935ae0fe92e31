#pragma once
// Free functions that test, create, copy, move and delete files and folders, take path texts apart and
// extract zip packages. Paths are texts with "\" separators; none of these functions throws.

#include <cstdint>
#include <functional>

#include "sdk/FileReplacement.h"
#include "sdk/NativePath.h"
#include "sdk/TXString.h"

// In-place form of the host path conversion (core/TextConversions.h); answers its success flag.
bool ConvertFilePath(TXString& path);

// Tests through the host's folder and file identifiers; false when the host offers none.
bool FolderExists(const TXString& path);
bool FileExists(const TXString& path);
// A regular file of its own at the path: no folder, link or device.
bool RegularFileExists(const TXString& path);
// The path converted from the host character set to the system's, then FolderExists.
bool FolderExistsSystemPath(const TXString& path);
bool IsNonEmptyPath(const TXString& text);
// A plain name or a relative path that stays below the folder it is joined to: not empty, no leading
// "\" or "/", no ":" (a drive), no ".." part. For names that come from files and drawings.
bool IsSafeRelativePath(const TXString& name);
// A name a user gives a file of a folder that is the same file on every system: not empty, not "." or
// "..", no "..", no control character or any of \ / : * ? " < > |, no blank or dot at its end (dropped
// by some file systems, naming another file), and no device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9,
// with an extension too, case ignored).
bool IsPortableFileName(const TXString& name);

// Many files written as one job (an NC export's programs): each folder written into is read once for the
// names' case, not once per new file, and the files are synced together and put in place when the batch
// finishes, not one by one (FileSyncBatch says what stays protected). Finish answers false with the path text of the
// folder whose sync failed; the destructor finishes an unfinished batch.
class FileWriteBatch {
public:
    bool Finish(TXString& failedFolder);

private:
    NativePath::FolderListingScope fListing;
    FileSyncBatch fSync;
};
// The files the open batch wrote so far put in place, for work that reads them back or hands their folder
// to another program; false when one could not be (the batch's Finish answers it too). Nothing to do outside a batch.
bool PutBatchFilesInPlace();
// Runs the work once the file is at its name: at once outside a batch or when the batch holds no such
// file, when the batch has put it there otherwise, never when the file did not get there.
void WhenFileInPlace(const TXString& path, std::function<void()> work);

// Folders.
void CreateFolder(const TXString& path);
// Removes an empty folder.
void RemoveFolder(const TXString& path);
// Creates the folder and every missing parent; false when a file is in the way or creation fails.
bool CreateFolderPath(const TXString& path);
bool CopyFolderOnDisk(const TXString& source, const TXString& target, bool replace, const TXString& progressTitle);
void DeleteFolderOnDisk(const TXString& path);

// Files. CopyFileContents replaces the target whole; false (the target as it was) when it cannot.
bool CopyFileContents(const TXString& source, const TXString& target);
void MoveFileTo(const TXString& source, const TXString& target);
void RemoveFile(const TXString& path);
// A path that names no existing file or folder, nor a file the open batch waits to put there: path, then
// stem02.ext, stem03.ext, ...
TXString UniqueFilePath(const TXString& path);
// Bounds of a zip extraction; a package beyond them is not extracted further.
struct ZipExtractionLimits {
    uint64_t maxTotalBytes = uint64_t(8) << 30;  // extracted bytes of all entries
    uint64_t maxEntries = 100000;
};
// Extracts every entry below targetFolder; entries that would land outside it (absolute, "..", links)
// are skipped and logged. Tries zipPath + ".zip" when zipPath cannot be opened. Stops at the first entry
// that cannot be extracted (damaged, checksum, write error, limits), logs why and answers false; that
// entry leaves no file behind, and entries before it stay extracted.
// Told the number of entries before the first is extracted, then once after each entry.
class ZipExtractionProgress {
public:
    virtual ~ZipExtractionProgress() = default;
    virtual void Begin(uint64_t entries) = 0;
    virtual void EntryDone() = 0;
};
bool ExtractZipPackage(const TXString& zipPath, const TXString& targetFolder,
                       const ZipExtractionLimits& limits = ZipExtractionLimits(),
                       ZipExtractionProgress* progress = nullptr);

// Path parts.
void SplitPath(const TXString& path, TXString& name, TXString& folder);
// A path text that is not a full one, taken relative to the host's current folder, as a full path text;
// a full path text unchanged.
TXString MakeFullPathText(const TXString& path);
// A path text as the user's system writes it ("/" separators), for messages that name a file.
TXString NativePathText(const TXString& path);
TXString GetFileName(const TXString& path);
TXString GetFileTitle(const TXString& path);
