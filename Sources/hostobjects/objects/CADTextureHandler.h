#pragma once
// A set of the document's textures by name and host index, as the texture pages list them.

#include <cstdint>

#include "sdk/TXString.h"

class CADTextureHandler {
public:
    virtual ~CADTextureHandler() = default;
    // Empty outside 0..count-1.
    virtual TXString GetTextureName(int32_t position) const = 0;
    virtual int32_t GetCount() const = 0;
    virtual void Sort() = 0;
    virtual void Load() = 0;
};
