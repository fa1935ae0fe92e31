// Navigation, runs, clear sizes, depths, hinge counts and part-kind thicknesses of front nodes. Runs
// follow divider ids from node to node; a node met twice ends the run, so ids that form a cycle cannot
// loop.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "core/text/MillimetreText.h"
#include "core/text/SideCodes.h"
#include "core/text/LocaleTexts.h"
#include "core/settings/HostDocumentUnits.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "core/text/Tolerance.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Either mark is enough, so 2' and 6" both count. The text must not be null, since strchr reads it
// straight away.
bool HasFootOrInchMark(const char* text) { return std::strchr(text, '\'') || std::strchr(text, '"'); }

}  // namespace

bool FrontNode::HasDoorOverFrontCorner() const
{
    // Doors laid out in several leaves divide their opening themselves. A double door over a front corner
    // hangs as the single door's two leaves, one on each front edge, meeting at the corner.
    const char type = char(std::tolower(static_cast<unsigned char>(Door().GetTypeCode())));
    // The type code is lower-cased first, so 'B' and 'b' are both ruled out here.
    if (!(IsDoorState1() || IsDoorState2()) || type == 'b' || type == 'c' || type == 'd' || type == 'e')
        return false;
    WorldPt vertex, mitre;
    // The corner and its mitre are computed into locals and dropped; only whether a front corner
    // was found matters here.
    return FrontAufteilungModel::FindFrontCorner(GetOutline(), vertex, mitre);
}

// Siblings are linked forwards only, so the parent's list is walked until a node points at this
// one. A first child and the root both get null.
FrontNode* FrontNode::GetPreviousSibling() const
{
    if (!fParent)
        return nullptr;
    for (FrontNode* n = fParent->fFirstChild; n; n = n->fNextSibling)
        if (n->fNextSibling == this)
            return n;
    return nullptr;
}

// Never returns null: a first child or the root gets itself back, so a caller must compare the
// result with the node to learn that nothing precedes it.
FrontNode* FrontNode::FindPreviousSibling()
{
    FrontNode* p = GetPreviousSibling();
    return p ? p : this;
}

FrontNode* FrontNode::GetRoot()
{
    FrontNode* n = this;
    while (n->fParent)
        n = n->fParent;
    return n;
}

const FrontNode* FrontNode::GetRoot() const
{
    const FrontNode* n = this;
    while (n->fParent)
        n = n->fParent;
    return n;
}

// Marks the carcass edges touched by nodes whose active element has type code 'g', using the
// front's thickness. The callback captures nothing, so the four lists travel through the context
// pointer, and the local struct must outlive the walk.
void FrontNode::MarkGFrontCarcassSegments(CarcassSegmentList& left, CarcassSegmentList& right,
                                          CarcassSegmentList& top, CarcassSegmentList& bottom)
{
    struct Lists {
        CarcassSegmentList *left, *right, *top, *bottom;
    } lists{&left, &right, &top, &bottom};
    WalkTree(
        [](FrontNode* node, void* context) {
            const FrontElement* e = node->GetActiveElement();
            if (!e || e->GetTypeCode() != 'g')
                return;
            Lists& l = *static_cast<Lists*>(context);
            const double w = e->GetFrontThickness();
            const Extended2DPoly outline = node->GetOutline();
            const double minX = outline.GetMinX(), maxX = outline.GetMaxX();
            // A negative neighbour id means the opening ends at the carcass; an id of 0 or more
            // names a divider, and that side leaves the carcass list untouched.
            if (node->fLeftId < 0)
                l.left->MarkFirst(0, 0, w);
            if (node->fRightId < 0)
                l.right->MarkFirst(0, 0, w);
            if (node->fTopId < 0)
                l.top->MarkSegment(minX, maxX, w);
            if (node->fBottomId < 0)
                l.bottom->MarkSegment(minX, maxX, w);
        },
        &lists);
}

// Gives the lean of one carcass edge as a signed fraction of its length. An edge running by (3, 4,
// 0) on side 'n' gives 3 / 5 = 0.6, and an upright one gives 0. Any letter other than 'n', 't' and
// 'o' is taken as the bottom edge. Sides that meet a divider give 0.
double FrontNode::GetSideSlant(char side)
{
    int edge = 5;
    int32_t neighbour = fBottomId;
    switch (side) {
    case 'n': edge = 6, neighbour = fLeftId; break;
    case 't': edge = 4, neighbour = fTopId; break;
    case 'o': edge = 7, neighbour = fRightId; break;
    default: break;
    }
    if (neighbour >= 0)
        return 0;
    const EdgeLine3D line = GetBody(4).GetEdgeLine(edge);
    const WorldPt3 a = line.GetStartPoint();
    const WorldPt3 b = line.GetEndPoint();
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Written as a negated test so that a NaN length is caught along with zero, before the
    // division.
    if (!(length > 0))
        return 0;
    // The left and right edges run along y, the top and bottom ones along x: the lean is the other one.
    return (side == 'n' || side == 'o' ? dx : dy) / length;
}

// The search starts at the parent, so a node does not count as its own descendant.
bool FrontNode::IsDescendantOf(const FrontNode* ancestor) const
{
    for (const FrontNode* n = fParent; n; n = n->fParent)
        if (n == ancestor)
            return true;
    return false;
}

// Positions start at 1. A node that is not in the list, null included, gets the stored fChildCount
// plus one, the place an appended child would take, so that count must be up to date.
int FrontNode::GetChildPosition(const FrontNode* child) const
{
    int i = 1;
    int count = 0;
    for (FrontNode* n = fFirstChild; n; n = n->fNextSibling, ++i, ++count)
        if (n == child)
            return i;
    return fChildCount + 1;
}

// The root has no siblings to be counted among and gets 0, which no child can have.
int FrontNode::GetSiblingPosition() const { return fParent ? fParent->GetChildPosition(this) : 0; }

// Recounts by walking the list and also stores the result in fChildCount, which AddChild and
// AddChildAfter test against their limit and GetChildPosition uses for unknown nodes.
int FrontNode::CountChildren()
{
    int n = 0;
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling)
        ++n;
    fChildCount = int16_t(n);
    return n;
}

// Each node other than a first child stands for the divider before it, provided its mode is not 0.
// Three leaf children with a mode set therefore add 2. The node itself is counted too, not just
// what lies below it.
int FrontNode::CountDividers() const
{
    int n = GetMode() != 0 && !IsFirstChild() ? 1 : 0;
    for (const FrontNode* c = fFirstChild; c; c = c->fNextSibling)
        n += c->CountDividers();
    return n;
}

// Appends a child and, when a model is given, numbers it one above the highest id in use. Null
// comes back for an empty size text or a full node, and then no id is used up.
FrontNode* FrontNode::AddChild(const char* sizeText, FrontAufteilungModel* model)
{
    if (!sizeText || !*sizeText || fChildCount >= kMaxChildren)
        return nullptr;
    FrontNode* child = AddChildAfter(GetLastChild(), sizeText);
    if (child && model) {
        child->SetId(model->GetHighestNodeId() + 1);
        // The model's highest id must be raised with each new node, or the next child would get
        // the same id and FindById could no longer tell the two apart.
        model->RaiseHighestNodeId(child->fId);
    }
    return child;
}

// The caller must pass the current last child, or null only when there are no children: the link
// after it, or fFirstChild, is overwritten without carrying on what followed.
FrontNode* FrontNode::AddChildAfter(FrontNode* last, const char* sizeText)
{
    if (!sizeText || !*sizeText || fChildCount >= kMaxChildren)
        return nullptr;
    auto* child = new FrontNode;
    child->fParent = this;
    child->SetSizeText(sizeText);
    if (last)
        last->fNextSibling = child;
    else
        fFirstChild = child;
    ++fChildCount;
    return child;
}

namespace {
// Visits the start node and everything below it, parents before children, and returns the first
// node that passes the test, or null. An explicit stack replaces recursion, so deep trees do not
// use up the call stack. The start node must not be null.
template <class Test>
FrontNode* FirstOfSubtree(FrontNode* start, Test test)
{
    std::vector<FrontNode*> stack{start};
    bool first = true;
    while (!stack.empty()) {
        FrontNode* n = stack.back();
        stack.pop_back();
        if (test(n))
            return n;
        // The sibling is pushed before the child so that the child is popped first and a whole
        // branch is finished before the next one. The start node's own siblings lie outside its
        // subtree and are left out.
        if (!first && n->GetNextSibling())
            stack.push_back(n->GetNextSibling());
        first = false;
        if (n->GetFirstChild())
            stack.push_back(n->GetFirstChild());
    }
    return nullptr;
}
}  // namespace

FrontNode* FrontNode::FindFirstDoorNode()
{
    return FirstOfSubtree(this, [](FrontNode* n) { return n->HasDoor(); });
}

FrontNode* FrontNode::FindFirstDrawerNode()
{
    return FirstOfSubtree(this, [](FrontNode* n) { return n->HasDrawer(); });
}

// Goes to the node named by the left id, then steps leftwards until it meets a middle side without
// the L flag or finds no further neighbour. A node already at the carcass is its own start. Null
// means that the left id names no node, so callers must test for it.
FrontNode* FrontNode::FindRunStart()
{
    if (fLeftId < 0)
        return this;
    FrontNode* current = FindById(fLeftId);
    if (!current)
        return nullptr;
    if (!current->fParent)
        return current;
    std::unordered_set<const FrontNode*> seen{current};
    FrontNode* root = GetRoot();
    while (!(current->IsMiddleSide() && !current->GetLFlag())) {
        FrontNode* found = nullptr;
        const int32_t wanted = current->fLeftId;
        // The test always answers false, so the whole tree is visited and the last match in
        // visiting order is kept, not the first.
        FirstOfSubtree(root, [&](FrontNode* n) {
            if (n->fRightId == wanted)
                found = n;
            return false;
        });
        if (!found)
            break;
        // Nested nodes can end at the same divider. The outermost of them is taken, so that the
        // step goes on from that node's left side and not from an inner part of it.
        while (found->fParent && found->fParent->fRightId == wanted)
            found = found->fParent;
        if (!seen.insert(found).second)
            break;
        current = found;
    }
    return current;
}

// Moves right as long as the neighbour has no divider or carries the L flag. A neighbour that does
// neither ends the run and is not part of it. The result is never null: a node that cannot move
// returns itself.
FrontNode* FrontNode::FindRunEnd()
{
    FrontNode* current = this;
    std::unordered_set<const FrontNode*> seen{this};
    while (current->fRightId >= 0) {
        FrontNode* next = current->FindById(current->fRightId);
        if (!next || !(next->HasNoDivider() || next->GetLFlag()) || !seen.insert(next).second)
            break;
        current = next;
    }
    return current;
}

// Returns the right neighbour itself when it bounds the opening. When the run passes through that
// neighbour, the answer is the run's last node instead. Null if the right id names no node.
FrontNode* FrontNode::GetRightBoundaryNode()
{
    FrontNode* n = FindById(fRightId);
    if (n && (n->HasNoDivider() || n->GetLFlag()))
        return FindRunEnd();
    return n;
}

// Sets the mode only and never clears it: false does nothing, and a neighbour whose mode is
// already other than 0 keeps it. The neighbours lie above and below under a 'V' parent, left and
// right otherwise.
void FrontNode::MarkNeighbourDividers(bool flag)
{
    if (!flag)
        return;
    const bool vertical = GetParentOrientation() == 'V' && fParent;
    const int32_t a = vertical ? fTopId : fLeftId;
    const int32_t b = vertical ? fBottomId : fRightId;
    for (int32_t id : {a, b}) {
        if (id <= 0)
            continue;
        if (FrontNode* n = FindById(id); n && n->fBackPanelMode == 0)
            n->fBackPanelMode = 1;
    }
}

// The opening must reach the top of the carcass (-3); there a board or either one of the traverses
// is enough to close it.
bool FrontNode::HasTopClosure(CabinetUnit& unit) const
{
    return fTopId == -3 && (unit.HasTopBoard() || unit.HasFrontTraverse() || unit.HasBackTraverse());
}

double FrontNode::GetOutlineBodyWidth() const
{
    Extended2DPoly copy = Outline();
    return copy.GetVertexCount() > 0 ? copy.GetBodyWidth() : 0.0;
}

double FrontNode::GetOutlineBodyHeight() const
{
    Extended2DPoly copy = Outline();
    return copy.GetVertexCount() > 0 ? copy.GetBodyHeight() : 0.0;
}

// A 700 high outline between two 19 boards leaves 662. Because of fabs the result is never
// negative, so boards that overlap cannot be recognised from the sign.
double FrontNode::GetClearHeight() const
{
    return std::fabs(GetOutlineBodyHeight() - GetUpperBoardDimension() - GetLowerBoardDimension());
}

double FrontNode::GetClearWidth() const
{
    return std::fabs(GetOutlineBodyWidth() - GetLeftDividerThickness() - GetRightDividerThickness());
}

namespace {

struct FaceFrameEdge {
    bool present;
    double width;
    double distance;
};

FaceFrameEdge UnitFaceFrame(CabinetUnit& unit, char side)
{
    switch (side) {
    case 'o': return {unit.HasFaceFrameTop(), unit.GetFaceFrameWidthTop(), unit.GetFaceFrameDistanceTop()};
    case 'u': return {unit.HasFaceFrameBottom(), unit.GetFaceFrameWidthBottom(), unit.GetFaceFrameDistanceBottom()};
    case 'l': return {unit.HasFaceFrameLeft(), unit.GetFaceFrameWidthLeft(), unit.GetFaceFrameDistanceLeft()};
    default: return {unit.HasFaceFrameRight(), unit.GetFaceFrameWidthRight(), unit.GetFaceFrameDistanceRight()};
    }
}

}  // namespace

namespace {
// Replaces a board dimension by what the face frame covers on that side. At a divider this is half
// of value 1, shifted by value 2: with 40 and 5, the side with plusOffset gets 25 and the other
// 15, together the full 40. Without a frame on that side the board dimension stands.
double FaceFrameCorrected(const FrontNode& node, CabinetUnit& unit, double board, int32_t neighbour, char side,
                          bool plusOffset, const FrontNode* divider)
{
    if (unit.GetFaceFrameKind() == 'N')
        return board;
    // Ids from -1 to -4 are the unit's own edges and take the unit's frame; others are looked up
    // as dividers, which may be null.
    if (neighbour < -4 || neighbour >= 0) {
        if (divider && divider->GetFaceFrameFlag())
            return divider->GetFaceFrameValue(1) / 2 +
                   (plusOffset ? divider->GetFaceFrameValue(2) : -divider->GetFaceFrameValue(2));
        return board;
    }
    const FaceFrameEdge edge = UnitFaceFrame(unit, side);
    (void)node;
    return edge.present ? edge.width - edge.distance : board;
}
}  // namespace

double FrontNode::GetFaceFrameTopDimension(CabinetUnit& unit) const
{
    return FaceFrameCorrected(*this, unit, GetUpperBoardDimension(), fTopId, 'o', false, FindById(fTopId));
}

double FrontNode::GetFaceFrameBottomDimension(CabinetUnit& unit) const
{
    return FaceFrameCorrected(*this, unit, GetLowerBoardDimension(), fBottomId, 'u', true, FindById(fBottomId));
}

double FrontNode::GetFaceFrameLeftDimension(CabinetUnit& unit) const
{
    return FaceFrameCorrected(*this, unit, GetLeftDividerThickness(), fLeftId, 'l', true, FindById(fLeftId));
}

double FrontNode::GetFaceFrameRightDimension(CabinetUnit& unit) const
{
    return FaceFrameCorrected(*this, unit, GetRightDividerThickness(), fRightId, 'r', false, FindById(fRightId));
}

double FrontNode::GetFrontWidth(CabinetUnit&) const
{
    return FrontSize(false);
}

double FrontNode::GetFrontHeight(CabinetUnit&) const
{
    return FrontSize(true);
}

// Takes the two gaps in the chosen direction off the outline: 700 high with gaps of 2 and 3 gives
// 695.
double FrontNode::FrontSize(bool height) const
{
    // A front over a filling or down over the plinth has that extra in the gaps its parent's layout gave its
    // door; fronts not sized by their parent get none. Adding it here would take it off twice.
    const bool fromDoor = fParent && fParent->GetFrontDimensionFlag();
    // Gaps 0 and 1 belong to the width, 2 and 3 to the height.
    const int a = height ? 2 : 0;
    const double first = fromDoor ? Door().GetGap(a) : fFrontGaps[a];
    const double second = fromDoor ? Door().GetGap(a + 1) : fFrontGaps[a + 1];
    return (height ? GetOutlineBodyHeight() : GetOutlineBodyWidth()) - first - second;
}

int16_t FrontNode::GetDefaultHingeCount(CabinetUnit* unit) const
{
    // Counted by the door's own size, as the fitter does, not by the opening behind it: within its unit the
    // gaps its front is built with (its own, not the node's).
    const char side = Door().GetHingeSide();
    // Hinges along the top or bottom edge are spread over the width, so the width decides their
    // number.
    const bool across = side == 'o' || side == 'u';
    double size = FrontSize(!across);
    // Without a unit, a door or a model, the size from FrontSize stays in force.
    if (FrontAufteilungModel* model = unit && HasDoor() ? unit->GetFrontAufteilungModel() : nullptr) {
        double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
        model->ComputeFrontGaps(this, left, right, top, bottom, depth, false);
        size = across ? GetOutlineBodyWidth() - left - right : GetOutlineBodyHeight() - top - bottom;
    }
    int16_t n = 2;
    // Starts at 2 and adds one for each threshold exceeded: 1700 passes 900 and 1600 and gets 4. A
    // size exactly on a threshold does not count, so 900 still gets 2.
    for (double threshold : {900.0, 1600.0, 2000.0})
        if (size > threshold)
            ++n;
    return n;
}

// Adds up clear widths from the start of the run to its end, correcting for nodes with the L flag
// or in pairs. It gives 0 when FindRunStart finds nothing.
double FrontNode::GetRunClearWidth()
{
    FrontNode* q = FindRunStart();
    double sum = 0;
    std::unordered_set<const FrontNode*> seen;
    while (q && seen.insert(q).second) {
        sum += q->GetClearWidth();
        if (q->GetLFlag())
            sum += q->GetFirstSideDimension();
        if (q->IsPaired())
            sum -= q->GetFirstSideDimension();
        if (q->fRightId < 0)
            break;
        q = q->FindById(q->fRightId);
        if (!q)
            break;
        if (q->GetLFlag())
            sum += q->GetFirstSideDimension();
        if (q->IsPaired())
            sum -= q->GetFirstSideDimension();
        // A node with a kind letter and no L flag closes the run. The loop ends before its clear
        // width is added, but after the pair correction above.
        if (q->fKindLetter > ' ' && !q->GetLFlag())
            break;
    }
    return sum;
}

// Looks at the node and all its ancestors, the root included; the result is never below 0.
double FrontNode::GetLargestDividerSideValue() const
{
    double v = 0;
    for (const FrontNode* n = this; n; n = n->fParent)
        v = std::max(v, n->fDividerSideValue);
    return v;
}

// Finds the nearest ancestor below the root that spans from carcass side to carcass side, then
// adds that ancestor's own front setback by recursion. Spanning boards with 20 and, further up, 10
// give 30. Ancestors that do not span the full width are passed over.
double FrontNode::GetFrontSetback() const
{
    for (const FrontNode* n = fParent; n && n->fParent; n = n->fParent) {
        if (n->fLeftId != kCarcassLeft || n->fRightId != kCarcassRight)
            continue;
        // A first child holds no board: its divider values count for nothing.
        const double own = n->IsFirstChild() ? 0.0 : n->fDividerSideValue;
        return own + n->GetFrontSetback();
    }
    return 0;
}

double FrontNode::GetBoardSetback() const { return fDividerSideValue + GetFrontSetback(); }

double FrontNode::KeepBehindBoardSetback(double depth) const { return std::max(depth, GetBoardSetback()); }

double FrontNode::GetFittingOffset(const FrontNode* asking, FrontAufteilungModel*) const
{
    return FittingOffset(asking, true);
}

double FrontNode::GetHingePlateOffset(const FrontNode* asking) const
{
    return FittingOffset(asking, false);
}

// Own offset is thickness plus divider side value minus setback. For type codes 'z', 'i' and 'g'
// the setback pushes inwards, so its sign is turned: thickness 19, setback 2 and side value 0 give
// 21. Other fronts add no thickness. The asking node leaves its own front out, but not those of
// its ancestors.
double FrontNode::FittingOffset(const FrontNode* asking, bool behindStops) const
{
    const double value = fDividerSideValue;
    double setback = 0;
    double thickness = 0;
    const FrontElement* e = GetActiveElement();
    if (e && (HasDrawer() || HasDoor()) && !GetFaceFrameFlag() && asking != this) {
        setback = e->GetSetback();
        const char t = e->GetTypeCode();
        if (t == 'z' || t == 'i' || t == 'g') {
            setback = -setback;
            // Set in behind a face frame, the front stands in the frame before the carcass (as the front
            // layout puts it): its fittings start behind its back face there, not a front's thickness deeper.
            thickness = GetRoot()->GetFaceFrameFlag() ? 0.0 : e->GetFrontThickness();
            if (t == 'i' && IsDoorState2()) {
                setback *= 2;
                thickness *= 2;
            }
        }
    }
    // Replaces the front's thickness by the node's own; a setback taken above still counts.
    if (behindStops && IsMiddleSide() && GetLFlag())
        thickness = fThickness;
    double result = thickness + value - setback;
    // The largest offset on the way up wins; offsets are not added together. The test for a
    // grandparent keeps the root out of it.
    if (fParent && fParent->fParent)
        result = std::max(result, fParent->FittingOffset(asking, behindStops));
    return result;
}

double FrontNode::GetFrontZoneDepth() const
{
    double r = 0;
    // A framed door's thickness is its panel's: the zone is as deep as its frame, as its fittings count it.
    // Behind a face frame a door set in stands in the frame, before the carcass: it takes no depth of it.
    const bool inFaceFrame = GetRoot()->GetFaceFrameFlag();
    // The nearest 'z' door counts, beginning with the node itself and going up to the root.
    for (const FrontNode* n = this; n && !inFaceFrame; n = n->fParent)
        if (n->Door().GetTypeCode() == 'z') {
            r = n->Door().GetFrontThickness();
            break;
        }
    // Passing this node as the asking one keeps its own front out of the offset; its 'z' door has
    // already been counted in the loop.
    const double a = GetFittingOffset(this, nullptr);
    if (a > r)
        return r >= 0 ? a : r + a;
    return r;
}

// An outline of kind 2 has its depth along its width, so the other measure is read there.
double FrontNode::GetDepthBehindFronts(CabinetUnit&) const
{
    const Extended2DPoly& o = Outline();
    return (o.GetKind() == 2 ? o.GetWidth() : o.GetDepth()) - GetFrontZoneDepth();
}

double FrontNode::GetUsableDepth(CabinetUnit& unit) const
{
    double d = GetDepthBehindFronts(unit);
    if (unit.HasBack())
        d -= unit.GetBackDepthAllowance();
    return d;
}

// With depth 560, a back allowance of 20, no divider side value and a 'z' door of 19 set back 2,
// 560 - 20 - 21 = 519 remains.
double FrontNode::GetDrawerSpaceDepth(CabinetUnit& unit) const
{
    const Extended2DPoly& o = Outline();
    double d = o.GetKind() == 2 ? o.GetZMax() - o.GetZMin() : o.GetDepth();
    if (unit.HasBack())
        d -= unit.GetBackDepthAllowance();
    d -= fDividerSideValue;
    double q = 0;
    const FrontElement& door = Door();
    const char t = door.GetTypeCode() == 'g' ? 'z' : door.GetTypeCode();
    if (HasDoor() && t == 'z')
        q = door.GetFrontThickness() + door.GetSetback();
    // The drawer's front thickness replaces the door's figure and is not added to it. The
    // untranslated type code is tested, so 'g' does not count as 'z' here.
    if (HasDrawer() && door.GetTypeCode() == 'z')
        q = Drawer().GetFrontThickness();
    return d - q;
}

// Measures each child along the direction of division: heights for 'H', widths otherwise. What the
// vector held before is discarded.
int FrontNode::GetChildExtents(std::vector<double>& extents) const
{
    extents.clear();
    for (const FrontNode* c = fFirstChild; c; c = c->fNextSibling)
        extents.push_back(std::fabs(fOrientation == 'H' ? c->GetOutlineBodyHeight() : c->GetOutlineBodyWidth()));
    return int(extents.size());
}

TXString FrontNode::GetSizeListText() const
{
    const bool feet = DocumentIsFeetAndInch();
    const char* separator = feet ? "; " : " ";
    std::string out;
    for (const FrontNode* c = fFirstChild; c; c = c->fNextSibling) {
        // Sizes in feet and inches are passed on as typed, because reading them as one decimal
        // number would lose their meaning.
        if (feet || HasFootOrInchMark(c->fSizeText)) {
            out += c->fSizeText;
            out += separator;
        } else {
            char text[64];
            // %g drops trailing zeros and keeps six significant digits, so 300.50 becomes 300.5
            // and 1234.567 becomes 1234.57.
            std::snprintf(text, sizeof text, "%g", ParseDecimalText(TXString(c->fSizeText)));
            for (char* p = text; *p; ++p)
                if (*p == '.')
                    *p = DecimalSeparator();
            out += text;
            out += ' ';
        }
    }
    return TXString(out);
}

void FrontNode::GetWidthRange(CabinetUnit&, double& lower, double& upper) const
{
    const Extended2DPoly& o = Outline();
    if (o.GetKind() == 2) {
        lower = o.GetZMin();
        upper = o.GetZMax();
    } else {
        lower = o.GetMinX();
        upper = o.GetMaxX();
    }
}

// Returns degrees, 90 for a square corner: a cosine of 0.5 gives 90 + 30 = 120. Only outlines of
// kind 0 that reach the carcass on the given side are measured; all others get 90.
double FrontNode::GetHingeCornerAngle(int side) const
{
    const Extended2DPoly& o = Outline();
    double c = 0;
    if (o.GetKind() == 0 && o.GetVertexCount() > 0) {
        if (side == 1 && fLeftId == -1)
            c = o.CornerCosine(kSideFront, kSideLeft);
        else if (side == 2 && fRightId == -2)
            c = o.CornerCosine(kSideFront, kSideRight);
    }
    // A rounding cosine past +-1 would make the arc sine NaN.
    c = std::isfinite(c) ? std::clamp(c, -1.0, 1.0) : 0;
    return (M_PI / 2 + std::asin(c)) * 180 / M_PI;
}

namespace {
// Rises and falls cancel out, so this is the net height between the ends of the edge, and 0 if it
// has no segments.
double SumOfSegmentZ(const EdgeLine3D& e)
{
    double z = 0;
    for (int i = 0; i < e.GetSegmentCount(); ++i)
        z += e.GetSegmentVector(i).z;
    return z;
}
}  // namespace

double FrontNode::GetTopEdgeRise() const
{
    Extended2DPoly o = Outline();
    if (o.GetKind() != 2 || fTopId >= 0 || o.GetVertexCount() == 0)
        return 0;
    return SumOfSegmentZ(o.ComputeBodyEdge10());
}

double FrontNode::GetBottomEdgeRise() const
{
    Extended2DPoly o = Outline();
    if (o.GetKind() != 2 || fBottomId >= 0 || o.GetVertexCount() == 0)
        return 0;
    return SumOfSegmentZ(o.ComputeBodyEdge11());
}

// Checks the edge at which the parent divides: kind 2 outlines under an 'H' parent, kind 0 under a
// 'V' parent. Other combinations count as straight. An edge of several segments is oblique at
// once, and one without segments is not.
bool FrontNode::HasObliqueDividerEdge() const
{
    if (GetLFlag() || !fParent)
        return false;
    Extended2DPoly o = Outline();
    if (o.GetVertexCount() == 0)
        return false;
    auto differs = [](const WorldPt3& v, double x, double y, double z) {
        return !IsNearlyEqual(v.x, x) || !IsNearlyEqual(v.y, y) || !IsNearlyEqual(v.z, z);
    };
    if (fParent->fOrientation == 'H' && o.GetKind() == 2) {
        const EdgeLine3D e = o.ComputeBodyEdge2();
        return e.GetSegmentCount() > 1 || (e.GetSegmentCount() == 1 && differs(e.GetSegmentVector(0), 0, 0, 1));
    }
    if (fParent->fOrientation == 'V' && o.GetKind() == 0) {
        const EdgeLine3D e = o.ComputeBodyEdge0();
        return e.GetSegmentCount() > 1 || (e.GetSegmentCount() == 1 && differs(e.GetSegmentVector(0), 1, 0, 0));
    }
    return false;
}

bool FrontNode::HasSlopedEdge() const
{
    if (GetUpperBoardDimension() != 0 || GetLFlag() || GetParentOrientation() != 'V' || !fParent)
        return false;
    Extended2DPoly o = Outline();
    if (o.GetKind() != 1 || o.GetVertexCount() == 0)
        return false;
    const EdgeLine3D e = o.ComputeBodyEdge0();
    // The absolute value accepts an edge running either way along y. For a unit direction, 0.99999
    // allows a lean of about a quarter of a degree.
    return e.GetSegmentCount() > 1 ||
           (e.GetSegmentCount() == 1 && std::fabs(e.GetSegmentDirection(0).y) < 0.99999);
}

namespace {

// The node's own thickness of a part kind; 0 when it has none.
double OwnPartKindThickness(const FrontNode& n, int16_t kind)
{
    const FrontElement& door = n.Door();
    const FrontElement& drawer = n.Drawer();
    switch (kind) {
    case 3: case 13: return n.HasDoor() ? door.GetThickness() : 0;
    case 14: return n.HasDoor() ? door.GetBarThickness() : 0;
    case 15: case 33: return n.HasDoor() ? door.GetFrameThickness() : 0;
    // Kind 24 exists only when the door's construction group 2 has an id; otherwise the search
    // goes on to the children.
    case 24: return n.HasDoor() && door.GetConstructionGroup(2).GetId() != 0 ? door.GetThickness() : 0;
    case 16: return n.HasDrawer() ? drawer.GetThickness() : 0;
    case 44: case 45: return n.HasDrawer() ? drawer.GetFrameThickness() : 0;
    case 47: return n.HasDrawer() ? drawer.GetBarThickness() : 0;
    case 17: return n.GetSZValue(3);
    case 18: return n.GetSFValue(3);
    case 19: return n.GetSBValue(1);
    case 20: return n.GetSRValue(3);
    case 25: return n.GetSVValue(3);
    default: return 0;
    }
}

}  // namespace

// The first non-zero value wins: the node's own, then its children in order. As 0 stands for not
// found, a thickness that is really 0 does not end the search.
double FrontNode::GetThicknessOfPartKind(const FrontNode* asking, int16_t kind) const
{
    const double own = OwnPartKindThickness(*this, kind);
    if (own != 0)
        return own;
    for (const FrontNode* c = fFirstChild; c; c = c->fNextSibling) {
        double r = c->GetThicknessOfPartKind(asking, kind);
        // A child's own divider takes precedence over what its subtree returned. It matches by its
        // part kind id, or as kind 2 in an 'H' division and kind 5 in a 'V' division.
        if (c->fKindLetter > ' ' && ((kind == 2 && fOrientation == 'H') || (kind == 5 && fOrientation == 'V') ||
                                     c->fDividerPartKind.GetId() == kind))
            r = c->fThickness;
        if (r != 0)
            return r;
    }
    return 0;
}

// Unlike the getter, which stops at the first match, this writes to every matching part in the
// subtree. Kinds for a door or drawer are skipped on nodes that have none.
void FrontNode::SetThicknessOfPartKind(const FrontNode* asking, int16_t kind, double t)
{
    FrontElement* door = HasDoor() ? &GetDoor() : nullptr;
    FrontElement* drawer = HasDrawer() ? &GetDrawer() : nullptr;
    switch (kind) {
    case 3: if (door) door->SetThickness(t); break;
    case 13: if (door && door->IsKindOneOrTwo()) door->SetThickness(t); break;
    case 14: if (door) door->SetBarThickness(t); break;
    case 15: if (door) door->SetFrameValueC(t); break;
    case 33: if (door) door->SetFrameThickness(t); break;
    case 24: if (door && door->IsKindOneOrTwo() && door->GetConstructionGroup(2).GetId() != 0) door->SetThickness(t); break;
    case 16: if (drawer) drawer->SetThickness(t); break;
    case 46: if (drawer && drawer->IsKindOneOrTwo()) drawer->SetThickness(t); break;
    case 44: if (drawer) drawer->SetFrameValueC(t); break;
    case 45: if (drawer) drawer->SetFrameThickness(t); break;
    case 47: if (drawer) drawer->SetBarThickness(t); break;
    case 17: SetSZValue(3, t); break;
    case 18: SetSFValue(3, t); break;
    case 19: SetSBValue(1, t); break;
    case 20: SetSRValue(3, t); break;
    case 25: SetSVValue(3, t); break;
    default: break;
    }
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling) {
        c->SetThicknessOfPartKind(asking, kind, t);
        // The parent sets each child's divider thickness, so the thickness of the node on which
        // the call began stays unchanged. Only the part kind id is compared here, not the
        // direction of division.
        if (c->fDividerPartKind.GetId() == kind && c->fKindLetter != ' ')
            c->fThickness = t;
    }
}
