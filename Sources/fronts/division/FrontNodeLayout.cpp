// The layout of a front tree over its outline: sizes become child outlines, boards and gaps are shared
// out and ids handed out. Parents are laid out before their children from an explicit stack, and the
// region sizes grow with the children.

#include <cmath>
#include <cstring>

#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "model/records/HoleRowValues.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"
#include "core/text/FeetAndInches.h"

namespace {

// Play for comparing the summed sizes with the room, so that rounding alone does not decide
// whether a segment fits.
constexpr double kLayoutTolerance = 0.001;

bool HasFootOrInchMark(const char* text) { return std::strchr(text, '\'') || std::strchr(text, '"'); }

// The number of a size text: feet and inches when it carries a mark, else a decimal number.
double SizeNumber(const char* text)
{
    return HasFootOrInchMark(text) ? ParseFeetAndInches(TXString(text)) : ParseDecimalText(TXString(text));
}

// A length size text as a length in document units.
double SizeLength(const char* text)
{
    // Marked texts are parsed here and do not reach the host. The host's units come next, and a
    // text it rejects is read as a plain decimal number.
    if (HasFootOrInchMark(text))
        return ParseFeetAndInches(TXString(text));
    double length = 0;
    if (!Host().Units().DimensionTextToLength(TXString(text), length))
        length = ParseDecimalText(TXString(text));
    return length;
}

FittingList* UnitFittings(CabinetUnit* unit)
{
    return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
}

// The thickness that the segment's divider counts with: the L value when its flag is set, else the
// node's own thickness.
double DividerValue(const FrontNode& c) { return c.GetLFlag() ? c.GetLValue() : c.GetThickness(); }

bool FaceFrameActive(CabinetUnit* unit, const FrontNode& c)
{
    return unit && unit->GetFaceFrameKind() != 'N' && c.GetFaceFrameFlag();
}

// 1 / sqrt(1 - c^2) for a carcass side inclined against the front edge of the root outline.
double InclinedFactor(FrontAufteilungModel* model, CabinetUnit* unit, const Extended2DPoly& outline, int32_t sideCode)
{
    // Without a model, unit or root node, or for another outline kind or joint kind, the factor 1
    // leaves the thickness as it is.
    if (!model || !unit || outline.GetKind() != 0 || unit->GetCarcassJointKind() != 'I' || !model->GetRootNode())
        return 1.0;
    // With a cosine of 0.6, s is 0.64 and the factor 1.25, so a side 20 thick takes 25 along the
    // front. A cosine of 1 would divide by zero and falls back to 1.
    const double c = model->GetRootNode()->Outline().CornerCosine(5, sideCode);
    const double s = 1 - c * c;
    return s > 0 ? 1 / std::sqrt(s) : 1.0;
}

void HandOutId(FrontNode& n, FrontAufteilungModel* model)
{
    // An id of -1 means none was handed out yet; any other id is kept, so calling this again
    // changes nothing. Raising the model's highest id makes the next new node get a different one:
    // after 7 comes 8, then 9.
    if (n.GetId() != -1 || !model)
        return;
    const int32_t id = model->GetHighestNodeId() + 1;
    n.SetId(id);
    model->RaiseHighestNodeId(id);
}

// Fronts sized over the boards run over a filling of kind 2 at the carcass: its overlap on the front
// (left and right scribe, top cornice) is added at that edge, as the door layout widens its gap.
void AddFillingOverlaps(const FrontNode& n, CabinetUnit* unit, double& left, double& right, double& top)
{
    const FillingsModel* fillings = unit ? unit->GetFillingsModel() : nullptr;
    if (!fillings)
        return;
    constexpr int16_t kOverFront = 2;
    // Each overlap counts where the node's neighbour on that side is the carcass itself; a segment
    // bounded by a divider gets nothing there. The values are added to what the caller passes in,
    // so it must set them beforehand.
    if (n.GetSideNeighbour1() == kCarcassLeft && fillings->GetDSLeftKind() == kOverFront)
        left += fillings->GetDSLeftValue();
    if (n.GetSideNeighbour2() == kCarcassRight && fillings->GetDSRightKind() == kOverFront)
        right += fillings->GetDSRightValue();
    if (n.GetSideNeighbour3() == kCarcassTop && fillings->GetCorniceKind() == kOverFront)
        top += fillings->GetRecord()->GetUeberschlagOben();
}

}  // namespace

// A node with one segment is not divided, so it takes over that segment's children, orientation
// and size settings. The loop goes on while the result again has a single child, and the return
// value tells whether anything was taken over.
bool FrontNode::CollapseSingleChildren(FittingList* list)
{
    bool collapsed = false;
    while (fFirstChild && !fFirstChild->fNextSibling) {
        FrontNode* c = fFirstChild;
        fChildCount = c->fChildCount;
        fFirstChild = c->fFirstChild;
        fOrientation = c->fOrientation;
        fDimensionBasis = c->fDimensionBasis;
        fSizeUnit = c->fSizeUnit;
        // The grandchildren now belong to this node, so the segment lets go of them before it is
        // deleted.
        c->fFirstChild = nullptr;
        c->fChildCount = 0;
        // The front is taken when no children came up with the segment, as a divided node shows
        // its children's fronts and not its own. It must happen before the segment's fittings are
        // removed, or there would be no records left to hand over.
        if (!fFirstChild && c->HasAnyElement())
            TakeFrontOf(*c, list);
        // Its hinges, runners and divider fittings would otherwise stay counted.
        c->RemoveNodeFittings(list);
        if (list)
            list->RemoveMatching(kCodeFAUF, c->fId, FittingList::kAnySide);
        delete c;
        // The children taken over still point to the deleted segment as their parent.
        for (FrontNode* k = fFirstChild; k; k = k->fNextSibling)
            k->fParent = this;
        collapsed = true;
    }
    return collapsed;
}

void FrontNode::TakeFrontOf(FrontNode& segment, FittingList* list)
{
    // The node's own front, hidden while it was divided, gives way with its records.
    RemoveNodeFittings(list);
    SetDoor(segment.Door());
    SetDrawer(segment.Drawer());
    SetBlindFront(segment.BlindFront());
    fDrawerBox = segment.fDrawerBox;
    std::memcpy(fPresetName, segment.fPresetName, sizeof fPresetName);
    fPresetFlag = segment.fPresetFlag;
    fDocumentDefaults = segment.fDocumentDefaults;
    fHingesCountedOnLayout = segment.fHingesCountedOnLayout;
    // The marker holds a negated node id. One that names the segment is rewritten to name this
    // node; any other value becomes INT32_MIN, which matches no negated id in use.
    fAutomaticHingeMarker = segment.fAutomaticHingeMarker == -segment.fId ? -fId : INT32_MIN;
    if (!list)
        return;
    // Its hinges, plates, runners, lock and clothes rails follow it (a second leaf's by their offset id).
    for (int16_t i = 0; i < list->GetCount(); ++i) {
        FittingRecord* r = list->GetAt(i);
        if (!r || !IsSegmentRecord(r->GetComponentCode(), r->GetFittingKind()))
            continue;
        // The records change owner by id alone and stay in the list, so the removal that the
        // caller runs for the segment's old id no longer finds them.
        if (r->GetComponentId() == segment.fId)
            r->SetComponentId(fId);
        else if (r->GetComponentId() == segment.fId + kSecondLeafIdOffset)
            r->SetComponentId(fId + kSecondLeafIdOffset);
    }
}

// The room that face frame members take beyond the carcass boards behind them: a member 40 wide,
// set 3 outwards, before a side of 19 takes 18. Without a node both ends count. With a node, an
// end counts where its neighbour id is negative, that is at the carcass, so inner segments get 0.
double FrontNode::GetFaceFrameAllowance(char orientation, CabinetUnit* unit, const FrontNode* node) const
{
    if (!unit || unit->GetFaceFrameKind() == 'N')
        return 0;
    double a = 0;
    if (orientation == 'H') {
        if (unit->HasFaceFrameTop() && (!node || node->fTopId < 0))
            a = unit->GetFaceFrameWidthTop() - unit->GetFaceFrameDistanceTop() - unit->GetTopClosureThickness();
        if (unit->HasFaceFrameBottom() && (!node || node->fBottomId < 0))
            a += unit->GetFaceFrameWidthBottom() - unit->GetFaceFrameDistanceBottom() - unit->GetBottomBoardThickness();
    } else {
        if (unit->HasFaceFrameLeft() && (!node || node->fLeftId < 0))
            a = unit->GetFaceFrameWidthLeft() - unit->GetFaceFrameDistanceLeft() - unit->GetLeftSideThickness();
        if (unit->HasFaceFrameRight() && (!node || node->fRightId < 0))
            a += unit->GetFaceFrameWidthRight() - unit->GetFaceFrameDistanceRight() - unit->GetRightSideThickness();
    }
    return a;
}

// Codes 1 to 4 are top, bottom, left and right. With pairs included, a side value covers both
// boards of a paired divider; any other code gives 0.
double FrontNode::GetBoardDimensionBySideCode(int code, bool withPaired) const
{
    switch (code) {
    case 1: return GetUpperBoardDimension();
    case 2: return GetLowerBoardDimension();
    case 3: return withPaired ? GetLeftDividerThickness() : GetFirstSideDimension();
    case 4: return withPaired ? GetRightDividerThickness() : GetSecondSideDimension();
    default: return 0;
    }
}

// Like the lookup by code, but gives 0 where the carcass board on that side does not exist. In
// this method 'o' goes with 'r' to the right side, although the layout step sets the upper side's
// value with 'o'.
double FrontNode::GetBoardDimensionBySideLetter(CabinetUnit& unit, char letter, bool withPaired) const
{
    int code;
    int32_t neighbour;
    switch (letter) {
    case 't': code = 1; neighbour = fTopId; break;
    case 'b': code = 2; neighbour = fBottomId; break;
    case 'l': case 'n': code = 3; neighbour = fLeftId; break;
    case 'o': case 'r': code = 4; neighbour = fRightId; break;
    default: return 0;
    }
    bool carcassBoard = true;
    // Negative ids name carcass boards: -1 left, -2 right, -3 top, -4 bottom. A front traverse
    // counts as a top. Positive ids are dividers inside the tree and keep their dimension.
    switch (neighbour) {
    case -4: carcassBoard = unit.HasBottomBoard(); break;
    case -3: carcassBoard = unit.HasTopBoard() || unit.HasFrontTraverse(); break;
    case -2: carcassBoard = unit.HasRightSide(); break;
    case -1: carcassBoard = unit.HasLeftSide(); break;
    default: break;
    }
    return carcassBoard ? GetBoardDimensionBySideCode(code, withPaired) : 0;
}

// The stored side dimension covers one board. A positive left id is that of the segment owning the
// divider, and if that is paired two boards stand there: 9.5 becomes 19.
double FrontNode::GetLeftDividerThickness() const
{
    double t = GetFirstSideDimension();
    if (fLeftId > 0)
        if (const FrontNode* n = FindById(fLeftId); n && n->IsPaired())
            t *= 2;
    return t;
}

double FrontNode::GetRightDividerThickness() const
{
    double t = GetSecondSideDimension();
    if (fRightId > 0)
        if (const FrontNode* n = FindById(fRightId); n && n->IsPaired())
            t *= 2;
    return t;
}

// Shelf studs, kind 3, shift the shelf by their own value; other fittings add nothing.
double ShelfSupportOffset(const FittingRecord& record)
{
    constexpr int16_t kShelfStudKind = 3;
    return record.GetFittingKind() == kShelfStudKind ? record.GetD14() : 0.0;
}

double FrontNode::SnapToHoleGrid(CabinetUnit* unit, const FrontNode* child, double y) const
{
    if (!unit || !child || !unit->HasHoleRow32() || !child->GetLRFlag())
        return y;
    // The board above a segment belongs to the next sibling, so that one decides whether there is
    // a shelf to snap. The last segment has none and keeps its height.
    const FrontNode* shelf = child->fNextSibling;
    if (!shelf || !shelf->IsShelf())
        return y;
    // The shelf goes on the grid its studs find in the sides' rows.
    const double origin = RowGridOrigin(*unit);
    const double spacing = unit->GetGridSpacing();
    // Without a grid spacing there is no grid to snap to.
    if (y < origin || !(spacing > 0))
        return y;
    // Half the hole diameter stands in until a fitting of kind 3 is found for the shelf.
    double c = unit->GetHoleRowDiameter() / 2;
    if (FittingList* list = UnitFittings(unit))
        if (FittingRecord* r = list->Find(kCodeFAUF, shelf->fId, FittingList::kAnySide, 3))
            c = ShelfSupportOffset(*r);
    // The heights at which this shelf can stand are this base plus whole spacings.
    const double base = origin + shelf->GetLowerBoardDimension() + c;
    const double f = std::fmod(y - base, spacing);
    // Goes to the nearer grid height. With base 100 and spacing 32, 170 leaves 6 and drops to 164,
    // while 190 leaves 26 and rises to 196. Just below the base the remainder is negative and the
    // height rises to the base.
    return f < spacing / 2 ? y - f : y - (f - spacing);
}

// Cuts the node's outline into its children's, in sibling order from the left or the bottom. Each
// cut takes a part off the remainder and the last child gets all that is left, so rounding and
// snapping end up there. Both lists must hold one entry per child in the same order; a missing
// entry counts as 0.
void FrontNode::CutChildOutlines(const std::vector<double>& regions, const std::vector<double>& frontRegions,
                                 CabinetUnit* unit)
{
    Extended2DPoly remaining = Outline();
    const int k = remaining.GetKind();
    const bool horizontal = fOrientation == 'H';
    // The start of the first region, read in the coordinates that the outline kind is cut in.
    double position;
    if (horizontal)
        position = k == 0 ? remaining.GetYMin() : remaining.GetMinY();
    else if (k == 0) {
        const EdgeLine3D left = remaining.ComputeBodyEdge2();
        position = left.GetSegmentCount() > 0 ? left.GetMinX() : remaining.GetMinX();
    } else
        position = k == 1 ? remaining.GetMinX() : remaining.GetZMin();
    // Running sums of the outline regions and the front regions up to the current child; their
    // difference is how far the front's edges stand off the cuts.
    double r = 0, f = 0;
    size_t i = 0;
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling, ++i) {
        const double region = i < regions.size() ? regions[i] : 0.0;
        const double frontRegion = i < frontRegions.size() ? frontRegions[i] : 0.0;
        if (GetFrontDimensionFlag()) {
            // Order: left, right, top, bottom, between. They are fetched anew for each child,
            // since the lines below change them.
            double gaps[5];
            GetFrontGaps(gaps);
            AddFillingOverlaps(*this, unit, gaps[0], gaps[1], gaps[2]);
            if (unit && fBottomId == -4 && unit->HasPlinthOverSides())
                gaps[3] += unit->GetBottomBoardThickness() - unit->GetPlinthGapTop();
            double& lower = horizontal ? gaps[3] : gaps[0];
            double& upper = horizontal ? gaps[2] : gaps[1];
            // The outer gaps stay at the first and last child; between two children each takes
            // half of the middle gap.
            if (c != fFirstChild)
                lower = gaps[4] / 2;
            if (c->fNextSibling)
                upper = gaps[4] / 2;
            // The lower gap needs the sums before this child, the upper gap those after it. With a
            // region of 400 and a front region of 410, this child's upper gap shrinks by 10 and
            // the next one's lower gap grows by 10, so both fronts meet around 410. Where the two
            // regions are equal nothing shifts.
            lower += f - r;
            f += frontRegion;
            r += region;
            upper += r - f;
            for (FrontElement* e : {&c->GetDoor(), &c->GetDrawer(), &c->GetBlindFront()})
                e->SetGapsAll(gaps[0], gaps[1], gaps[2], gaps[3], gaps[4]);
        }
        remaining.Normalize(true);
        Extended2DPoly part = remaining;
        if (!c->fNextSibling) {
            part = remaining;
        } else if (horizontal && k != 0) {
            position += region;
            // The cut is snapped but the running position is not, so the shift of one shelf does
            // not add up over the next ones.
            const double cut = SnapToHoleGrid(unit, c, position);
            int cutEdge = 0, leftIndex = -1, rightIndex = -1;
            remaining.CutAtY(part, cut, 1, false, cutEdge, &leftIndex, &rightIndex);
            // The cut may meet slanted edges, so the next segment's sides are looked up from the
            // edges that were hit. The indices belong to the remainder as it was before the cut
            // and must be used before it is replaced.
            if (k == 1) {
                c->fNextSibling->SetFirstSideDimension(GetBoardDimensionBySideCode(remaining.GetSideCode(leftIndex), false));
                c->fNextSibling->SetSecondSideDimension(GetBoardDimensionBySideCode(remaining.GetSideCode(rightIndex), false));
            }
            Extended2DPoly above;
            remaining.CutAtY(above, cut, 0, false, cutEdge, nullptr, nullptr);
            remaining = above;
        } else if (horizontal) {
            const double lo = SnapToHoleGrid(unit, c, position);
            const double hi = SnapToHoleGrid(unit, c, position + region);
            part.SetYRange(lo, hi);
            remaining.SetYRange(hi, remaining.GetYMax());
            position += region;
        } else if (k == 2) {
            part.SetZRange(position, position + region);
            remaining.SetZRange(position + region, remaining.GetZMax());
            position += region;
        } else {
            position += region;
            int cutEdge = 0, upperIndex = -1, lowerIndex = -1;
            remaining.CutAtX(part, position, 0, false, cutEdge, &upperIndex, &lowerIndex, true);
            part.RemoveShortEdges();
            if (k == 1) {
                c->fNextSibling->SetUpperBoardDimension(GetBoardDimensionBySideCode(remaining.GetSideCode(upperIndex), false));
                c->fNextSibling->SetLowerBoardDimension(GetBoardDimensionBySideCode(remaining.GetSideCode(lowerIndex), false));
            }
            Extended2DPoly right;
            remaining.CutAtX(right, position, 1, false, cutEdge, nullptr, nullptr, true);
            right.RemoveShortEdges();
            remaining = right;
        }
        part.Normalize(false);
        // Cutting an elevation at y leaves its height as the part's depth; the opening keeps the node's depth.
        if (k == 1)
            part.SetDepth(Outline().GetDepth());
        c->SetOutline(part);
    }
}


// Lays out this node and its whole subtree. The result tells how this node's own step went.
bool FrontNode::Layout(FrontAufteilungModel* model, int hookA, int hookB, bool showMessages)
{
    CabinetUnit* unit = model ? model->GetCabinetUnit() : nullptr;
    FittingList* list = UnitFittings(unit);
    std::vector<FrontNode*> pending;
    // Each step queues the node's children that have children of their own.
    const bool result = LayoutStep(model, unit, list, hookA, hookB, showMessages, pending);
    // Descendants: parents before children, each with messages; their results are not looked at.
    while (!pending.empty()) {
        // The last node queued comes first; the order among siblings does not matter, as each step
        // needs its own node's outline alone. A step deletes segments below its own node before it
        // queues any of them, so it leaves no deleted node in the stack.
        FrontNode* n = pending.back();
        pending.pop_back();
        n->LayoutStep(model, unit, list, hookA, hookB, true, pending);
    }
    return result;
}

// Sizes one node's children. The room is measured first, then dividers and neighbours are linked,
// size texts become regions, and the outline is cut. It returns false when percentages do not add
// up or a region comes out negative; the children's outlines are then left uncut.
bool FrontNode::LayoutStep(FrontAufteilungModel* model, CabinetUnit* unit, FittingList* list, int hookA, int hookB,
                           bool showMessages, std::vector<FrontNode*>& pending)
{
    HandOutId(*this, model);
    CountHingesOfHeight(list, unit);
    if (hookA != 0 && hookB != 0 && model)
        model->NotifyNodeLaidOut(this, hookA, hookB);
    // A node that takes its one segment's front takes its door's hinges to count as well.
    if (CollapseSingleChildren(list))
        CountHingesOfHeight(list, unit);
    if (!fFirstChild)
        return true;

    const bool vertical = fOrientation == 'V';
    const bool frontFlag = GetFrontDimensionFlag();
    double extras[4] = {0, 0, 0, 0};  // left, right, top, bottom
    if (frontFlag) {
        double left = 0, right = 0, top = 0;
        AddFillingOverlaps(*this, unit, left, right, top);
        if (vertical) {
            extras[0] = left;
            extras[1] = right;
        } else
            extras[2] = top;
    }
    if (frontFlag && !vertical && unit && fBottomId == -4 && unit->HasPlinth() && unit->HasPlinthOverSides())
        extras[3] = unit->GetBottomBoardThickness() - unit->GetPlinthGapTop();
    const bool sharing = UsesFrontDimensions();

    // Space.
    const double extent = (vertical ? GetOutlineBodyWidth() : GetOutlineBodyHeight()) -
                          GetFaceFrameAllowance(vertical ? 'V' : 'H', unit, nullptr);
    // Two rooms are kept side by side: s for the segments and s2 for their fronts, which also
    // loses the gaps between them.
    double s2 = extent;
    double s = extent - (vertical ? extras[0] + extras[1] : extras[2] + extras[3]);
    // With basis 'l' the sizes are clear widths between the boards. All boards come off the room
    // here and in the first pass, and the region pass adds them back to each child.
    const bool clear = fDimensionBasis == 'l';
    double outerFirst = 0, outerLast = 0;
    if (clear) {
        if (vertical) {
            outerFirst = GetLeftDividerThickness();
            outerLast = GetRightDividerThickness();
            if (fLeftId == -1)
                outerFirst *= InclinedFactor(model, unit, Outline(), 3);
            if (fRightId == -2)
                outerLast *= InclinedFactor(model, unit, Outline(), 4);
        } else {
            outerFirst = GetLowerBoardDimension();
            outerLast = GetUpperBoardDimension();
        }
        s -= outerFirst + outerLast;
        s2 -= outerFirst + outerLast;
    }
    if (frontFlag) {
        if (vertical) {
            if (extras[0] != 0)
                s += fFrontGaps[0];
            if (extras[1] != 0)
                s -= fFrontGaps[1];
        } else {
            if (extras[2] != 0)
                s -= fFrontGaps[2];
            if (extras[3] != 0)
                s += fFrontGaps[3];
        }
    }

    // Children without an id get one first: their ids name the dividers linked below.
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling)
        HandOutId(*c, model);

    // First pass: inherited values, dividers and neighbour ids.
    FrontNode* previous = nullptr;
    for (FrontNode* c = fFirstChild; c; previous = c, c = c->fNextSibling) {
        c->fParent = this;
        // Inheriting comes first, as it gives the child this node's outer boards; the divider code
        // below then replaces the values at the inner edges.
        c->InheritBoundaries(*this, unit);
        c->InheritSideValues(*this);
        c->InheritNeighbours(*this);
        double d = 0;
        // The first child has no divider before it, and a kind letter of a blank means no board.
        // Otherwise each neighbour takes half: 9.5 each for a board of 19.
        if (previous && c->fKindLetter > ' ') {
            d = DividerValue(*c);
            if (vertical) {
                c->SetFirstSideDimension(d / 2);
                c->SetSideValue('l', c->fDividerSideValue);
                previous->SetSecondSideDimension(d / 2);
                previous->SetSideValue('r', c->fDividerSideValue);
            } else {
                c->SetLowerBoardDimension(d / 2);
                c->SetSideValue('u', c->fDividerSideValue);
                previous->SetUpperBoardDimension(d / 2);
                previous->SetSideValue('o', c->fDividerSideValue);
            }
        }
        if (previous) {
            if (vertical) {
                // A divider goes by the id of the segment after it, so both neighbours store that
                // id, the later segment its own. The paired lookup in the divider thickness
                // methods relies on this.
                previous->fRightId = c->fId;
                c->fLeftId = c->fId;
            } else {
                previous->fTopId = c->fId;
                c->fBottomId = c->fId;
            }
        }
        // A paired divider takes two boards from the room; an active face frame member replaces
        // the board's width with its own.
        double w = c->IsPaired() ? 2 * d : d;
        if (FaceFrameActive(unit, *c))
            w = c->GetFaceFrameValue(1);
        if (clear)
            s -= w;
        if (frontFlag) {
            if (clear)
                s2 -= w;
            // Each child takes off one middle gap, and the last one swaps its own for the outer
            // gap. Three children with outer gaps of 2 and a middle gap of 4 lose 6, 4 and 2,
            // which is 2 + 2 + 2 * 4 = 12.
            s2 -= fFrontGaps[4];
            if (!previous)
                s2 -= vertical ? fFrontGaps[0] : fFrontGaps[3];
            else if (!c->fNextSibling)
                s2 -= (vertical ? fFrontGaps[1] : fFrontGaps[2]) - fFrontGaps[4];
        }
    }

    // Sizing pass.
    double scale = 1;
    double fixed = 0, percent = 0, shares = 0;
    for (bool restart = true; restart;) {
        restart = false;
        fixed = percent = shares = 0;
        for (FrontNode* c = fFirstChild; c; c = c->fNextSibling) {
            // If all sizes were fixed lengths nothing could take up the rest, so the last child is
            // made to.
            if (!c->fNextSibling && fSizeUnit == 'm' && shares == 0)
                c->SetSizeText("0");
            const double v = SizeNumber(c->fSizeText);
            double added = 0;
            // A size of 0 is one equal share of the rest in any unit, and unit 'g' treats every
            // child that way. In unit 'p' the number is the weight of the share.
            if (v == 0 || fSizeUnit == 'g') {
                shares += 1;
            } else if (fSizeUnit == 'm') {
                added = scale * SizeLength(c->fSizeText);
                fixed += added;
                if (scale < 1)
                    c->SetSizeText(FormatLengthText(added).c_str());
            } else if (fSizeUnit == 'p') {
                shares += v;
            } else if (fSizeUnit == '%') {
                percent += v;
            }
            if (fSizeUnit != 'm')
                continue;
            // Next to a divider with the L flag the sizes may fill the room exactly; elsewhere
            // something must be left over. With a room of 1000, a sum of 1000 passes in the first
            // case and overflows in the second.
            const bool lBounded = c->GetLFlag() || (c->fNextSibling && c->fNextSibling->GetLFlag());
            const bool overflow = lBounded ? fixed > s + kLayoutTolerance : fixed + kLayoutTolerance >= s;
            if (!overflow)
                continue;
            // Sizes over three times the room are taken at a tenth, once, and the sums start
            // again. In a room of 900 a size of 3000 exceeds 2700 and becomes 300, which is
            // written back to the size text.
            if (3 * s < fixed && scale == 1) {
                scale = 0.1;
                restart = true;
                break;
            }
            // The space runs out here: this child takes the rest and the ones after it go.
            c->SetSizeText("0");
            // The child's length leaves the fixed sum and becomes a share. One that added nothing
            // was already counted as a share above.
            fixed -= added;
            if (added != 0)
                shares += 1;
            FrontNode* cut = c->fNextSibling;
            // Dropped for a face frame's members, kept for the dialogs to refuse.
            if (cut && fDroppedOnFrame.empty() && GetFaceFrameAllowance(vertical ? 'V' : 'H', unit, nullptr) > 0) {
                // The first drop is the one recorded, as the name is then no longer empty; a
                // nameless segment is recorded by its id. The length taken includes the child that
                // overflowed, although it was just reset.
                const std::string name = cut->fName.c_str();
                fDroppedOnFrame = name.empty() ? std::to_string(cut->fId) : name;
                fDroppedRoom = s;
                fDroppedTaken = fixed + added;
            }
            c->fNextSibling = nullptr;
            while (cut) {
                // The next sibling is read before the deletion, and each segment's subtree and
                // fittings go before the segment itself.
                FrontNode* following = cut->fNextSibling;
                cut->fNextSibling = nullptr;
                cut->DeleteChildren(list);
                cut->RemoveNodeFittings(list);
                if (list)
                    list->RemoveMatching(kCodeFAUF, cut->fId, FittingList::kAnySide);
                delete cut;
                --fChildCount;
                cut = following;
            }
            CountChildren();
            if (CollapseSingleChildren(list)) {
                CountHingesOfHeight(list, unit);
                return true;
            }
            break;
        }
    }
    double shareSize = shares != 0 ? s / shares : 0;
    double frontShareSize = shares != 0 ? s2 / shares : 0;
    // Fixed lengths come off before sharing: a room of 1000 with 600 fixed and two shares gives
    // 200 each.
    if (fSizeUnit == 'm' && shares != 0) {
        shareSize = (s - fixed) / shares;
        frontShareSize = (s2 - fixed) / shares;
    } else if (fSizeUnit == '%') {
        // Percentages over 100 are refused, and so are those under 100 when no child is left to
        // take the rest. With 40 percent and one share in a room of 1000, that share gets 600.
        if (percent != 100 && (percent > 100 || shares == 0))
            return false;
        shareSize = shares != 0 ? (100 - percent) * s / (100 * shares) : 0;
        frontShareSize = shares != 0 ? (100 - percent) * s2 / (100 * shares) : 0;
    }

    // Region pass.
    std::vector<double> regions, frontRegions;
    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling) {
        const bool first = c == fFirstChild;
        const bool last = !c->fNextSibling;
        const double v = SizeNumber(c->fSizeText);
        double b, cf;
        if (v == 0 || fSizeUnit == 'g') {
            b = shareSize;
            cf = frontShareSize;
        } else {
            if (fSizeUnit == 'm')
                b = SizeLength(c->fSizeText);
            else if (fSizeUnit == 'p')
                b = v * (sharing ? frontShareSize : shareSize);
            else if (fSizeUnit == '%')
                b = v * (sharing ? s2 : s) / 100;
            else
                b = shareSize;
            cf = b;
        }
        // Reached when boards, gaps or fixed sizes leave less than nothing for a share.
        if (b < 0) {
            if (showMessages)
                ShowCriticalMessage(kMsgZeroSizeSegments);
            return false;
        }
        if (clear) {
            double before;
            if (first)
                before = outerFirst;
            else if (FaceFrameActive(unit, *c))
                before = c->GetFaceFrameValue(1) + 2 * c->GetFaceFrameValue(2);
            else
                before = DividerValue(*c) * (c->IsPaired() ? 2 : 1);
            double after;
            if (FrontNode* nx = c->fNextSibling) {
                if (FaceFrameActive(unit, *nx))
                    after = nx->GetFaceFrameValue(1) - 2 * nx->GetFaceFrameValue(2);
                else if (nx->fKindLetter == ' ')
                    after = 0;
                else
                    after = DividerValue(*nx) * (nx->IsPaired() ? 2 : 1);
            } else {
                after = vertical ? GetRightDividerThickness() : GetUpperBoardDimension();
            }
            // An outer board counts whole and an inner one by half, as the cuts run through the
            // middle of the dividers. A clear width of 400 between an outer board and a divider,
            // both 19, gives 400 + 19 + 9.5 = 428.5.
            const double add = (first ? before : before / 2) + (last ? after : after / 2);
            b += add;
            cf += add;
        }
        // Gives back the gaps that s2 lost, so the front regions fill the edge again: with outer
        // gaps of 2 and a middle gap of 4, three children get 4 each, the same 12.
        if (first)
            cf += (vertical ? fFrontGaps[0] : fFrontGaps[3]) + fFrontGaps[4] / 2;
        else if (last)
            cf += (vertical ? fFrontGaps[1] : fFrontGaps[2]) + fFrontGaps[4] / 2;
        else
            cf += fFrontGaps[4];
        // The allowance taken off the extent returns to the children at the carcass; inner edges
        // have positive neighbour ids by now and add nothing.
        b += GetFaceFrameAllowance(vertical ? 'V' : 'H', unit, c);
        regions.push_back(sharing ? cf : b);
        frontRegions.push_back(cf);
    }

    CutChildOutlines(regions, frontRegions, unit);

    for (FrontNode* c = fFirstChild; c; c = c->fNextSibling) {
        HandOutId(*c, model);
        // This comes after the cutting, when the child has its new outline.
        c->CountHingesOfHeight(list, unit);
        if (hookA != 0 && hookB != 0 && model)
            model->NotifyNodeLaidOut(c, hookA, hookB);
        if (c->fKindLetter == 'M') {
            // A positive id above or below means another segment adjoins there instead of the
            // carcass, so the values for that end are cleared: 1 and 3 at the top, 2 and 4 at the
            // bottom.
            if (c->fTopId > 0) {
                c->SetAbschlussKind1(0);
                c->SetAbschlussKind3(0);
            }
            if (c->fBottomId > 0) {
                c->SetAbschlussKind2(0);
                c->SetAbschlussKind4(0);
            }
        }
        if (c->fFirstChild)
            pending.push_back(c);
    }
    return true;
}
