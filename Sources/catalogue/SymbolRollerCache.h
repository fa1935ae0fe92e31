#pragma once
// The symbol roller's library source: a text cache of the names, bounds and outlines of the symbols in a
// library folder ("SymbolRoller.cache" in that folder), and the store that offers them to the roller.

#include <functional>

#include "catalogue/SymbolRollerObjects.h"

class CrossFile;

class SymbolRollerCache {
public:
    static constexpr const char* kFileName = "SymbolRoller.cache";
    using EntryCallback = std::function<void(const TXString& name, const TXString& outline, const WorldRect& bounds,
                                             const TXString& identifier)>;

    explicit SymbolRollerCache(const TXString& libraryPath) : fLibraryPath(libraryPath) {}

    bool Exists() const;
    bool BuildIfMissing();
    // Deletes the file where it was found, then builds it anew.
    bool Rebuild();
    // Imports every symbol of the folder once under a progress dialog that can be cancelled; a cancelled
    // build leaves no file. Answers whether the file exists now.
    bool Build();
    // The three lines of one imported definition; nothing for one without 3-D objects.
    static void WriteEntry(CrossFile& file, MCObjectHandle definition);
    // Calls back once per symbol the preferences accept; lines that do not parse skip their symbol.
    void Read(const EntryCallback& callback) const;

    // The file's path text: in the program's library tree when it is there, else in the user's (whose
    // folder is made when missing); empty for a path that would leave the library folders.
    TXString Locate(bool createUserFolder = true) const;

private:
    TXString fLibraryPath;
};

// The symbols of the preferences' library folder: from the tool data when it holds them, else from the
// cache file, which is built first when missing.
class SymbolRollerLibraryObjectStore : public SymbolRollerObjectStore {
public:
    void SetEntries(SymbolDescriptionStore* entries) override { fEntries = entries; }
    void SaveEntries(SymbolDescriptionStore& entries) override;
    void Load() override;
    void AddLibraryDefinition(const TXString& name, const TXString& outline, const WorldRect& bounds,
                              const TXString& identifier);
    bool IsFilledFromCache() const { return fFilledFromCache; }

private:
    SymbolDescriptionStore* fEntries = nullptr;
    bool fFilledFromCache = false;
};

// A library store when the preferences' source is a library folder, else a document store.
AbstractSymbolRollerObjectStore* CreateSymbolRollerStore();
