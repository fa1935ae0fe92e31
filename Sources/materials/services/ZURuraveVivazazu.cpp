/*
 * Keeps the document's textures as two parallel arrays, indexes and names, sorted by name. The
 * first GetInstance call creates the object, whose constructor registers it and loads the
 * textures. Positions refer to the sorted order, so any step that moves or adds an entry must
 * change both arrays alike.
 */
#include "materials/services/ZURuraveVivazazu.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

ZURuraveVivazazu* ZURuraveVivazazu::sInstance = nullptr;

ZURuraveVivazazu* ZURuraveVivazazu::GetInstance()
{
    if (!sInstance)
        sInstance = new ZURuraveVivazazu;
    return sInstance;
}

void ZURuraveVivazazu::DestroyInstance()
{
    // The pointer is not reset here; ClearInstance sets it to null.
    if (sInstance)
        UnregisterSingleton(sInstance);
}

bool ZURuraveVivazazu::ApplyTexture(MCObjectHandle object, const TXString& name, int16_t part)
{
    // Asks the document directly instead of the loaded arrays, so the result does not depend on
    // when Load last ran.
    const int32_t index = Host().Resources().FindTexture(name);
    if (index <= 0)
        return false;
    Host().Document().SetTextureRef(object, part, index);
    return true;
}

void ZURuraveVivazazu::Clear()
{
    fIndexes.clear();
    fNames.Clear();
}

void ZURuraveVivazazu::AddTexture(const TXString& name)
{
    const int32_t index = Host().Resources().FindTexture(name);
    if (index <= 0)
        return;
    fIndexes.push_back(index);
    fNames.Append(name);
}

// Walks the top-level resource objects and takes textures only from direct members of containers.
// Existing entries are kept, so a reload without Clear would list textures twice.
void ZURuraveVivazazu::Load()
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle container = Host().Resources().ResourceRoot(); container; container = doc.NextObject(container)) {
        if (doc.GetObjectType(container) != ObjectType::kResourceContainer)
            continue;
        for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
            if (doc.GetObjectType(m) == ObjectType::kTexture)
                AddTexture(doc.GetObjectName(m));
    }
    Sort();
}

void ZURuraveVivazazu::Sort()
{
    // Passes repeat until one makes no swap. The strict comparison matters: swapping equal names
    // would never let the loop end.
    for (bool swapped = true; swapped;) {
        swapped = false;
        // Written as i + 1 < size because size - 1 would wrap around on an empty list.
        for (size_t i = 0; i + 1 < fIndexes.size(); ++i) {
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
    return Host().Resources().GetTextureName(fIndexes[size_t(position)]);
}
