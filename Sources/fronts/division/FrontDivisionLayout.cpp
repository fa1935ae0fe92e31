// The layout driver of the front division: the outline prepared, the tree built and laid out, then the
// build phases in their fixed order (dividing boards, face-frame members, front symbols, fronts, drawers).

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "hostobjects/objects/LibraryImport.h"
#include "core/settings/HostDocumentUnits.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Turns the front tree into drawn parts: a layout step rebuilds and sizes the tree, and the build
// step then walks it recursively once per phase. The walks share the tree in fRoot, the group in
// fPartGroup that placed symbols are added to, and the corner flag, which is set afresh for each
// node before its front is laid out. Fronts and drawers report back a 0 or 1 that is combined by
// OR up the tree. The same tree also serves to collect symbol names, to measure how far the fronts
// project and to write the front code anew.
constexpr int32_t kFrontSideCode = 5;
constexpr double kCornerAngleTolerance = 1.0;

IHostDocument& Doc() { return Host().Document(); }

// The thickness a side neighbour takes from the opening: its own, doubled when paired, or the node's
// side dimension when there is none.
double NeighbourThickness(const FrontNode& node, int32_t neighbourId, double ownDimension)
{
    // Zero and negative ids, and ids the tree does not hold, fall through to the node's own
    // dimension. A neighbour 19 thick gives 19, a paired one 38.
    if (neighbourId > 0) {
        if (const FrontNode* n = FindFrontNodeById(node.GetRoot(), neighbourId))
            return n->IsPaired() ? 2 * n->GetThickness() : n->GetThickness();
    }
    return ownDimension;
}

}  // namespace

// Changes the caller's outline in place. A height or vertical range that is already set is kept,
// and a range ending at 0 counts as not set. The range across the width of a kind 2 outline is
// replaced each time: offset 20 and width 600 give 20 to 620.
void PrepareLayoutOutline(Extended2DPoly& outline, double unitWidth, double unitHeight, double leftOffset,
                          double /*rightOffset*/)
{
    if (outline.GetYLength() == 0)
        outline.SetYLength(unitHeight);
    if (!outline.HasRanges() || outline.GetYMax() == 0)
        outline.SetYRange(0, unitHeight);
    // A side view spans the carcass across the width: it starts after what stands on its left, whatever
    // stands on its right.
    if (outline.GetKind() == 2)
        outline.SetZRange(leftOffset, leftOffset + unitWidth);
}

// A null unit falls back to the model's own. Without an outline the preparation is skipped, but
// the tree is still rebuilt. The result is false when no root comes back or when the root's own
// layout fails.
bool FrontAufteilungModel::LayoutFront(CabinetUnit* unit, Extended2DPoly* outline, int32_t mode, bool tellSizes)
{
    if (!unit)
        unit = fUnit;
    if (outline && unit) {
        // What stands beside the carcass (scribes, double panels, the face frame) moves a side view's range
        // across the width as the outline's insets moved the carcass.
        PrepareLayoutOutline(*outline, unit->GetWidth(), unit->GetHeight(), unit->GetLeftInset(),
                             unit->GetRightInset());
    }
    // The root takes the carcass boards' thicknesses from the unit: the front code does not carry them,
    // and without them every board and front at the carcass would run into its sides, top and bottom.
    FrontNode* root = RebuildFrontTree(outline, true, true, mode);
    return root && root->Layout(this, 0, 0, tellSizes);
}

// Returns 1 when a front or drawer reported itself open, otherwise 0. A failed layout gives 0 too,
// so the result does not tell "nothing open" from "nothing built".
uint8_t FrontAufteilungModel::BuildFrontParts(CabinetUnit* unit, Extended2DPoly* outline, CADObjectGroup* group,
                                              bool freeAfter, bool noPullOut)
{
    fPartGroup = group;
    // Frames of an earlier build went with its drawing: only this build's may be duplicated.
    fFrameReuse.clear();
    // A tree that is already there is used as it stands, and unit and outline are then not read.
    if (!fRoot && !LayoutFront(unit, outline, 0))
        return 0;
    FrontNode* root = fRoot.get();
    BuildDividingBoards(root);
    BuildFaceFrameMembers(root);
    PlaceFrontSymbols(root);
    uint8_t r = BuildFronts(root, noPullOut);
    r = uint8_t(r | BuildDrawers(root, noPullOut));
    // Has to stay behind the phases, since all of them walk the nodes through the plain root
    // pointer.
    if (freeAfter)
        FreeTree();
    return r;
}

// Handles one level completely before going down: first the boards of all children, then the
// subtrees. The orientation of the parent decides whether a child's divider lies flat or stands
// upright.
void FrontAufteilungModel::BuildDividingBoards(FrontNode* node)
{
    if (!node)
        return;
    const bool horizontal = node->GetOrientation() == 'H';
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
        // A kind letter of blank or below means that the child brings no divider. The cast keeps
        // codes above 127 from turning negative where char is signed, which would make them look
        // like "no divider".
        if (static_cast<unsigned char>(c->GetKindLetter()) <= ' ')
            continue;
        if (horizontal) {
            if (c->GetLFlag())
                BuildHorizontalStop(c);
            else
                BuildShelf(c, false);
        } else if (c->GetLFlag()) {
            BuildVerticalStop(c);
        } else {
            BuildMiddleSide(c);
        }
    }
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetChildCount() != 0)
            BuildDividingBoards(c);
}

// Walks like the dividing boards, but tests the face-frame flag alone, so a child without a
// divider letter can still get a member.
void FrontAufteilungModel::BuildFaceFrameMembers(FrontNode* node)
{
    if (!node)
        return;
    const bool horizontal = node->GetOrientation() == 'H';
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (!c->GetFaceFrameFlag())
            continue;
        if (horizontal)
            BuildHorizontalFaceFrameMember(c);
        else
            BuildVerticalFaceFrameMember(c);
    }
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetChildCount() != 0)
            BuildFaceFrameMembers(c);
}

namespace {

// Callback for WalkTree. The context is cast unchecked, so it must be the model itself; the name
// collector below needs a vector of TXString in the same place.
void PlaceSymbolOf(FrontNode* node, void* context)
{
    if (!node->GetSymbol().GetSymbolName().IsEmpty())
        static_cast<FrontAufteilungModel*>(context)->PlaceFrontSymbol(node);
}

void CollectSymbolName(FrontNode* node, void* context)
{
    const TXString name = node->GetSymbol().GetSymbolName();
    if (!name.IsEmpty())
        static_cast<std::vector<TXString>*>(context)->push_back(name);
}

}  // namespace

void FrontAufteilungModel::PlaceFrontSymbols(FrontNode* root)
{
    if (root)
        root->WalkTree(PlaceSymbolOf, this);
}

// Appends to the given list without clearing it. Names come once per node that carries a symbol,
// so duplicates are possible, and without a tree the list stays as it was.
void FrontAufteilungModel::CollectFrontSymbolNames(std::vector<TXString>& names) const
{
    if (fRoot)
        fRoot->WalkTree(CollectSymbolName, &names);
}

// Makes the instance at the origin and then shifts it once, so the three offsets worked out here
// are its final position. Nothing is placed when the definition or the instance cannot be had.
void FrontAufteilungModel::PlaceFrontSymbol(FrontNode* node)
{
    if (!node)
        return;
    const FrontSymbolInfo& info = node->GetSymbol();
    const MCObjectHandle definition = ImportChosenSymbol(info, TXString());
    if (!definition)
        return;
    const MCObjectHandle instance = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    if (!instance)
        return;
    // The definition's own bounds: the instance is made inside the unit, so its bounds are the drawing's, moved
    // and turned with the unit.
    WorldCube bounds;
    // The instance's bounds are the second choice. If neither gives a usable box, all bounds
    // become 0 and the symbol is aligned by its insertion point.
    if ((!Doc().Get3DBounds(definition, bounds) || bounds.IsEmpty()) &&
        (!Doc().Get3DBounds(instance, bounds) || bounds.IsEmpty()))
        bounds.minX = bounds.minY = bounds.minZ = bounds.maxX = bounds.maxY = bounds.maxZ = 0;
    const double x1 = bounds.minX, y1 = bounds.minY, x2 = bounds.maxX, y2 = bounds.maxY;
    const Extended2DPoly outline = node->GetOutline();
    const double minX = outline.GetPointsMinX(), maxX = outline.GetPointsMaxX(), minY = node->GetOutlineMinY();
    const double d0 = outline.HasRanges() ? outline.GetZMin() : 0, d1 = outline.HasRanges() ? outline.GetZMax() : 0;
    const double lt = NeighbourThickness(*node, node->GetSideNeighbour1(), node->GetFirstSideDimension());
    const double rt = NeighbourThickness(*node, node->GetSideNeighbour2(), node->GetSecondSideDimension());
    double h = 0;
    switch (info.GetHorizontalAlignment()) {
    // Centres the symbol between the two side boards. With an opening from 0 to 600, sides of 19
    // and a symbol from 0 to 100 this gives (19 + 581 - 100) / 2 = 250, so it spans 250 to 350
    // about the middle at 300.
    case 1: h = (minX + lt + maxX - rt - x1 - x2) / 2; break;
    case 2: h = maxX - rt - x1 - x2; break;
    default: h = minX + lt; break;
    }
    double d = 0;
    // Despite its name this alignment acts on the depth, the y of the move. The height has no
    // choice: the symbol is set on the board below the node.
    switch (info.GetVerticalAlignment()) {
    case 0: d = d1 - y1 - y2; break;
    case 1: d = (d0 + d1 - y1 - y2) / 2; break;
    default: d = d0; break;
    }
    const double z = minY + node->GetLowerBoardDimension();
    Doc().Move3D(instance, h, d, z);
    if (fPartGroup)
        fPartGroup->AddHandle(instance);
}

// Tests the direction of the difference of the two front edges, not the angle between them.
// Directions (1, 1) and (1, -1) give (0, 2), which is 90 degrees and a corner; (1, 0) and (0, -1)
// give (1, 1), which is 45 degrees and none. Equal directions leave no vector and count as 0.
bool FrontAufteilungModel::IsCornerOutline(const Extended2DPoly& outline)
{
    if (outline.GetKind() != 0 || outline.CountSides(kFrontSideCode) != 2)
        return false;
    int first = -1, second = -1;
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        if (outline.GetSideCode(i) != kFrontSideCode)
            continue;
        (first < 0 ? first : second) = i;
    }
    const WorldPt a = outline.GetEdgeDirection(first), b = outline.GetEdgeDirection(second);
    const WorldPt v(a.x - b.x, a.y - b.y);
    const double angle = v.x == 0 && v.y == 0 ? 0 : std::atan2(v.y, v.x) * 180 / M_PI;
    return std::fabs(angle - 90) < kCornerAngleTolerance;
}

// Finds the point where the two front edges meet and the unit vector halving the angle between
// them, at whatever angle they stand. From a vertex at (0, 0) with far ends (100, 0) and (0, 50)
// the mitre is about (0.707, 0.707). On false the vertex may already have been written, so callers
// must ignore both outputs.
bool FrontAufteilungModel::FindFrontCorner(const Extended2DPoly& outline, WorldPt& vertex, WorldPt& mitre)
{
    constexpr double kSamePoint = 1e-6;
    if (outline.GetKind() != 0 || outline.CountSides(kFrontSideCode) != 2)
        return false;
    int edges[2] = {-1, -1};
    for (int i = 0, k = 0; i < outline.GetVertexCount() && i < Extended2DPoly::kMaxEdges && k < 2; ++i)
        if (outline.GetSideCode(i) == kFrontSideCode)
            edges[k++] = i;
    if (edges[1] < 0)
        return false;
    const WorldPt a0 = outline.GetStartPoint(edges[0]), a1 = outline.GetEndPoint(edges[0]);
    const WorldPt b0 = outline.GetStartPoint(edges[1]), b1 = outline.GetEndPoint(edges[1]);
    auto same = [](const WorldPt& p, const WorldPt& q) {
        return std::fabs(p.x - q.x) < kSamePoint && std::fabs(p.y - q.y) < kSamePoint;
    };
    // The two far ends, seen from the common vertex.
    WorldPt farA, farB;
    // The edges may come in either order and run either way, so each end of the first is compared
    // with both ends of the second.
    if (same(a1, b0) || same(a1, b1))
        vertex = a1, farA = a0, farB = same(a1, b0) ? b1 : b0;
    else if (same(a0, b0) || same(a0, b1))
        vertex = a0, farA = a1, farB = same(a0, b0) ? b1 : b0;
    else
        return false;
    const double la = std::hypot(farA.x - vertex.x, farA.y - vertex.y);
    const double lb = std::hypot(farB.x - vertex.x, farB.y - vertex.y);
    if (la < kSamePoint || lb < kSamePoint)
        return false;
    const WorldPt u((farA.x - vertex.x) / la, (farA.y - vertex.y) / la);
    const WorldPt v((farB.x - vertex.x) / lb, (farB.y - vertex.y) / lb);
    // In line within the corner tolerance: one straight front.
    if (u.x * v.x + u.y * v.y < -std::cos(kCornerAngleTolerance * M_PI / 180))
        return false;
    // Cannot be 0 here: the straight-line test above has turned away opposite arms, and at its
    // limit of 1 degree the sum is still about 0.017 long.
    const double lm = std::hypot(u.x + v.x, u.y + v.y);
    mitre = WorldPt((u.x + v.x) / lm, (u.y + v.y) / lm);
    return true;
}

// Copies the door's fittings to the id of its second leaf. Repeated builds add nothing, because an
// existing fitting under that id ends the call. The upper limit on the id keeps adding the offset
// from overflowing.
void FrontAufteilungModel::GiveSecondLeafItsHinges(const FrontNode& node)
{
    if (!fUnit || !fUnit->GetFittings() || node.GetId() < 0 || node.GetId() > INT32_MAX - kSecondLeafIdOffset)
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    const int32_t id = node.GetId(), second = id + kSecondLeafIdOffset;
    if (list.HasMatching(kCodeDOOR, second, FittingList::kAnySide))
        return;
    // Copies are gathered before any is added, so the list does not grow while it is being counted
    // and read through pointers.
    std::vector<FittingRecord> copies;
    for (int16_t i = 0; i < list.GetCount(); ++i)
        if (const FittingRecord* r = list.GetAt(i);
            r && r->GetComponentCode() == kCodeDOOR && r->GetComponentId() == id)
            copies.push_back(*r);
    for (FittingRecord& r : copies) {
        r.SetComponentId(second);
        list.Add(r);
    }
}

bool FrontAufteilungModel::IsMultiLeafDoor(char type) { return type == 'b' || type == 'c' || type == 'd' || type == 'e'; }

uint8_t FrontAufteilungModel::BuildFronts(FrontNode* node, bool noPullOut)
{
    if (!node)
        return 0;
    // Set before the layout because the leaf cuts ask for it. The recursion overwrites it, so it
    // holds for this node's front only until the children are built.
    fCornerFlag = IsCornerOutline(node->GetOutline());
    uint8_t r = 0;
    if (IsMultiLeafDoor(node->Door().GetTypeCode())) {
        r = LayoutDoorLeaves(node, noPullOut, 0) ? 1 : 0;
    } else if (node->HasDoorOverFrontCorner()) {
        // No one board closes a front that turns a corner: the door hangs as two leaves, as a double door's.
        GiveSecondLeafItsHinges(*node);
        r = LayoutFrontCornerLeaves(node, noPullOut) ? 1 : 0;
    } else {
        if (node->IsDoorState1() || node->IsDoorState2())
            FitLeafHingesToTheirPlateFaces(*node);
        // LayoutSingleFront overwrites r with its own open state, while the double front below is
        // combined with it, so a node that meets both conditions keeps both results.
        if (node->IsDoorState1() || node->IsBlindFrontState1())
            LayoutSingleFront(node, noPullOut, r);
        if (node->IsDoorState2() || node->IsBlindFrontState2())
            r = uint8_t(r | (LayoutDoubleFront(node, noPullOut) ? 1 : 0));
    }
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        r = uint8_t(r | BuildFronts(c, noPullOut));
    return r;
}

uint8_t FrontAufteilungModel::BuildDrawers(FrontNode* node, bool noPullOut)
{
    if (!node)
        return 0;
    uint8_t r = node->HasDrawer() && LayoutDrawer(node, noPullOut) ? 1 : 0;
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        r = uint8_t(r | BuildDrawers(c, noPullOut));
    return r;
}


namespace {

// How far a front of type 'a' or 's' stands out; other types count as 0. A plain front 19 thick
// with setback 2 and no divider value gives 21. As a sliding pair it gives 40, since one leaf runs
// before the other.
double ElementProjection(FrontNode& node)
{
    const FrontElement* e = node.GetActiveElement();
    if (!e)
        return 0;
    const char type = e->GetTypeCode();
    if (type != 'a' && type != 's')
        return 0;
    double base = e->GetThickness();
    if (e->GetKind() == 1)
        base = e->GetFrameThickness();
    else if (e->GetKind() == 2)
        base = GetFrontProfileHeight(e->GetStileName(), e->GetRailName());
    double q = base - node.GetDividerSideValue() + e->GetSetback();
    if (type == 's' && node.IsDoorState2())
        q += e->GetThickness();
    if (node.GetSideNeighbour1() > 0 && node.GetSideNeighbour2() > 0)
        for (FrontNode* way = &node; way; way = way->GetParent())
            q -= way->GetDividerSideValue();
    return q;
}

void MeasureProjection(FrontNode* node, double& best)
{
    best = std::max(best, ElementProjection(*node));
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        MeasureProjection(c, best);
}

}  // namespace

// Starts from 0, so fronts standing behind that plane never give a negative result. A missing tree
// is rebuilt first, without the layout step, and if there is still none the answer is 0.
double FrontAufteilungModel::GetFrontProjection()
{
    if (!fRoot) {
        Extended2DPoly* outline = fUnit ? fUnit->GetOutline() : nullptr;
        RebuildFrontTree(outline, false, true, 0);
    }
    double best = 0;
    if (fRoot)
        MeasureProjection(fRoot.get(), best);
    return best;
}

// Lays the tree out in mode 2 and writes the code from the result. If the layout fails, the new
// code is never set.
void FrontAufteilungModel::RewriteFrontCode(CabinetUnit* unit, Extended2DPoly* outline)
{
    if (!LayoutFront(unit, outline, 2) || !fRoot)
        return;
    TXString code;
    fRoot->WriteFrontCode(code, unit ? unit : fUnit);
    SetFrontCode(code, DocumentIsFeetAndInch());
}
