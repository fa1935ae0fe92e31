/*
 * Gathers drawing object handles from a container, the host's document walk or another list, then
 * answers questions about them or applies host operations to them in list order. The methods all
 * work on the one vector of handles. The const methods leave that vector alone but can still
 * change the drawing, as selecting does. Handles are not refreshed, so an object deleted elsewhere
 * leaves its old entry behind.
 */
#include "hostobjects/objects/VWObjectList.h"

#include <algorithm>

#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/text/PlaneGeometry.h"
#include "hostobjects/objects/ExtrusionReader.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"

VWObjectList::VWObjectList(const VWObjectHandle& container)
{
    for (VWObjectHandle h = container.GetFirstMember(); h.IsSet(); h = h.GetNext())
        Append(h);
}

VWObjectList::VWObjectList(DocumentTraversal)
{
    fHandles.reserve(2);
    IHost* host = GetInstalledHost();
    if (!host)
        return;
    host->Traversal().Traverse(TraversalCode::kLayersDeep6, [&](MCObjectHandle h) {
        AppendVisited(h, host, this);
        return false;
    });
}

void VWObjectList::AppendVisited(MCObjectHandle object, IHost*, void* context)
{
    // The cast is unchecked: a context that is not null must point to a VWObjectList.
    if (object && context)
        static_cast<VWObjectList*>(context)->fHandles.push_back(object);
}

VWObjectHandle VWObjectList::GetAt(int32_t index) const
{
    if (fHandles.empty())
        return {};
    // The empty list is answered above because clamping needs an upper bound that is not below 0.
    // With three elements, index -1 gives element 0 and index 7 gives element 2.
    const int32_t last = GetCount() - 1;
    return fHandles[static_cast<size_t>(std::clamp(index, 0, last))];
}

int32_t VWObjectList::AppendAll(const VWObjectList& other)
{
    const std::vector<MCObjectHandle> copy = other.fHandles;  // the other list may be this one
    fHandles.insert(fHandles.end(), copy.begin(), copy.end());
    return static_cast<int32_t>(copy.size());
}

bool VWObjectList::Contains(const VWObjectHandle& object) const
{
    return std::find(fHandles.begin(), fHandles.end(), object.GetHandle()) != fHandles.end();
}

int32_t VWObjectList::ForEach(Callback callback, void* userData) const
{
    IHost* host = GetInstalledHost();
    // The callback must not add to or remove from this list, which would invalidate the running
    // iteration. AppendVisited fits as the callback with another list as userData, not with this
    // one.
    for (MCObjectHandle h : fHandles)
        callback(h, host, userData);
    return GetCount();
}

void VWObjectList::DeleteAll(bool useUndo)
{
    for (MCObjectHandle h : fHandles) {
        // Undo has to hear of the object while it still exists, so the announcement precedes the
        // deletion.
        if (useUndo)
            Host().Undo().AddBeforeChange(h);
        Host().Document().DeleteObject(h, useUndo);
    }
    // The handles now stand for deleted objects, so none may stay behind for a later call.
    fHandles.clear();
}

// Call it before altering the elements, just as DeleteAll announces each one ahead of its
// deletion.
int32_t VWObjectList::PrepareAllForChange() const
{
    for (MCObjectHandle h : fHandles)
        Host().Undo().AddBeforeChange(h);
    return GetCount();
}

int32_t VWObjectList::SetAllSelected(bool selected) const
{
    for (MCObjectHandle h : fHandles)
        Host().Document().SetSelected(h, selected);
    return GetCount();
}

int32_t VWObjectList::ExpandGroups()
{
    // The index moves on only past an element that is not a group. After an expansion it stays,
    // because erasing the group brings the next element to the same place; nested groups land at
    // the end and are expanded when the index gets there. With G holding a and b, [G, c] becomes
    // [G, c, a, b] and then [c, a, b]. An empty group just disappears.
    size_t i = 0;
    while (i < fHandles.size()) {
        const VWObjectHandle h(fHandles[i]);
        if (h.GetType() != ObjectType::kGroup) {
            ++i;
            continue;
        }
        for (VWObjectHandle m = h.GetFirstMember(); m.IsSet(); m = m.GetNext())
            fHandles.push_back(m.GetHandle());
        fHandles.erase(fHandles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return GetCount();
}

bool VWObjectList::ContainsUnit() const
{
    int32_t units = 0;
    for (MCObjectHandle h : fHandles)
        if (LoadUnitFromObject(VWObjectHandle(h)))
            ++units;
    return units > 0;
}

bool VWObjectList::HasSeveralItems() const
{
    // Remembering the first definition is enough, because a different one brings the count to 2 if
    // it was not there already, and that ends the loop. Two instances of one definition count 1; a
    // plug-in object beside them makes 2. Plug-in objects are not compared with each other, so two
    // of the same kind count 2.
    int32_t count = 0;
    VWObjectHandle reference;
    bool haveReference = false;
    for (size_t i = 0; i < fHandles.size() && count < 2; ++i) {
        const VWObjectHandle h(fHandles[i]);
        const int16_t type = h.GetType();
        if (type == ObjectType::kSymbol) {
            const VWObjectHandle definition = h.GetSymbolDefinition();
            if (!haveReference) {
                reference = definition;
                haveReference = true;
                ++count;
            } else if (!(definition == reference)) {
                ++count;
            }
        } else if (type == ObjectType::kPluginObject) {
            ++count;
        }
    }
    return count > 1;
}

VWObjectHandle VWObjectList::FirstSymbolOrPlugIn() const
{
    for (MCObjectHandle h : fHandles) {
        const int16_t type = VWObjectHandle(h).GetType();
        if (type == ObjectType::kSymbol || type == ObjectType::kPluginObject)
            return h;
    }
    return {};
}

VWObjectHandle VWObjectList::CopyFirstShapeAsPolygon() const
{
    // Just one candidate is tried: when the host cannot convert it, later elements are not looked
    // at. CreateOutlineOfFirst differs here and goes on to the next element.
    for (MCObjectHandle h : fHandles) {
        const int16_t type = VWObjectHandle(h).GetType();
        if (type != ObjectType::kSymbol && type != ObjectType::kPluginObject)
            return VWObjectHandle(Host().Document().ConvertToPolygon(h));
    }
    return {};
}

VWObjectHandle VWObjectList::CreateOutlineOfFirst() const
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h : fHandles) {
        const int16_t type = VWObjectHandle(h).GetType();
        if (type == ObjectType::kSymbol || type == ObjectType::kPluginObject)
            continue;
        // The reader puts the outline's handle into this separate object, so comparing it with h
        // afterwards tells whether an outline came out.
        CADObject object(h);
        ExtrusionReader reader(object);
        // Kinds the reader passes over answer true without an outline: they give none here either.
        if (!reader.Read(false) || object.GetHandle() == h)
            continue;
        std::vector<WorldPt> points;
        const MCObjectHandle outline = object.GetHandle();
        // Vertices are numbered from 1. Kind and radius are dropped after reading, so the new
        // polyline consists of corner vertices alone.
        for (int16_t i = 1; i <= doc.GetVertexCount(outline); ++i) {
            WorldPt p;
            int16_t kind = 0;
            double radius = 0;
            doc.GetVertex(outline, i, p, kind, radius);
            points.push_back(p);
        }
        CleanPointList(points, false);
        const MCObjectHandle polyline = doc.CreatePolyline();
        for (const WorldPt& p : points)
            doc.AddVertex(polyline, p, VertexType::kCorner, 0, true);
        doc.SetClosed(polyline, true);
        // The converted profile of an extrude is handed to the caller of the reader: here it is ours.
        if (type == ObjectType::kExtrude)
            doc.DeleteObject(outline, false);
        return polyline;
    }
    return {};
}
