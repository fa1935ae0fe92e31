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

class IHostResources {
public:
    virtual ~IHostResources() = default;

    // The container of the document's symbol definitions and symbol folders.
    virtual MCObjectHandle SymbolLibraryRoot() { return nullptr; }
    // A new symbol definition (16) named so; null when the name is taken, empty or longer than 63 bytes.
    // With a folder (92) it is put there, else under the library root.
    virtual MCObjectHandle CreateSymbolDefinition(const TXString& /*name*/, MCObjectHandle /*folder*/ = nullptr) { return nullptr; }
    virtual MCObjectHandle CreateSymbolFolder(const TXString& /*name*/, MCObjectHandle /*parentFolder*/ = nullptr) { return nullptr; }

    // The container of textures, hatches and resource containers (57).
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
    virtual int32_t GetResourceIndex(MCObjectHandle) { return 0; }
};
