#pragma once
// Resources of the document, all named in the document's one name space:
// - symbol definitions (16) and symbol folders (92) under the symbol library root, folders nested;
// - record formats (47), textures (97), hatches (66), worksheets (18) and resource containers (57) under
//   the resource root (which is itself a resource container).
// Textures, hatches, symbol definitions and worksheets have a resource index (>= 1, never reused; a
// negative fill pattern -n names the hatch of index n).

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// Longest symbol definition name.
constexpr size_t kSymbolNameMax = 63;

// A preview bitmap the host made: the picture's name for the window runtime and its size.
struct ResourcePreview {
    TXString picture;
    int16_t width = 0;
    int16_t height = 0;
};

class IHostResources {
public:
    virtual ~IHostResources() = default;

    // The container of the document's symbol definitions and symbol folders.
    virtual MCObjectHandle SymbolLibraryRoot() { return nullptr; }
    // A new symbol definition (16) named so; null when the name is taken, empty or longer than 63 bytes.
    // With a folder (92) it is put there, else under the library root.
    virtual MCObjectHandle CreateSymbolDefinition(const TXString& /*name*/, MCObjectHandle /*folder*/ = nullptr) { return nullptr; }
    virtual MCObjectHandle CreateSymbolFolder(const TXString& /*name*/, MCObjectHandle /*parentFolder*/ = nullptr) { return nullptr; }

    // The container of formats, textures, hatches, worksheets and nested resource containers (57): the
    // first (and only) resource container of the document's chain, so NextObject of it answers null.
    virtual MCObjectHandle ResourceRoot() { return nullptr; }
    virtual MCObjectHandle CreateResourceContainer(const TXString&) { return nullptr; }
    // Textures (97): by resource index; 0 = none.
    virtual int32_t CreateTexture(const TXString& /*name*/) { return 0; }
    virtual int32_t FindTexture(const TXString& /*name*/) { return -1; }
    virtual TXString GetTextureName(int32_t) { return {}; }
    virtual MCObjectHandle GetTextureObject(int32_t) { return nullptr; }
    virtual int32_t GetTextureIndex(MCObjectHandle /*texture*/) { return 0; }
    // Hatches (66).
    virtual MCObjectHandle CreateHatch(const TXString&) { return nullptr; }
    // Any indexed resource by its index, and the index of a resource (0 when it has none).
    virtual MCObjectHandle GetResourceObject(int32_t) { return nullptr; }
    // The host's preview bitmap of a resource (width x height pixels; the host's own size is 128 x
    // 128), null when it makes none; every preview is given back through ReleaseResourcePreview.
    virtual ResourcePreview* CreateResourcePreview(MCObjectHandle /*resource*/, int16_t /*width*/, int16_t /*height*/)
    {
        return nullptr;
    }
    virtual void ReleaseResourcePreview(ResourcePreview* /*preview*/) {}
    virtual int32_t GetResourceIndex(MCObjectHandle) { return 0; }
    // Tells the host that the resource of that index changed (renamed), so that its lists show it anew.
    virtual void UpdateResource(int32_t /*index*/) {}

    // Resource lists of library files. The host reads every drawing file directly inside the folder
    // `folderPath` (a path text relative to the program's and then the user's library folder; it may not
    // leave them) and lists its resources of the type (16 symbol definitions, 97 textures, 66 hatches,
    // 18 worksheets), file by file in name order. Answers the list id (0 for none) and sets the count.
    virtual int32_t BuildResourceList(int16_t /*type*/, const TXString& /*folderPath*/, int32_t& count) { count = 0; return 0; }
    virtual TXString GetResourceListName(int32_t /*list*/, int32_t /*index*/) { return {}; }  // index from 1
    // Copies entry `index` into the drawing with what it uses (symbol definitions, record formats,
    // textures and hatches by name, classes by name). A resource of the same kind and name already in the
    // drawing is answered instead; null when the name belongs to an object of another kind.
    virtual MCObjectHandle ImportResourceFromList(int32_t /*list*/, int32_t /*index*/) { return nullptr; }
    virtual void DisposeResourceList(int32_t /*list*/) {}
    // Removes entry `index` (from 1) of a list; false when there is no such entry.
    virtual bool RemoveResourceListEntry(int32_t /*list*/, int32_t /*index*/) { return false; }
    // The number of entries a list holds now; 0 for an unknown list.
    virtual int32_t GetResourceListSize(int32_t /*list*/) { return 0; }
    // Copies a named resource with what it uses into the drawing file at a path text (created when
    // missing); false when the resource is not named or the file cannot be read or written.
    virtual bool ExportResourceToFile(MCObjectHandle /*resource*/, const TXString& /*filePath*/) { return false; }
    // The name the entry bears in its library file (a list may show another); the listed name by default.
    virtual TXString GetResourceListActualName(int32_t list, int32_t index) { return GetResourceListName(list, index); }
    // The name of the symbol folder that holds entry `index` (from 1) in its file (or in the drawing for a
    // document list); empty at the top level or for no such entry.
    virtual TXString GetResourceListEntryFolder(int32_t /*list*/, int32_t /*index*/) { return {}; }
    // Hands an entry of a library list, or a document resource by its index, to the host's preview of
    // resources with the caller's two numbers (their meaning is the host's).
    virtual void PreviewResourceListEntry(int32_t /*list*/, int32_t /*index*/, int32_t /*first*/, int32_t /*second*/) {}
    virtual void PreviewDocumentResource(int32_t /*first*/, int32_t /*second*/, int32_t /*index*/) {}
    // Whether entry `index` (from 1) of a library list is a resource of the active document itself.
    virtual bool IsResourceListEntryInDocument(int32_t /*list*/, int32_t /*index*/) { return false; }
    // A resource list of the active document's own resources of the type (16 symbol definitions, also in
    // symbol folders), in document order; importing an entry answers the document's object itself.
    virtual int32_t BuildDocumentResourceList(int16_t /*type*/, int32_t& count) { count = 0; return 0; }
};
