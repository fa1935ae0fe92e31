#pragma once
// Resources of the document: symbol definitions and folders (under the symbol library root), textures,
// hatches and resource containers. All are named in the document's one name space.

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
    // Textures (97): index >= 1, never reused; 0 = none.
    virtual int32_t CreateTexture(const TXString& /*name*/) { return 0; }
    virtual int32_t FindTexture(const TXString& /*name*/) { return -1; }
    virtual TXString GetTextureName(int32_t) { return {}; }
    virtual MCObjectHandle GetTextureObject(int32_t) { return nullptr; }
    virtual int32_t GetTextureIndex(MCObjectHandle /*texture*/) { return 0; }
    // Hatches (66).
    virtual MCObjectHandle CreateHatch(const TXString&) { return nullptr; }
};
