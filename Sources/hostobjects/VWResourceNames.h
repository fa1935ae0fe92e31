#pragma once
// Names of the document's resources: symbol definitions (nested folders walked in place), hatches and
// any resource type of the resource list; and the host's language.

#include <cstdint>

#include "core/LWTXStringArray.h"
#include "materials/services/VWTextures.h"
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
