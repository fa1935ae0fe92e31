#include "bodies/BoxBodyBase.h"

#include "bodies/DefaultColourSet.h"

BoxBodyBase::BoxBodyBase()
{
    const ObjectColors colours = GetDefaultColourSet();
    for (auto& set : fColourSets)
        set = colours;
}

void BoxBodyBase::SetColourSet(int set, const ObjectColors& colours)
{
    if (set >= 0 && set < 6)
        fColourSets[set] = colours;
}

void BoxBodyBase::SetFaceTexture(int set, const TextureMapping& mapping)
{
    if (set >= 0 && set < 6)
        fTextures[set] = mapping;
}

TextureMapping* BoxBodyBase::GetTexture(int set)
{
    return fTextureFlag ? &fTextures[Index(set)] : nullptr;
}

const TextureMapping* BoxBodyBase::GetTexture(int set) const
{
    return fTextureFlag ? &fTextures[Index(set)] : nullptr;
}
