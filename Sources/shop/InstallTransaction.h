#pragma once
// One package's installation as a whole: files and folders are copied to temporaries beside their
// destinations, lines for text files are collected, table imports run inside one savepoint. Commit puts
// everything in place; a failed commit, Rollback or destruction without commit leaves the folders,
// text files and tables as they were.

#include <vector>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class LWLogger2;

class InstallTransaction {
public:
    explicit InstallTransaction(LWLogger2* log = nullptr);
    ~InstallTransaction();
    InstallTransaction(const InstallTransaction&) = delete;
    InstallTransaction& operator=(const InstallTransaction&) = delete;

    // Creates the folder and its missing parents, remembering the ones it made; false when it cannot.
    bool EnsureFolder(const TXString& folder);
    // Copies the source to a temporary beside the destination (its folder created when missing); a later
    // staging of the same destination replaces the earlier. False when the copy fails.
    bool StageFile(const TXString& source, const TXString& destination);
    // Stages every file below the source folder at the same place below the destination folder.
    bool StageFolder(const TXString& source, const TXString& destination);
    // Stages the lines of the list that the target (as staged so far) does not hold, each removing the
    // first equal line of the target (case ignored); a missing target is created.
    bool StageLines(const TXString& target, const TXStringArray& lines);
    // The table imports' savepoint, opened on first use; false when the database cannot open it.
    bool BeginDatabase();

    // Answers false, with everything rolled back, when a file cannot be put in place.
    bool Commit();
    void Rollback();
    bool IsOpen() const { return fOpen; }

    // How many destinations are staged (files and changed text files).
    size_t GetStagedCount() const { return fFiles.size(); }

private:
    struct StagedFile {
        TXString destination;
        TXString temporary;
        TXString setAside;  // the earlier file while the commit runs
        bool placed = false;
    };
    StagedFile* FindStaged(const TXString& destination);
    TXString TemporaryBeside(const TXString& destination, const char* suffix) const;
    void Log(const TXString& text) const;
    void UndoPlaced();
    void RollbackDatabase();

    LWLogger2* fLog;
    std::vector<StagedFile> fFiles;
    std::vector<TXString> fCreatedFolders;
    bool fDatabaseOpen = false;
    bool fOpen = true;
};
