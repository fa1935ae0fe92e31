#pragma once
// The appearance of a body: per appearance set a colour set and a texture mapping, and a transform.

#include <cstdint>

#include "hostobjects/objects/TextureMapping.h"
#include "sdk/IHostDocument.h"
#include "sdk/WorldGeometry.h"

class BoxBodyBase {
public:
    // Every colour set the document's default colours; mappings cleared; no textures.
    BoxBodyBase();

    uint8_t GetTextureFlag() const { return fTextureFlag; }
    void SetTextureFlag(uint8_t flag) { fTextureFlag = flag; }
    // Appearance sets 0 ... 5; another index answers set 0.
    ObjectColors GetColourSet(int set) const { return fColourSets[Index(set)]; }
    void SetColourSet(int set, const ObjectColors& colours);
    // Whatever the texture flag says; another index changes nothing.
    void SetFaceTexture(int set, const TextureMapping& mapping);
    // Null while the texture flag is 0.
    TextureMapping* GetTexture(int set);
    const TextureMapping* GetTexture(int set) const;
    // Read whatever the flag says.
    TextureMapping& GetStoredTexture(int set) { return fTextures[Index(set)]; }
    const TextureMapping& GetStoredTexture(int set) const { return fTextures[Index(set)]; }
    const TransformMatrix& GetMatrix() const { return fMatrix; }

protected:
    static int Index(int set) { return set >= 0 && set < 6 ? set : 0; }

    uint8_t fTextureFlag = 0;
    ObjectColors fColourSets[6];
    TextureMapping fTextures[6];
    TransformMatrix fMatrix;
};
