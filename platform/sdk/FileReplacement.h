#pragma once
// The one way a file is replaced: the new bytes go to a temporary file beside the target (a new file of a
// sync batch, which replaces nothing, is written in place; see FileSyncBatch); every write,
// the flush and the close are checked and the file is synced before it is renamed over the target. On
// any failure the temporary file is removed, the target stays byte for byte as it was, and the caller
// gets false with the reason. Paths are native (UTF-8, "/").

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class FileReplacement {
public:
    struct Options {
        // A symbolic link at the target is followed, so the link stays and the file it names is replaced;
        // otherwise the link itself is replaced.
        bool followLinks = true;
        // A replaced file's permissions carry over; a new file gets the usual ones (0666 less the umask).
        bool keepMode = true;
    };

    // Creates the temporary file; test IsOpen.
    explicit FileReplacement(const std::string& target);
    FileReplacement(const std::string& target, Options options);
    // Abandons the replacement unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // True while the temporary file is open and nothing has failed.
    bool IsOpen() const { return fHandle >= 0 && fError.empty(); }
    // Writes are gathered and handed to the system in large pieces; false from the first failure on.
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

    // The temporary file, for a writer that fills it by name (a database); Commit syncs what it wrote.
    const std::string& TemporaryPath() const { return fTemporary; }
    // The file that is replaced (the link's target when links are followed).
    const std::string& TargetPath() const { return fTarget; }

    // Flushes, syncs and closes the temporary file, gives it the target's permissions and renames it over
    // the target. False (the target untouched, the temporary file removed) on any failure.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Abandon();

    // Why the replacement failed (empty while it has not).
    const std::string& Error() const { return fError; }

private:
    bool Fail(const std::string& what, int error);
    bool FlushBuffer();

    std::string fTarget;
    std::string fTemporary;
    Options fOptions;
    int fHandle = -1;
    bool fReplacing = false;
    bool fDirect = false;  // a new file of a batch, written at the target itself
    bool fCommitted = false;
    std::string fBuffer;
    std::string fError;
};

// Many files written as one job (the programs of an NC export): while a batch is open on this thread, a
// committed file that replaces no earlier file is renamed into place without a sync of its own and a
// file that replaces one is synced but its folder is not; Finish syncs the file systems of the batch's
// folders once and each folder once. A sync per file and per folder costs milliseconds each, which
// thousands of programs turn into minutes, while what a sync protects stays protected: an earlier file
// is only ever replaced by bytes that are on the disk, and the job answers success only once every file
// is. A new file is written at its own name, without a temporary file (a failed one is removed); one
// that a crash catches before Finish may be left short; it replaced nothing.
class FileSyncBatch {
public:
    FileSyncBatch();
    // Finishes the batch unless Finish did.
    ~FileSyncBatch();
    FileSyncBatch(const FileSyncBatch&) = delete;
    FileSyncBatch& operator=(const FileSyncBatch&) = delete;

    // Syncs what the batch wrote; false when a sync failed, with the folder in failedFolder. Later
    // commits sync as outside a batch.
    bool Finish();
    const std::string& FailedFolder() const { return fFailedFolder; }

    // The batch open on this thread (the innermost), or null.
    static FileSyncBatch* Current();
    void Committed(const std::string& target);

private:
    FileSyncBatch* fOuter = nullptr;
    bool fFinished = false;
    std::vector<std::string> fFolders;  // in the order first written
    std::set<std::string> fSeen;
    std::string fFailedFolder;
};

// Replaces the file with the bytes as one step; false with the reason in why on any failure.
bool ReplaceFileContents(const std::string& target, std::string_view bytes, std::string* why = nullptr);

