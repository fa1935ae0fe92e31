#pragma once
// Replacing a file whole: the new content goes into a temporary file beside it, which is renamed over it
// only when every write, the sync and the close succeeded. A failure at any step leaves the old file as
// it was and the temporary file removed.
#include <cstddef>
#include <string>

class ReplacementFile {
public:
    // `target` is the file to replace; a symbolic link is replaced where it points, and the link stays.
    explicit ReplacementFile(const std::string& target);
    // Removes the temporary file unless it was renamed into place.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool IsOpen() const { return fFd >= 0; }
    // Appends the bytes. After the first failure nothing more is written and the commit fails.
    bool Write(const void* data, size_t size);
    // Syncs and closes the temporary file, gives it the mode of the file it replaces and renames it over
    // the target. Either way no temporary file is left.
    bool Commit();
    // What went wrong first, for the error stream; empty while nothing did.
    const std::string& Failure() const { return fFailure; }

private:
    void Fail(const char* step);
    void Discard();

    std::string fTarget;
    std::string fTemp;
    int fFd = -1;
    std::string fFailure;
};

// Makes the program's fatal signals remove a temporary file that is still there before the program ends,
// and lets a file-size limit show as a failed write instead of ending the program.
void RemoveTemporaryFilesOnSignals();
