#pragma once
// The one way a file is replaced: the new bytes go to a temporary file beside the target; every write,
// the flush and the close are checked and the file is synced before it is renamed over the target. On
// any failure the temporary file is removed, the target stays byte for byte as it was, and the caller
// gets false with the reason. Paths are native (UTF-8, "/").

#include <cstddef>
#include <functional>
#include <map>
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
        // Inside a batch the file waits for the batch's end; false puts it in place at Commit all the same
        // (a file that must stand before the batch's files do).
        bool batched = true;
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
    bool fCommitted = false;
    std::string fBuffer;
    std::string fError;
};

// An output a run makes anew (a picture, an exported sheet, a page): a link at its name is replaced, never
// written through, so the run cannot overwrite a file elsewhere that the link names.
inline constexpr FileReplacement::Options kReplaceLinkOptions{.followLinks = false};

// Removes the temporary files in the folder that replacements of processes no longer running left there
// (killed amid a write): a temporary file's name carries its process. Those of older versions, whose names
// carry no process, go once they are a day old. Every replacement sweeps its folder so once per process.
// Answers the number removed.
int RemoveStaleTemporaries(const std::string& folder);

// Many files written as one job (the programs of an NC export): while a batch is open on this thread, a
// committed file stays in its temporary file, unsynced; Finish syncs the file systems of the batch's
// folders once, then renames every file into place and syncs each folder once. A sync per file and per
// folder costs milliseconds each, which thousands of programs turn into minutes. A crash or a kill before
// Finish leaves only temporary files: under a file's name there is either the earlier file or the whole
// new one, never part of it. Work that needs a file at its name waits for it (WhenInPlace).
class FileSyncBatch {
public:
    FileSyncBatch();
    // Finishes the batch unless Finish did.
    ~FileSyncBatch();
    FileSyncBatch(const FileSyncBatch&) = delete;
    FileSyncBatch& operator=(const FileSyncBatch&) = delete;

    // Syncs what the batch wrote and puts it in place; false when a sync or a rename failed, with the
    // folder in failedFolder (the files of a folder that could not be synced are not put in place). Later
    // commits sync as outside a batch.
    bool Finish();
    // The same for what the batch wrote so far, the batch staying open: for work that reads the files
    // back or hands their folder to another program.
    bool PutInPlace();
    const std::string& FailedFolder() const { return fFailedFolder; }

    // The batch open on this thread (the innermost), or null.
    static FileSyncBatch* Current();
    // Called before each file of a batch takes its name (null: nothing): a test stops a job there as a
    // kill would.
    using BeforeRename = void (*)(const std::string& target);
    static void SetBeforeRename(BeforeRename hook);
    // A committed file waiting in its temporary file for Finish; a later one for the same target
    // replaces it.
    void Committed(const std::string& temporary, const std::string& target);
    // The path is a committed file not yet in place (a name later files of the job must not take).
    bool IsPending(const std::string& target) const;
    // Runs the work once the file is in place: at once when the batch holds no file of that name, after
    // Finish put it there otherwise, never when it did not get there.
    void WhenInPlace(const std::string& target, std::function<void()> work);

private:
    struct Pending {
        std::string temporary;
        std::string target;
        std::vector<std::function<void()>> work;
    };
    FileSyncBatch* fOuter = nullptr;
    bool fFinished = false;
    std::vector<Pending> fPending;  // in the order committed
    std::map<std::string, size_t> fIndex;
    std::string fFailedFolder;
};

// Replaces the file with the bytes as one step; false with the reason in why on any failure.
bool ReplaceFileContents(const std::string& target, std::string_view bytes, std::string* why = nullptr,
                         FileReplacement::Options options = {});

