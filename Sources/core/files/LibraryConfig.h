#pragma once
// The library configuration files: per kind of library resource, the library folders (below the
// package's "lw" library folder) that hold it; and the additional libraries that lie elsewhere below
// the host's library folder.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/LWDatei.h"
#include "core/text/LWDictionary.h"
#include "core/text/LWTXStringArray.h"

// Empty for kinds without a configuration file.
TXString LibraryConfigFileName(int16_t kind);
TXString GetLibraryFilePath(const TXString& name);
TXString GetUserLibraryFilePath(const TXString& name);
// The entries of an existing file replace the array's content; a missing file leaves it unchanged.
void ReadLibraryConfig(const TXString& path, LWTXStringArray& entries);
int16_t CountLibraryFolders();
bool IsSupplierIdField(const TXString& name);
// Whether a folder below the host's library folder holds a library file. The library name is not used.
bool HasVwxFile(const TXString& libraryName, const TXString& folder);
// A library path from a file or the database may not leave the library folders: no absolute path, no
// "..". A path that would is logged.
bool IsSafeLibraryPath(const TXString& path);

class MopsenConfigFile : public LWDatei {
public:
    MopsenConfigFile() { SuppressAlerts(); }
};

class MopsenConfigFiller : public LWDateiLineProcessor {
public:
    int ProcessLine(LWDatei& file) override;
    LWTXStringArray& GetEntries() { return fEntries; }

private:
    LWTXStringArray fEntries;
};

class MopsenAdditionalLibraries : public LWDateiLineProcessor {
public:
    // Reads "MOAdditionalLibraries.txt" of the library folder, when there is one.
    MopsenAdditionalLibraries();

    int ProcessLine(LWDatei& file) override;
    // Appends the names not in the array yet.
    void GetLibraryNames(TXStringArray& names) const;
    // The categories of the library of exactly that name replace the array; unknown names leave it.
    void GetCategories(const TXString& libraryName, TXStringArray& names) const;
    // Key: library name, "/", category name (case ignored).
    TXString GetFolder(const TXString& key) const;
    bool HasFolder(const TXString& key) const;
    void DumpToTrace() const;

private:
    struct Library {
        TXString name;
        LWTXStringArray categories;
    };
    std::vector<std::unique_ptr<Library>> fLibraries;
    LWDictionary<TXString, TXString> fFolders;
};
