#pragma once
// Names of the document's resources: symbol definitions (nested folders walked in place), hatches and
// any resource type of the resource list; and the host's language.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/VWTextures.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class VWAllSymbolDefinitions : public LWTXStringArray {
public:
    VWAllSymbolDefinitions();
};

// The names of the document's hatch definitions.
class VWHatches : public VWAuxObjects {
public:
    VWHatches();
};

// Appends the names (at most 63 bytes) of every resource of the type held by the resource list's
// containers.
void CollectResourceNames(LWTXStringArray& names, int16_t type);

// The host's language code and a second text naming its variant.
void GetHostLanguage(TXString& language, TXString& variant);

// The names of the symbol definitions at the top level of the document's list (folders not entered).
class VWSymbolDefinitions : public LWTXStringArray {
public:
    VWSymbolDefinitions();
    ~VWSymbolDefinitions() override = default;
};

// The document's hatch, texture and symbol definition names when taken; removes what one imported
// object brought in beyond them (names compared ignoring case).
class VWResourceNames {
public:
    VWResourceNames() = default;

    void RemoveResourcesOf(const VWObjectHandle& container) const;
    void RemoveResourcesOfObject(const VWObjectHandle& object) const;
    void RemoveTextureIfNew(int32_t texture) const;
    void RemoveHatchOfFillIfNew(const VWObjectHandle& object) const;
    void RemoveTexturesIfNew(const VWObjectHandle& object) const;
    static void RemoveResource(int32_t reference);

private:
    VWHatches fHatches;
    VWTextures fTextures;
    // Every definition the drawing holds, those filed in symbol folders too: none of them is the import's.
    VWAllSymbolDefinitions fSymbolDefinitions;
};
