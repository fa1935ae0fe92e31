#pragma once
// One library symbol: its library folder, the library file in it and the symbol's name in that file;
// and an owning list of them. Texts compare ignoring case.

#include <cstddef>
#include <vector>

#include "sdk/TXString.h"

class SymbolInfo {
public:
    SymbolInfo() = default;
    SymbolInfo(const TXString& folder, const TXString& file) : fFolder(folder), fFile(file) {}
    SymbolInfo(const SymbolInfo& other) = default;
    SymbolInfo& operator=(const SymbolInfo& other) = default;
    virtual ~SymbolInfo() = default;

    TXString GetFolder() const { return fFolder; }
    TXString GetFile() const { return fFile; }
    TXString GetSymbolName() const { return fSymbolName; }
    void SetFolder(const TXString& folder) { fFolder = folder; }
    void SetFile(const TXString& file) { fFile = file; }
    void SetSymbolName(const TXString& name) { fSymbolName = name; }
    void Clear();

    bool HasFolder() const { return !fFolder.IsEmpty(); }
    bool HasFile() const { return !fFile.IsEmpty(); }
    bool HasSymbolName() const { return !fSymbolName.IsEmpty(); }
    bool IsComplete() const { return HasFolder() && HasFile() && HasSymbolName(); }
    bool Differs(const SymbolInfo& other) const;

private:
    TXString fFolder;
    TXString fFile;
    TXString fSymbolName;
};

// The list owns its entries: each is a copy the list made.
class SymbolInfos {
public:
    SymbolInfos() = default;
    explicit SymbolInfos(const SymbolInfo& info);
    SymbolInfos(const SymbolInfos& other);
    SymbolInfos& operator=(const SymbolInfos& other);
    virtual ~SymbolInfos();

    void Assign(const SymbolInfos& other);
    size_t GetSize() const { return fEntries.size(); }
    SymbolInfo* GetAt(size_t index) const { return index < fEntries.size() ? fEntries[index] : nullptr; }
    // Appends a copy.
    void Append(const SymbolInfo& info);

    bool AllHaveFolder() const;
    bool AllHaveFile() const;
    bool AllSameFile() const;
    bool AllSameFolder() const;
    void SetAllFolders(const TXString& folder);
    void SetAllFiles(const TXString& file);

private:
    void DeleteEntries();

    std::vector<SymbolInfo*> fEntries;
};
