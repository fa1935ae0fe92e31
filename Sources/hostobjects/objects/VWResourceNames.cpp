/*
 * Reads resource names from the host's lists, and uses such names to remove what an imported
 * object brought along. A VWResourceNames fills its three name lists when constructed, so it must
 * exist before the import. RemoveResourcesOf and RemoveResourcesOfObject then call each other down
 * through groups and new symbol definitions, deleting whatever has a name that is not in those
 * lists.
 */
#include "hostobjects/objects/VWResourceNames.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

constexpr int16_t kTypeWithAssociatedObject = 56;
// Texture references are asked for with part numbers 0 to 2.
constexpr int16_t kTextureParts = 3;

void AppendSymbolNames(LWTXStringArray& names, MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    // Folders are entered where they stand, so their definitions come between those listed before
    // and after the folder.
    for (MCObjectHandle h = doc.FirstMember(container); h; h = doc.NextObject(h)) {
        const int16_t type = doc.GetObjectType(h);
        if (type == ObjectType::kSymbolFolder)
            AppendSymbolNames(names, h);
        else if (type == ObjectType::kSymbolDefinition)
            names.Append(doc.GetObjectName(h).Left(kSymbolNameMax));
    }
}

}  // namespace

VWAllSymbolDefinitions::VWAllSymbolDefinitions() { AppendSymbolNames(*this, Host().Resources().SymbolLibraryRoot()); }

VWHatches::VWHatches()
{
    // Hatches are direct members of the resource root, whereas CollectResourceNames looks inside
    // resource containers.
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = doc.FirstMember(Host().Resources().ResourceRoot()); h; h = doc.NextObject(h))
        if (doc.GetObjectType(h) == ObjectType::kHatch)
            Append(doc.GetObjectName(h));
}

void CollectResourceNames(LWTXStringArray& names, int16_t type)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle list = Host().Resources().ResourceRoot(); list; list = doc.NextObject(list)) {
        if (doc.GetObjectType(list) != ObjectType::kResourceContainer)
            continue;
        for (MCObjectHandle h = doc.FirstMember(list); h; h = doc.NextObject(h))
            if (doc.GetObjectType(h) == type)
                names.Append(doc.GetObjectName(h).Left(kSymbolNameMax));
    }
}

void GetHostLanguage(TXString& language, TXString& variant)
{
    const LocaleProfile& locale = Host().Environment().locale;
    language = locale.hostLanguage;
    variant = locale.hostLanguageVariant;
}

VWSymbolDefinitions::VWSymbolDefinitions()
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = doc.FirstMember(Host().Resources().SymbolLibraryRoot()); h; h = doc.NextObject(h))
        if (doc.GetObjectType(h) == ObjectType::kSymbolDefinition)
            Append(doc.GetObjectName(h).Left(kSymbolNameMax));
}

void VWResourceNames::RemoveResourcesOf(const VWObjectHandle& container) const
{
    VWObjectHandle m = container.GetFirstMember();
    while (m.IsSet()) {
        // Taken first: handling the member may delete it.
        const VWObjectHandle next = m.GetNext();
        RemoveResourcesOfObject(m);
        m = next;
    }
}

void VWResourceNames::RemoveResourcesOfObject(const VWObjectHandle& object) const
{
    // Type 0 ends the call before the host is asked for the object's fill or textures.
    const int16_t type = object.GetType();
    if (type == 0)
        return;
    if (type == ObjectType::kSymbol) {
        VWObjectHandle definition = object.GetSymbolDefinition();
        // A negative Find result means the name was not there before. A definition that was
        // already there is neither searched nor deleted, so older drawing content keeps its
        // resources.
        if (definition.IsSet() && fSymbolDefinitions.Find(definition.GetName()) < 0) {
            // The definition's contents are handled before it is deleted, because afterwards its
            // members could no longer lead to their own resources.
            RemoveResourcesOf(definition);
            Host().Document().DeleteObject(definition.GetHandle(), true);
        }
    } else if (type == kTypeWithAssociatedObject) {
        if (MCObjectHandle associated = Host().Document().GetAssociatedObject(object.GetHandle()))
            Host().Document().DeleteObject(associated, true);
    } else {
        // Any other type is treated as a container; for an object without members the loop ends at
        // once.
        RemoveResourcesOf(object);
    }
    // The object's own fill and textures are checked whatever its type, in addition to what its
    // members or definition use.
    RemoveHatchOfFillIfNew(object);
    RemoveTexturesIfNew(object);
}

void VWResourceNames::RemoveTextureIfNew(int32_t texture) const
{
    // Reference 0 means no texture. The comparison goes by name because the lists hold names, not
    // references.
    if (texture != 0 && fTextures.Find(Host().Resources().GetTextureName(texture)) < 0)
        RemoveResource(texture);
}

void VWResourceNames::RemoveHatchOfFillIfNew(const VWObjectHandle& object) const
{
    // A negative fill is a resource reference with its sign turned: -12 stands for resource 12.
    // Values from 0 up name no resource, so nothing is to be removed.
    const int16_t fill = Host().Document().GetFillPattern(object.GetHandle());
    if (fill >= 0)
        return;
    const MCObjectHandle hatch = Host().Resources().GetResourceObject(-static_cast<int32_t>(fill));
    if (hatch && fHatches.Find(Host().Document().GetObjectName(hatch)) < 0)
        RemoveResource(-static_cast<int32_t>(fill));
}

void VWResourceNames::RemoveTexturesIfNew(const VWObjectHandle& object) const
{
    for (int16_t part = 0; part < kTextureParts; ++part)
        RemoveTextureIfNew(Host().Document().GetTextureRef(object.GetHandle(), part));
}

void VWResourceNames::RemoveResource(int32_t reference)
{
    // A reference that resolves to no object is ignored; the deletion itself can be undone.
    if (MCObjectHandle resource = Host().Resources().GetResourceObject(reference))
        Host().Document().DeleteObject(resource, true);
}
