/*
 * Collects the document's resources of one type and later deletes those that have appeared since.
 * The constructor fills the list once; RemoveAddedSince runs the same collection again and
 * compares the two by handle, so a renamed resource still counts as old. The snapshot does this
 * for its four resource lists and its classes on destruction.
 */
#include "hostobjects/objects/VWResourceList.h"

#include "core/files/DebugTrace.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

// Symbol folders are walked in place.
void CollectFromTree(VWObjectList& list, const VWObjectHandle& root, int16_t type)
{
    for (VWObjectHandle m = root.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        const int16_t t = m.GetType();
        if (t == ObjectType::kSymbolFolder)
            CollectFromTree(list, m, type);
        else if (t == type)
            list.Append(m);
    }
}

void Collect(VWObjectList& list, int16_t type)
{
    // Where the host keeps a resource depends on its type: symbol definitions in the library tree,
    // hatches directly under the resource root, other types inside the containers found among the
    // root and its following siblings.
    if (type == ObjectType::kSymbolDefinition) {
        CollectFromTree(list, Host().Resources().SymbolLibraryRoot(), type);
        return;
    }
    if (type == ObjectType::kHatch) {
        CollectFromTree(list, Host().Resources().ResourceRoot(), type);
        return;
    }
    for (VWObjectHandle c = Host().Resources().ResourceRoot(); c.IsSet(); c = c.GetNext()) {
        if (c.GetType() != ObjectType::kResourceContainer)
            continue;
        for (VWObjectHandle m = c.GetFirstMember(); m.IsSet(); m = m.GetNext())
            if (m.GetType() == type)
                list.Append(m);
    }
}

}  // namespace

VWResourceList::VWResourceList(int16_t type) : fType(type)
{
    DebugInfo("Collecting Resources %d", static_cast<int>(type));
    Collect(*this, type);
}

void VWResourceList::RemoveAddedSince() const
{
    // The current resources are gathered completely before the first deletion, so deleting does
    // not disturb the walk through the document. With a and b in this list and a, b and c in the
    // document, c goes.
    VWObjectList current;
    Collect(current, fType);
    for (const MCObjectHandle h : current)
        if (!Contains(h))
            Host().Document().DeleteObject(h, true);
}

VWResourceSnapshot::~VWResourceSnapshot()
{
    // Symbol definitions go first, since their contents can use the textures, hatches and classes
    // removed after them.
    fSymbolDefinitions.RemoveAddedSince();
    fTextures.RemoveAddedSince();
    fHatches.RemoveAddedSince();
    fType18.RemoveAddedSince();
    fClasses.DeleteClassesNotIn();
}
