#pragma once
// A host resource list of one kind built from a resource folder of the library tree, with the folder's
// index files attached. Entries are numbered from 0 here (the host numbers them from 1).

#include <cstdint>

#include "core/files/CADIndexFile.h"
#include "sdk/MCObjectHandle.h"

// Receives one resource of a list, brought into the document for the call, with the caller's two numbers.
class CADResourceProcessor {
public:
    virtual ~CADResourceProcessor() = default;
    virtual void ProcessResource(MCObjectHandle resource, int32_t first, int32_t second) = 0;
};

// The library browser, told which preview a rebuilt list wants. Declared here so the list needs nothing
// of the browser's subsystem.
class CADResourceListOwner {
public:
    virtual ~CADResourceListOwner() = default;
    virtual void PresetPreview3D() = 0;
    virtual void PresetPreviewTexture() = 0;
    virtual void PresetPreview2D() = 0;
    virtual void PresetPreviewKind18() = 0;
};

class CADResourceList {
public:
    CADResourceList() = default;
    // The host list of that kind from the library tree's "lw" folder (nothing filtered out).
    explicit CADResourceList(int16_t kind);
    CADResourceList(CADResourceListOwner* owner, int16_t kind);
    CADResourceList(CADResourceListOwner* owner, const TXString& folder, const TXString& prefixFlag);
    // The host list of that kind from a sub-folder of the library tree (nothing filtered out).
    CADResourceList(int16_t kind, const TXString& subFolder);
    CADResourceList(const CADResourceList&) = delete;
    CADResourceList& operator=(const CADResourceList&) = delete;
    virtual ~CADResourceList();

    // Hands one entry (from 1) to the processor; the derived lists know how to bring it in.
    virtual void ProcessResource(int32_t /*index*/, CADResourceProcessor* /*processor*/, int32_t /*first*/,
                                 int32_t /*second*/)
    {
    }
    // Builds the host list of a kind from a sub-folder (relative to the host's library folders), with
    // the entries named "-" or already in the document taken out; no list (-1) when none is left.
    virtual void BuildHostList(const TXString& subFolder, int16_t kind, int32_t& listId, int32_t& count);

    // Loads the folder's index files; with an owner also rebuilds the host list. A prefix flag that is not
    // empty puts the folder below "lw".
    void SetFolder(const TXString& folder, const TXString& prefixFlag);

    int32_t GetCount() const { return fCount; }
    int32_t GetListId() const { return fListId; }
    // Takes over a host list built elsewhere; the list given back on destruction is then that one.
    void SetListId(int32_t id) { fListId = id; }
    int16_t GetKind() const { return fKind; }
    const TXString& GetCurrentFolder() const { return fCurrentFolder; }
    TXString GetName(int32_t index) const;
    void GetName(int32_t index, TXString& name) const { name = GetName(index); }
    // The entry's object in the active document (imported from its library file with what it uses).
    MCObjectHandle GetEntryObject(int32_t index) const;
    void RemoveEntry(int32_t index);
    void RefreshCount();
    // Takes out the entries named "-" or named like any object of the document.
    void RefilterAll();

    LWTXStringArray GetAllColumnNames() { return fIndexFiles.GetAllColumnNames(); }
    bool IsNotEmpty() const { return fIndexFiles.IsNotEmpty(); }
    bool HasKey(const TXString& name) { return fIndexFiles.HasKey(name); }
    TXString GetValue(const TXString& name, const TXString& column) { return fIndexFiles.GetValue(name, column); }
    bool LookUp(const TXString& name, const TXString& column, TXString& value)
    {
        return fIndexFiles.LookUp(name, column, value);
    }
    LWTXStringArray GetAllColumnValues(const TXString& column) { return fIndexFiles.GetAllColumnValues(column); }
    CADIndexFileList& GetIndexFiles() { return fIndexFiles; }

protected:
    // Takes out entries whose name is "-" or belongs to a document object of that kind (-1: any kind).
    static void Filter(int32_t listId, int32_t& count, int16_t kind);
    void DisposeHostList();
    void BuildUnfiltered(int16_t kind, const TXString& subFolder);

    int32_t fListId = -1;
    int32_t fCount = 0;
    int16_t fKind = -1;
    TXString fCurrentFolder;
    CADIndexFileList fIndexFiles;
    CADResourceListOwner* fOwner = nullptr;
};
