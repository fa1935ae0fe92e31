/*
 * Keeps the document's textures as two parallel arrays, host indexes and names, and assigns them
 * to objects by name or by position. Creating the instance fills and sorts the set from the
 * resource containers. A name the set lacks can be brought in from the libraries and is then
 * appended, so the order by name holds only until the first such import. Both arrays must change
 * together, because a position found in one is used in the other.
 */
#include "hostobjects/records/ZURuraveVivazazu.h"

#include <functional>

#include "hostobjects/objects/LibraryImport.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

constexpr int16_t kTextureKind = 2;

// Every texture of the document's resource containers; stops when `visit` answers false.
void ForEachDocumentTexture(const std::function<bool(MCObjectHandle)>& visit)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle container = Host().Resources().ResourceRoot(); container; container = doc.NextObject(container)) {
        if (doc.GetObjectType(container) != ObjectType::kResourceContainer)
            continue;
        for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
            if (doc.GetObjectType(m) == ObjectType::kTexture && !visit(m))
                return;
    }
}

}  // namespace

ZURuraveVivazazu* ZURuraveVivazazu::sInstance = nullptr;

ZURuraveVivazazu* ZURuraveVivazazu::GetInstance()
{
    if (!sInstance)
        sInstance = new ZURuraveVivazazu;
    return sInstance;
}

void ZURuraveVivazazu::DestroyInstance()
{
    if (sInstance)
        UnregisterSingleton(sInstance);
}

// A linear search, because imported textures stand unsorted at the end. Of two names that differ
// only in case, the first one wins.
int32_t ZURuraveVivazazu::PositionOf(const TXString& name) const
{
    for (size_t i = 0; i < fNames.GetSize(); ++i)
        if (fNames.GetAt(i).EqualNoCase(name.view()))
            return int32_t(i);
    return -1;
}

bool ZURuraveVivazazu::Contains(const TXString& name) const { return PositionOf(name) >= 0; }

bool ZURuraveVivazazu::ApplyTexture(MCObjectHandle object, const TXString& name, int16_t part)
{
    // Tested before the set, so the class texture can be given even when the set is empty.
    if (name.EqualNoCase(GetCommonString(kCommonTextureViaClass).view())) {
        Host().Document().SetTextureRef(object, part, kTextureByClass);
        return true;
    }
    const int32_t position = PositionOf(name);
    if (position < 0)
        return false;
    Host().Document().SetTextureRef(object, part, fIndexes[size_t(position)]);
    return true;
}

bool ZURuraveVivazazu::SetTextureAt(MCObjectHandle object, int32_t position)
{
    if (position < 0 || position >= GetCount())
        return false;
    Host().Document().SetTextureRef(object, 0, fIndexes[size_t(position)]);
    return true;
}

void ZURuraveVivazazu::Clear()
{
    fIndexes.clear();
    fNames.Clear();
}

void ZURuraveVivazazu::AddTexture(const TXString& name)
{
    // An index of 0 or less means there is nothing to add, and neither array grows. Names are not
    // checked for duplicates here; ResolveTexture does that before it calls.
    const int32_t index = Host().Resources().FindTexture(name);
    if (index <= 0)
        return;
    fIndexes.push_back(index);
    fNames.Append(name);
}

TXString ZURuraveVivazazu::ResolveTexture(const TXString& name)
{
    if (name.IsEmpty() || name.EqualNoCase("IGNORE"))
        return TXString();
    // Looking in the set first avoids importing a texture again. Appending leaves the positions of
    // the other textures as they were.
    if (Contains(name))
        return name;
    if (!GetLibraryResource(kTextureKind, name))
        return TXString();
    AddTexture(name);
    return name;
}

bool ZURuraveVivazazu::DocumentHasTextures()
{
    bool found = false;
    ForEachDocumentTexture([&](MCObjectHandle) {
        found = true;
        return false;
    });
    return found;
}

// Adds to what the set already holds, so filling it afresh needs Clear first.
void ZURuraveVivazazu::Load()
{
    ForEachDocumentTexture([this](MCObjectHandle texture) {
        AddTexture(Host().Document().GetObjectName(texture));
        return true;
    });
    Sort();
}

void ZURuraveVivazazu::Sort()
{
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < fIndexes.size(); ++i) {
            // Only a strictly greater name moves, so equal names keep their order and the passes
            // come to an end. Oak, ash, Birch becomes ash, Birch, Oak in the first pass; the
            // second swaps nothing and stops the loop.
            if (fNames.GetAt(i).CompareNoCase(fNames.GetAt(i + 1).view()) > 0) {
                std::swap(fIndexes[i], fIndexes[i + 1]);
                TXString name = fNames.GetAt(i);
                fNames.SetAt(i, fNames.GetAt(i + 1));
                fNames.SetAt(i + 1, name);
                swapped = true;
            }
        }
    }
}

TXString ZURuraveVivazazu::GetTextureName(int32_t position) const
{
    if (position < 0 || position >= GetCount())
        return TXString();
    // The name comes from the host by index, not from fNames, which serves searching and sorting.
    return Host().Resources().GetTextureName(fIndexes[size_t(position)]);
}
