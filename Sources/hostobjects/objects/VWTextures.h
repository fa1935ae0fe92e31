#pragma once
// Lists of resource names of the document (hatches, textures), and the texture names.

#include "core/text/LWTXStringArray.h"

class VWAuxObjects : public LWTXStringArray {
public:
    VWAuxObjects() = default;
    ~VWAuxObjects() override = default;
};

// The names of the document's textures.
class VWTextures : public VWAuxObjects {
public:
    VWTextures();
};
