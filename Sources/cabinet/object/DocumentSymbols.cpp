/*
 * Measures, outlines, places and previews a symbol definition, and lists the document's resources
 * by index. BuildOutline first classifies the definition's contents, then hands it to the 2D or
 * the 3D walk; both recurse through containers and return an OutlineNode tree that the caller
 * owns. Host objects converted during a walk are temporary and deleted once their geometry is
 * copied. The lists hold their entries in fSymbols after a build or refresh call, and the range
 * checks rely on the count stored with them.
 */
#include "cabinet/object/DocumentSymbols.h"

#include "geometry/OutlinePolygons.h"
#include "hostobjects/objects/VWClass.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

constexpr uint32_t kProgTag = MakeTag('p', 'r', 'o', 'g');

// Outline2D names the same three types in its own switch, so a type added here must be added there
// too, or Classify would look into members that the 2D walk skips.
bool IsContainer(int16_t type)
{
    return type == ObjectType::kGroup || type == ObjectType::kSymbolDefinition || type == ObjectType::kPluginObject;
}

// A type missing from this list counts as 2D in Classify unless it is a container, and Outline3D
// gives no outline for it.
bool Is3DType(int16_t type)
{
    switch (type) {
    case ObjectType::kLocus3D: case ObjectType::kExtrude: case 38: case ObjectType::kMesh: case 71:
    case ObjectType::kSolidResult: case ObjectType::kCurve3D: case 113: case 114: case ObjectType::kPolygon3D:
        return true;
    default:
        return false;
    }
}

// The flags are only ever raised, so the caller must start them at false. A container adds nothing
// itself: an empty group leaves both as they were.
void Classify(MCObjectHandle object, bool& has2D, bool& has3D)
{
    IHostDocument& doc = Host().Document();
    const int16_t type = doc.GetObjectType(object);
    if (IsContainer(type)) {
        for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m))
            Classify(m, has2D, has3D);
    } else if (Is3DType(type)) {
        has3D = true;
    } else if (type != ObjectType::kNone) {
        has2D = true;
    }
}

// A group node of the members' outlines in member order; null when none has one.
template <typename Outline>
std::unique_ptr<OutlineNode> GroupOf(MCObjectHandle container, Outline outline)
{
    IHostDocument& doc = Host().Document();
    std::unique_ptr<OutlineNode> group = OutlineNode::NewGroup();
    OutlineNode* last = nullptr;
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
        std::unique_ptr<OutlineNode> child = outline(m);
        if (!child)
            continue;
        // The plain pointer is taken before the move empties child; the next outline is chained
        // behind it. With members A, B and C where B has no outline, A becomes the first child and
        // C follows A directly.
        OutlineNode* raw = child.get();
        if (last)
            last->InsertAfter(std::move(child));
        else
            group->SetFirstChild(std::move(child));
        last = raw;
    }
    return group;
}

}  // namespace

WorldRect DocumentSymbolDefinition::GetExtent()
{
    IHostDocument& doc = Host().Document();
    TransformMatrix saved;
    const bool hadMatrix = doc.GetMatrix(fDefinition, saved);
    // Bounds are measured without the definition's own transformation. The matrix is put back at
    // the end, so no return may be added in between.
    if (hadMatrix)
        doc.SetMatrix(fDefinition, TransformMatrix::Identity());
    double width = 0, height = 0;
    WorldCube cube;
    if (!doc.Get3DBounds(fDefinition, cube) || cube.IsEmpty()) {
        WorldRect r;
        if (doc.Get2DBounds(fDefinition, r) && !r.IsEmpty()) {
            width = r.Width();
            height = r.Height();
        }
    } else {
        // The size is that of the front view: width along x, height along z, with the depth in y
        // left out. The 2D bounds count only when there is no 3D extent, and with neither the size
        // stays zero.
        width = cube.maxX - cube.minX;
        height = cube.maxZ - cube.minZ;
    }
    if (hadMatrix)
        doc.SetMatrix(fDefinition, saved);
    // The position is dropped and the extent hangs down from the origin: 600 wide and 720 high
    // gives (0, 0, -720, 600).
    return WorldRect(0, 0, -height, width);
}

std::unique_ptr<OutlineNode> DocumentSymbolDefinition::Outline2D(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    switch (doc.GetObjectType(object)) {
    case ObjectType::kRectangle:
    case ObjectType::kOval:
    case ObjectType::kArc: {
        MCObjectHandle polygon = doc.ConvertToPolygon(object);
        if (!polygon)
            return nullptr;
        std::unique_ptr<OutlineNode> node = OutlineNode::NewLeaf();
        node->FillFromObject(polygon);
        // The converted polygon is a separate object in the document and must go once the node is
        // filled; the polygon case below reads the original and so deletes nothing.
        doc.DeleteObject(polygon, false);
        return node;
    }
    case ObjectType::kPolygon: {
        std::unique_ptr<OutlineNode> node = OutlineNode::NewLeaf();
        node->FillFromObject(object);
        return node;
    }
    case ObjectType::kGroup:
    case ObjectType::kSymbolDefinition:
    case ObjectType::kPluginObject:
        return GroupOf(object, &DocumentSymbolDefinition::Outline2D);
    default:
        return nullptr;
    }
}

std::unique_ptr<OutlineNode> DocumentSymbolDefinition::Outline3D(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    const int16_t type = doc.GetObjectType(object);
    if (type == ObjectType::kPolygon3D) {
        std::unique_ptr<OutlineNode> node = OutlineNode::NewLeaf();
        node->FillFromObject(object);
        return node;
    }
    if (IsContainer(type)) {
        // A container carrying this data object is left out together with all its members.
        if (Host().Records().FindDataObject(object, kProgTag))
            return nullptr;
        return GroupOf(object, &DocumentSymbolDefinition::Outline3D);
    }
    if (!Is3DType(type))
        return nullptr;
    MCObjectHandle temporary = doc.ConvertTo3DPolygons(object);
    if (!temporary)
        return nullptr;
    // The conversion result goes through the same function again, since it may be a single 3D
    // polygon or a container of them. It is deleted only after the outline has been read from it.
    std::unique_ptr<OutlineNode> node = Outline3D(temporary);
    doc.DeleteObject(temporary, false);
    return node;
}

std::unique_ptr<OutlineNode> DocumentSymbolDefinition::BuildOutline() const
{
    bool has2D = false, has3D = false;
    Classify(fDefinition, has2D, has3D);
    // With both kinds present, Top/Plan view takes the 2D outline and any other view the 3D one.
    // With one kind only, that one is used in every view.
    if ((IsTopPlanView() && has2D) || !has3D)
        return Outline2D(fDefinition);
    return Outline3D(fDefinition);
}

TXString DocumentSymbolDefinition::GetName() const { return Host().Document().GetObjectName(fDefinition); }

MCObjectHandle DocumentSymbolDefinition::Place(const WorldPt& point, double angle)
{
    IHostDocument& doc = Host().Document();
    // Either the members are inserted as a group or a symbol instance is created at height 0; both
    // then take the same path into the active layer and end up unselected.
    MCObjectHandle placed = InsertsAsGroup(fDefinition)
                                ? PlaceMembers(fDefinition, point, angle)
                                : doc.CreateSymbol(fDefinition, WorldPt3(point.x, point.y, 0), angle);
    if (!placed)
        return nullptr;
    doc.AddToContainer(placed, Host().Classes().ActiveLayer());
    doc.ResetObject(placed);
    doc.SetSelected(placed, false);
    return placed;
}

void DocumentSymbolDefinition::ShowInHost(int32_t first, int32_t second) const
{
    IHostResources& resources = Host().Resources();
    // The definition is looked up by its name to get a resource index; without a positive index
    // nothing is previewed.
    MCObjectHandle named = Host().Document().GetNamedObject(GetName());
    const int32_t index = named ? resources.GetResourceIndex(named) : 0;
    if (index > 0)
        resources.PreviewDocumentResource(first, second, index);
}

void CDocumentResourceList::BuildSymbolList()
{
    DisposeHostList();
    fKind = ObjectType::kSymbolDefinition;
    fSymbols = std::make_unique<VWSymbolDefinitionList>();
    fCount = fSymbols->GetCount();
}

MCObjectHandle CDocumentResourceList::GetResource(int16_t index) const
{
    // Indices run from 1 to the count: 1 reads element 0. Before BuildSymbolList has run, every
    // index gives null.
    if (!fSymbols || index <= 0 || index > fSymbols->GetCount())
        return nullptr;
    return fSymbols->GetAt(index - 1).GetHandle();
}

void CDocumentResourceList::PlaceAll(const WorldPt3& point)
{
    IHostDocument& doc = Host().Document();
    for (int16_t i = 1; i <= fCount; ++i) {
        MCObjectHandle definition = GetResource(i);
        if (!definition)
            continue;
        WorldCube cube;
        const bool has = doc.Get3DBounds(definition, cube) && !cube.IsEmpty();
        const WorldPt3 centre = has ? cube.Center() : WorldPt3(0, 0, 0);
        const WorldPt3 target(point.x, has ? cube.maxY - cube.minY : 0, point.z);
        // The definitions themselves are moved, not instances of them. A centre at x 300 with
        // point.x 1000 moves by 700; the target y comes from the definition's depth, and point.y
        // is not used. Without 3D bounds the centre counts as the origin.
        doc.Move3D(definition, target.x - centre.x, target.y - centre.y, target.z - centre.z);
    }
}

void DocumentResourceList::RefreshSymbolList() { RefreshResourceList(ObjectType::kSymbolDefinition); }

void DocumentResourceList::RefreshResourceList(int16_t kind)
{
    DisposeHostList();
    fKind = kind;
    fSymbols = std::make_unique<VWResourceList>(kind);
    fCount = fSymbols->GetCount();
}

TXString DocumentResourceList::GetResourceName(int32_t index) const
{
    if (!fSymbols)
        return GetName(index);
    // Here the index starts at 0 and ends at fCount - 1, whereas ProcessResource counts from 1.
    if (index < 0 || index >= fCount)
        return TXString();
    return Host().Document().GetObjectName(fSymbols->GetAt(index).GetHandle());
}

void DocumentResourceList::ProcessResource(int32_t index, CADResourceProcessor* processor, int32_t first, int32_t second)
{
    // Checked before a library entry is brought in, so a refused call imports nothing.
    if (first < 0 || second < 0 || !processor || index <= 0 || index > fCount)
        return;
    // Must be taken before GetEntryObject, which can bring in a library entry along with new
    // classes. The deletion at the end measures against this state, and it waits until the
    // processor has finished with the resource.
    const VWClasses before;
    MCObjectHandle resource = fSymbols ? fSymbols->GetAt(index - 1).GetHandle() : GetEntryObject(index - 1);
    if (resource)
        processor->ProcessResource(resource, first, second);
    before.DeleteClassesNotIn();
}
