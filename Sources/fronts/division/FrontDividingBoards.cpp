// The boards that divide a unit's front: middle sides, shelves, construction bottoms, stretchers, stop
// strips and face-frame members, each a board part of the unit in the model's part group, with its host
// object, edges and body kept in the node for the front and fittings builders of the same layout.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>

#include "bodies/BoxBody.h"
#include "core/text/SideCodes.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// Part kinds and class entries of the boards.
constexpr int16_t kKindPartition = 5;
constexpr int32_t kEntryMiddleSide = 8;
constexpr int16_t kKindStretcher = 54;
constexpr int32_t kEntryStretcher = 6;
constexpr int16_t kKindFixedShelf = 11;
constexpr int32_t kEntryConstructionBottom = 5;
constexpr int16_t kKindAdjustableShelf = 2;
constexpr int32_t kEntryShelf = 7;
constexpr int16_t kKindStopVertical = 30;
constexpr int32_t kEntryStopVertical = 45;
constexpr int16_t kKindStopHorizontal = 55;
constexpr int32_t kEntryStopHorizontal = 46;
constexpr int16_t kKindFaceFrameVertical = 58;
constexpr int32_t kEntryFaceFrameVertical = 53;
constexpr int16_t kKindFaceFrameHorizontal = 57;
constexpr int32_t kEntryFaceFrameHorizontal = 54;

// Build options of a shelf: plain, front stretcher, back stretcher.
constexpr int32_t kOptionShelf = 6;
constexpr int32_t kOptionFrontStretcher = 4;
constexpr int32_t kOptionBackStretcher = 5;

// Termination kinds of a middle side's ends.
constexpr int32_t kEndToBoard = 0;
constexpr int32_t kEndThrough = 1;
constexpr int32_t kEndToFloor = 4;

constexpr char kJointInner = 'I';
constexpr char kJointPlain = 'P';
constexpr char kJointMitre = 'M';

// Edge slots of a node: the first board's edges in pairs 0 and 1, the second board's in pairs 2 and 3.
void StoreEdges(FrontNode& node, int slot, const BoxBody& body, std::initializer_list<int> edges)
{
    int n = 0;
    for (int e : edges) {
        node.GetEdgeLine(slot * 2 + n / 2, n % 2) = body.GetEdgeLine(e);
        ++n;
    }
}

// The board of the builder's last build: its body and its first host object into the node's slot.
void KeepBuiltBoard(FrontNode& node, int slot, const BoardPartBuilder& builder, const CADObjectGroup& group,
                    bool keepBody)
{
    node.SetObjectHandle(0, slot, group.IsValid() ? group.GetFirstMemberHandle() : nullptr);
    if (!keepBody)
        return;
    BoxBody b0, b1, b2;
    builder.GetPieceBodies(b0, b1, b2);
    node.GetBody(slot) = b0;
}

// The unit's class, material and appearance of the part kind; a user-named construction group of the
// node overrides them with its name, its material and its own appearance.
void SetUpBoard(BoardPartBuilder& builder, CabinetUnit* unit, const FrontNode& node, int16_t kind, int32_t entry,
                bool groupOverride)
{
    builder.SetUpPartKind(kind, entry);
    builder.SetPartReference(node.GetId(), node.GetName().c_str());
    if (!groupOverride || !unit)
        return;
    const ConstructionGroupRef group = node.GetDividerPartKind();
    if (group.GetId() != ConstructionGroupRef::kUserNamed)
        return;
    builder.SetConstructionGroup(group);
    builder.SetClassName(group.GetName().c_str());
    builder.SetMaterial(unit->GetMaterialForEntry(group));
    BoxBody appearance;
    appearance.SetAppearance(unit->GetPartColorTable()->GetGroupAppearance(group));
    builder.SetBody(appearance, unit->UsesPartColors());
}

// Back kinds let into a groove of the boards they meet.
bool IsGroovedBackKind(int16_t kind) { return kind == 2 || kind == 3 || kind == 7; }

// The side code of the side-view outline's edge through the body point (depth, height) that is not a
// bottom edge; 0 when no such edge passes through it.
int32_t RearOutlineCode(const Extended2DPoly& o, const WorldPt3& p)
{
    const WorldPt q(p.z, p.y);
    for (int i = 0; i < o.GetVertexCount(); ++i) {
        if (o.GetSideCode(i) == kSideBottom)
            continue;
        const WorldPt a = o.GetStartPoint(i), e = o.GetEndPoint(i);
        const double dx = e.x - a.x, dy = e.y - a.y, l2 = dx * dx + dy * dy;
        if (l2 <= 0)
            continue;
        const double u = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0);
        const double ex = a.x + u * dx - q.x, ey = a.y + u * dy - q.y;
        if (ex * ex + ey * ey <= 1e-4)
            return o.GetSideCode(i);
    }
    return 0;
}

void AddToContainer(CADObjectGroup* container, const CADObjectGroup& built)
{
    if (container && built.IsValid())
        container->AddHandle(built.GetHandle());
}

// The J side of a termination kind: 0 set in, 1 running through, 2 and 3 mitred; 4 leaves it.
void SetEndKind(BoundaryKinds& j, bool top, int32_t termination)
{
    char kind = 0;
    switch (termination) {
    case kEndToBoard: kind = kJointInner; break;
    case kEndThrough: kind = kJointPlain; break;
    case 2:
    case 3: kind = kJointMitre; break;
    default: return;
    }
    if (top)
        j.SetTopKind(kind);
    else
        j.SetBottomKind(kind);
}

}  // namespace

struct FrontAufteilungModel::ShelfOutline {
    Extended2DPoly outline;
    BoundaryThicknesses thicknesses;
    BoundaryKinds sides;
    double fittingOffset = 0;
    double thickness = 0;
    int32_t firstNode = 0;
    int32_t lastNode = 0;
};

void FrontAufteilungModel::ComputeShelfOutline(FrontNode* child, ShelfOutline& out)
{
    FrontNode& c = *child;
    const char letter = c.GetKindLetter();
    FrontNode* a = &c;
    FrontNode* b = &c;
    if (letter == 'D' || letter == 'E' || (letter == 'F' && c.GetLFlag())) {
        const FrontNode* root = c.GetRoot();
        const FrontNode* left = c.GetSideNeighbour1() > 0 ? FindFrontNodeById(root, c.GetSideNeighbour1()) : nullptr;
        const FrontNode* right = c.GetSideNeighbour2() > 0 ? FindFrontNodeById(root, c.GetSideNeighbour2()) : nullptr;
        if (left && (left->IsMiddleSideWithLFlag() || left->HasNoDivider()))
            a = c.GetRunStartForDivider();
        if (right && (right->IsMiddleSideWithLFlag() || right->HasNoDivider()))
            b = c.GetRunEndForDivider();
        a = a ? a : &c;
        b = b ? b : &c;
    }
    out.thickness = c.GetThickness();
    out.thicknesses.Clear();
    out.thicknesses.SetLeft(a->GetLeftDividerThickness());
    out.thicknesses.SetRight(b->GetRightDividerThickness());
    if (c.GetLFlag())
        out.thicknesses.SetFront(out.thickness);
    else
        out.thicknesses.SetBottom(out.thickness);
    out.sides = BoundaryKinds(kJointPlain);
    out.sides.SetLeftKind(kJointInner);
    out.sides.SetRightKind(kJointInner);
    out.fittingOffset = c.GetFittingOffset(&c, nullptr);
    out.outline = c.GetOutline();
    out.firstNode = a->GetSideNeighbour1();
    FrontNode* current = &c;
    if (a != b) {
        // The board runs on below the row at the child's own height: each node's outline is cut to the
        // child's height band, a shorter one drawn up to its top, and merged from the row's first node
        // on. Each node joins once, so a row that leads back ends the walk.
        Extended2DPoly own = c.GetOutline();
        const EdgeLine3D ownRight = own.ComputeBodyEdge3();
        const double y0 = ownRight.GetMinY(), y1 = ownRight.GetMaxY();
        auto toBand = [&](Extended2DPoly o, bool raise) {
            if (o.GetKind() == 0)
                return o;
            if (o.ComputeBodyEdge1().GetMinY() < y0 - 1e-9) {
                Extended2DPoly above;
                int cut = 0;
                o.CutAtY(above, y0, 0, false, cut, nullptr, nullptr);
                o = above;
            }
            const double top = o.ComputeBodyEdge3().GetMaxY();
            if (top > y1 + 1e-9) {
                Extended2DPoly below;
                int cut = 0;
                o.CutAtY(below, y1, 1, false, cut, nullptr, nullptr);
                o = below;
            } else if (raise && top < y1 - 1e-9) {
                o.OffsetSideEdges(kSideTop, top - y1);
            }
            return o;
        };
        // A node inside a column that starts at a real middle side lies beyond it.
        auto beyondMiddleSide = [&](FrontNode* n) {
            for (FrontNode* m = n; m && m != current && m->GetId() != 0; m = m->GetParent()) {
                if (m->IsMiddleSide() && !m->GetLFlag())
                    return true;
                if (!m->GetParent() || m->GetParent()->GetSideNeighbour1() != n->GetSideNeighbour1())
                    break;
            }
            return false;
        };
        current = a;
        out.outline = toBand(a->GetOutline(), false);
        out.fittingOffset = a->GetFittingOffset(a, nullptr);
        FrontNode* root = c.GetRoot();
        std::unordered_set<const FrontNode*> merged{a};
        for (;;) {
            // The node beside the board's own level: 1 right of the front view's outline and 1 above the
            // board's line (at the top corner it would be the node above the band, or none). Other views
            // look beside the middle of the child's outline.
            const WorldPt probe = out.outline.GetKind() == 1
                                      ? WorldPt(out.outline.ComputeBodyEdge3().GetStartPoint().x + 1, y0 + 1)
                                      : WorldPt(out.outline.GetPointsMaxX() + 1, (c.GetOutlineMinY() + c.GetOutlineMaxY()) / 2);
            FrontNode* n = root->FindNodeAt(probe);
            if (!n || n->GetId() == 0 || n == current || merged.count(n) != 0 || beyondMiddleSide(n))
                break;
            Extended2DPoly next = toBand(n->GetOutline(), true);
            if (!out.outline.Merge(next))
                break;
            merged.insert(n);
            current = n;
            out.fittingOffset = std::max(out.fittingOffset, n->GetFittingOffset(n, nullptr));
            if (n == b)
                break;
        }
    }
    out.lastNode = current->GetSideNeighbour2();
}

void FrontAufteilungModel::BuildVerticalStop(FrontNode* child)
{
    if (!child || !fUnit)
        return;
    FrontNode& c = *child;
    Extended2DPoly o = c.GetOutline();
    o.Normalize(false);
    const int k = o.GetKind();
    BoxBody b;
    o.FillBodyEdges(b);
    b.UpdateBounds();
    // The strip stands centred on the node's first side: face 3 comes back across the node's width.
    const double m = b.GetMaxX() - b.GetMinX();
    const double w = c.GetLValue();
    b.InsetFace2(k, w / 2);
    b.OffsetFace3(k, m - w / 2);
    b.OffsetFace4(k, c.GetDividerSideValue());
    b.OffsetFace0(k, c.GetUpperBoardDimension());
    b.OffsetFace1(k, c.GetLowerBoardDimension());
    BoundaryThicknesses t;
    t.Clear();
    t.SetFront(c.GetThickness());
    BoardPartBuilder builder(fUnit);
    SetUpBoard(builder, fUnit, c, kKindStopVertical, kEntryStopVertical, true);
    builder.SetBuildOptions(0, 1, 1, 0);
    builder.SetReferenceEdges(3, 0);
    CADObjectGroup group(true);
    builder.BuildBodyType4(group, k, b, BoundaryKinds(kJointPlain), t, kOptionShelf);
    AddToContainer(fPartGroup, group);
    KeepBuiltBoard(c, 0, builder, group, false);
    StoreEdges(c, 0, b, {1, 0});
}

void FrontAufteilungModel::BuildHorizontalStop(FrontNode* child)
{
    if (!child || !fUnit)
        return;
    FrontNode& c = *child;
    ShelfOutline s;
    ComputeShelfOutline(child, s);
    const int k = s.outline.GetKind();
    BoxBody b;
    s.outline.FillBodyEdges(b);
    const double w = c.GetLValue();
    BoxBody strip;
    b.MakeInsetLayer(strip, k, 1, w / 2);
    strip.InsetFace1(k, w / 2);
    strip.OffsetFace4(k, s.fittingOffset);
    BoardPartBuilder builder(fUnit);
    SetUpBoard(builder, fUnit, c, kKindStopHorizontal, kEntryStopHorizontal, true);
    builder.SetAuxValues(s.firstNode, s.lastNode, 0);
    builder.SetBuildOptions(1, 0, 0, 0);
    builder.SetReferenceEdges(3, 0);
    CADObjectGroup group(true);
    builder.BuildBodyType4(group, k, strip, s.sides, s.thicknesses, kOptionShelf);
    AddToContainer(fPartGroup, group);
    KeepBuiltBoard(c, 0, builder, group, false);
    StoreEdges(c, 0, strip, {0, 2});
}

void FrontAufteilungModel::BuildVerticalFaceFrameMember(FrontNode* child)
{
    if (!child || !fUnit)
        return;
    FrontNode& c = *child;
    CabinetUnit& unit = *fUnit;
    const Extended2DPoly o = c.GetOutline();
    const int k = o.GetKind();
    const double fw = c.GetFaceFrameValue(1), fs = c.GetFaceFrameValue(2);
    const double depth = unit.GetFaceFrameThicknessV();
    BoxBody b;
    Extended2DPoly copy = o;
    copy.FillBodyEdges(b);
    b.OffsetFace0(k, c.GetFaceFrameTopDimension(unit));
    b.OffsetFace1(k, c.GetFaceFrameBottomDimension(unit));
    // The node's first side is the divider's centre line: face 2 goes out to the piece's near edge and
    // the piece is the layer of its width inside it, so it stands centred on the divider, shifted by fs.
    b.InsetFace2(k, fw / 2 - fs);
    // Built as the horizontal member and the carcass's stiles are, its width the layer off a side face of
    // the frame's slab: built off its front face, the frame's thickness came out as its width and its
    // width as its thickness (a piece 40 thick on no board of the frame's material). The slab stands before
    // the carcass's front, flush with the stiles, not inside it between the partitions.
    const BoxBody slab = b.FrontSlab(k, depth);
    BoundaryThicknesses t;
    t.Clear();
    t.SetLeft(fw);
    BoardPartBuilder builder(fUnit);
    SetUpBoard(builder, fUnit, c, kKindFaceFrameVertical, kEntryFaceFrameVertical, false);
    builder.SetBuildOptions(0, 3, 1, 0);
    builder.SetAngleOffsets(kHalfPi, 0, kHalfPi);
    CADObjectGroup group(true);
    builder.BuildBodyType2(group, k, slab, BoundaryKinds(kJointPlain), t, 2);
    AddToContainer(fPartGroup, group);
}

void FrontAufteilungModel::BuildHorizontalFaceFrameMember(FrontNode* child)
{
    if (!child || !fUnit)
        return;
    FrontNode& c = *child;
    CabinetUnit& unit = *fUnit;
    Extended2DPoly o = c.GetOutline();
    o.Normalize(false);
    const int k = o.GetKind();
    const double fw = c.GetFaceFrameValue(1), fs = c.GetFaceFrameValue(2);
    const double depth = unit.GetFaceFrameThicknessH();
    BoxBody b;
    o.FillBodyEdges(b);
    // Before the shelf's front, flush with the stiles, not through the shelf.
    BoxBody r = b.FrontSlab(k, depth);
    r.InsetFace1(k, fw / 2 - fs);
    r.OffsetFace2(k, c.GetFaceFrameLeftDimension(unit));
    r.OffsetFace3(k, c.GetFaceFrameRightDimension(unit));
    BoundaryThicknesses t;
    t.Clear();
    t.SetBottom(fw);
    BoundaryKinds j(kJointPlain);
    j.SetLeftKind(kJointInner);
    j.SetRightKind(kJointInner);
    BoardPartBuilder builder(fUnit);
    SetUpBoard(builder, fUnit, c, kKindFaceFrameHorizontal, kEntryFaceFrameHorizontal, false);
    builder.SetBuildOptions(1, 0, 0, 0);
    builder.SetAngleOffsets(0, kHalfPi, 0);
    CADObjectGroup group(true);
    builder.BuildBodyType1(group, k, r, j, t, 1);
    AddToContainer(fPartGroup, group);
}

double FrontAufteilungModel::BuildShelf(FrontNode* child, bool secondPass)
{
    if (!child || !fUnit)
        return 0;
    FrontNode& c = *child;
    CabinetUnit& unit = *fUnit;
    const bool constructionBottom = c.IsConstructionBottom();
    int16_t kind = kKindAdjustableShelf;
    int32_t entry = kEntryShelf;
    if (c.GetTRFlag()) {
        kind = kKindStretcher;
        entry = kEntryStretcher;
    } else if (constructionBottom) {
        kind = kKindFixedShelf;
        entry = kEntryConstructionBottom;
    }
    // Only an adjustable shelf sits on the hole row; fixed boards block it.
    c.SetOnGrid(kind == kKindAdjustableShelf);
    BoardPartBuilder builder(fUnit);
    SetUpBoard(builder, fUnit, c, kind, entry, true);

    ShelfOutline s;
    ComputeShelfOutline(child, s);
    Extended2DPoly o = s.outline;
    // A side view without a back edge, whose top slopes down to the bottom: the last top edge is the
    // board's back, where it meets the top board.
    if (o.GetKind() == 2 && o.CountSides(kSideBack) == 0 && o.CountSides(kSideTop) >= 2) {
        o.OrderEdges();
        int first = 0;
        o.FindSide(kSideTop, first);
        const int i = (first + o.CountSides(kSideTop) - 1) % o.GetVertexCount();
        if (o.GetSideCode(i) == kSideTop) {
            o.SetSideCode(i, kSideBack);
            s.sides.SetBackKind(kJointInner);
            s.thicknesses.SetBack(unit.GetTopBoardThickness());
        }
        o.AlignSideEdges();
    }
    o.Normalize(false);
    const int k = o.GetKind();
    BoxBody b;
    o.FillBodyEdges(b);
    builder.SetAuxValues(s.firstNode, s.lastNode, 0);
    if (b.GetEdgeLine(2).IsDegenerate()) {
        s.thicknesses.SetTop(c.GetFirstSideDimension());
        s.sides.SetTopKind(kJointInner);
    }
    if (b.GetEdgeLine(3).IsDegenerate()) {
        s.thicknesses.SetTop(c.GetSecondSideDimension());
        s.sides.SetTopKind(kJointInner);
    }
    double v = c.GetKindValue();
    if (c.GetElementFlag())
        v += unit.GetBackDepthAllowance();
    const double l = constructionBottom ? 0.0 : c.GetDividerEndValue() / 2;
    // The set-back counts from the front of the zone the shelf spans, not from the carcass front.
    double z = c.GetBoardSetback();
    if (s.fittingOffset > z && s.fittingOffset > 0)
        z = s.fittingOffset + z;
    const double t = s.thickness;

    // A board reaching into the back takes the back's groove where the back is let into it.
    if (unit.HasBack() && c.GetMode() == 2) {
        v = c.GetKindValue();
        const int16_t backKind = unit.GetBackKind();
        if (IsGroovedBackKind(backKind)) {
            char letter = 0;
            int count = 6;
            double depth = 0;
            if (unit.IsBackInBottomBoard() && c.FindBackPanelNodeWithBottomDivider()) {
                letter = 'T';
                count = 0;
                depth = unit.GetBackRebateBottom();
            }
            if (unit.IsBackInTopBoard() && c.FindBackPanelNodeWithTopDivider()) {
                letter = letter == 'T' ? 'b' : 'B';
                count = 1;
                depth = unit.GetBackRebateTop();
            }
            const double r = backKind == 3 || backKind == 7 ? unit.GetBackSetback() : 0.0;
            if (s.sides.GetBackKind() != kJointMitre)
                builder.SetGroove(unit.GetBackWidth(), depth, r - v, count, 5, letter);
        }
    }

    const double kindValue = c.GetKindValue();
    if (k == 2) {
        if (b.GetEdgeLine(7).IsDegenerate()) {
            s.sides.SetBackKind(kJointInner);
            s.thicknesses.SetTop(unit.GetTopBoardThickness());
        }
        // The rear end meets something else than the back (a sloping top): no back allowance.
        const int32_t rear = RearOutlineCode(o, b.GetEdgeLine(11).GetEndPoint());
        if (rear != 0 && rear != kSideBack)
            v = 0;
        if (std::fabs(kindValue) > 0.01) {
            BoxBody slab;
            b.MakeOffsetLayer(slab, k, 4, c.GetUsableDepth(unit) + z - kindValue);
            b = slab;
        }
    }

    // Where the board meets a carcass side whose front is set back, it keeps behind that front.
    b.UpdateBounds();
    const double p = b.GetMinY() + t / 2;
    double leftDepth = 0, rightDepth = 0;
    const bool left = c.GetSideNeighbour1() == kCarcassLeft && unit.FindSecondRangeValue(p, leftDepth);
    const bool right = c.GetSideNeighbour2() == kCarcassRight && unit.FindInRangeTable(p, rightDepth);
    if (left || right)
        z = std::max(z, std::max(left ? leftDepth : 0.0, right ? rightDepth : 0.0));
    if (k == 2) {
        const WorldPt3 along = b.GetEdgeLine(2).GetSegmentVector(0);
        if (along.y != 0)
            z *= along.z;
    }

    b.OffsetFace4(k, z);
    if (c.GetNFlag()) {
        BoxBody slab;
        b.MakeOffsetLayer(slab, k, 4, c.GetNValue());
        b = slab;
    } else if (!(k == 2 && std::fabs(kindValue) >= 0.01)) {
        b.OffsetFace5(k, v);
    }
    if (c.GetGFlag() && k == 2 && b.GetEdgeLine(2).GetSegmentVector(0).y != 0) {
        // Under an oblique front the board is cut along it: its lower face half the thickness down, its
        // upper face that face moved up by the thickness, the ends straight between them.
        b.InsetFace1(k, t / 2);
        BoxBody slab = b;
        for (const auto& [upper, lower] : {std::pair{0, 1}, {4, 5}, {8, 9}, {10, 11}}) {
            EdgeLine3D e = b.GetEdgeLine(lower);
            e.TranslateBy(WorldPt3(0, t, 0));
            e.NegateNormalsY();
            slab.SetEdgeLine(upper, e);
        }
        slab.RebuildCrossEdges();
        b = slab;
    } else {
        b.InsetFace1(k, t / 2);
    }

    int32_t option = kOptionShelf;
    if (c.GetTRFlag()) {
        const double frontWidth = c.GetTRValue(1), backWidth = c.GetTRValue(2);
        BoxBody slab;
        if (secondPass) {
            b.MakeOffsetLayer(slab, k, 5, backWidth);
            b = slab;
            option = kOptionBackStretcher;
        } else {
            if (backWidth > 0)
                BuildShelf(child, true);
            if (frontWidth == 0)
                return t;
            b.MakeOffsetLayer(slab, k, 4, frontWidth);
            b = slab;
            option = kOptionFrontStretcher;
        }
    }
    const BoxBody full = b;
    b.OffsetFace2(k, l);
    b.OffsetFace3(k, l);
    builder.SetBuildOptions(3, 11, 1, 0);
    CADObjectGroup group(true);
    builder.BuildBodyType1(group, k, b, s.sides, s.thicknesses, option);
    AddToContainer(fPartGroup, group);
    const int slot = secondPass ? 1 : 0;
    KeepBuiltBoard(c, slot, builder, group, false);
    // The fittings of the board's ends need the edges of the board at its full length, as the build
    // lays it out: a scratch build that leaves no part behind, nor a gap in the part numbers.
    const int32_t numbered = CabinetUnit::NextRunningNumber() - 1;
    CabinetUnit::StepBackRunningNumber();
    CADObjectGroup scratch(true);
    builder.BuildBodyType1(scratch, k, full, s.sides, s.thicknesses, option);
    int n = 0;
    for (int e : {11, 10}) {
        EdgeLine3D edge;
        builder.GetPieceEdges(e, edge, nullptr, nullptr, BoardPartBuilder::kNoEdge);
        c.GetEdgeLine(slot * 2 + n / 2, n % 2) = edge;
        ++n;
    }
    if (scratch.IsValid())
        scratch.Delete();
    CabinetUnit::SetRunningNumber(numbered);
    return t;
}

double FrontAufteilungModel::BuildMiddleSide(FrontNode* child)
{
    if (!child || !fUnit)
        return 0;
    FrontNode& c = *child;
    CabinetUnit& unit = *fUnit;
    BoardPartBuilder builder(fUnit);
    SetUpBoard(builder, fUnit, c, kKindPartition, kEntryMiddleSide, true);
    // A group of a board kind gives the side that kind's material and faces.
    const ConstructionGroupRef group = c.GetDividerPartKind();
    if (group.GetId() >= 0) {
        const int16_t groupKind = int16_t(group.GetId());
        builder.SetMaterial(unit.GetPartMaterial(groupKind));
        BoxBody appearance;
        appearance.SetAppearance(unit.GetPartColorTable()->GetBodyAppearance(groupKind, false));
        builder.SetBody(appearance, unit.UsesPartColors());
    }

    Extended2DPoly o = c.GetOutline();
    o.Normalize(false);
    const int k = o.GetKind();
    const double t = c.GetThickness();
    const bool paired = c.IsPaired();
    const int32_t a1 = c.GetAbschlussKind1(), a2 = c.GetAbschlussKind2();
    const int32_t a3 = c.GetAbschlussKind3(), a4 = c.GetAbschlussKind4();

    BoundaryThicknesses tt;
    tt.Set(c.GetUpperBoardDimension(), c.GetLowerBoardDimension(), t, t, 0, 0);
    BoxBody b;
    o.FillBodyEdges(b);
    // In a set-back zone the side stands behind the zone's board, as the shelves there do.
    double z = c.KeepBehindBoardSetback(c.GetFrontZoneDepth());
    const bool edge4Degenerate = k == 0 && b.GetEdgeLine(4).IsDegenerate();
    if (edge4Degenerate)
        b.Translate(WorldPt3(paired ? -t : -t / 2, 0, 0));
    else
        b.InsetFace2(k, paired ? t : t / 2);

    BoundaryKinds j(kJointPlain);
    BoundaryKinds own(kJointMitre);
    if (c.GetGFlag() && k == 1) {
        own.SetTopKind(o.CornerCosine(3, 1) > 0 ? kJointInner : kJointPlain);
    } else if (c.GetGFlag()) {
        // Plan and side views: the board itself (both halves of a double side), then cut to the length
        // of the first run of its lower edge on the side its front faces.
        BoxBody board, cut;
        b.MakeOffsetLayer(board, k, 2, paired ? 2 * t : t);
        const EdgeLine3D along = board.GetEdgeLine(board.GetEdgeLine(0).GetSegmentVector(0).x > 0 ? 9 : 11);
        board.MakeOffsetLayer(cut, k, 5, along.GetSegment(0).GetLength());
        b = cut;
    }

    // A side standing on a carcass board whose front is set back keeps behind that front.
    BoxBody probe = b;
    if (paired)
        b.MakeOffsetLayer(probe, k, 2, t);
    probe.UpdateBounds();
    const double x = probe.GetMinX() + t / 2;
    double depth = 0;
    if ((c.GetSideNeighbour3() == kCarcassTop && a1 == kEndToBoard && unit.GetTopDepthAt(x, depth)) ||
        (c.GetSideNeighbour4() == kCarcassBottom && a2 == kEndToBoard && unit.GetBottomSpanValueAt(x, depth)))
        z = std::max(z, std::max(depth, 0.0));
    if (k == 2) {
        const WorldPt3 along = b.GetEdgeLine(2).GetSegmentVector(0);
        if (along.y != 0)
            z *= along.z;
    }
    b.OffsetFace4(k, z);

    // Rear end: the back's allowance, or into the back.
    const FrontNode* previous = c.IsFirstChild() ? nullptr : c.GetPreviousSibling();
    const FrontNode* flagged = previous ? const_cast<FrontNode*>(previous)->FindBackPanelNodeInColumn() : nullptr;
    const int16_t backKind = unit.HasBack() ? unit.GetBackKind() : -1;
    double v = c.GetKindValue();
    struct Groove {
        double width = 0, depth = 0, setback = 0;
        int count = 0;
        char letter = 0;
    };
    std::optional<Groove> groove;
    if (c.GetNFlag() && c.GetMode() != 2) {
        BoxBody slab;
        b.MakeOffsetLayer(slab, k, 4, c.GetNValue());
        b = slab;
        if (k == 0)
            own.SetBackKind(kJointInner);
    } else {
        if (!edge4Degenerate)
            v += unit.GetBackDepthAllowance();
        if (c.GetMode() == 2) {
            if (backKind == 6 && paired) {
                // The double side holds the back between its halves.
                tt.SetBack(unit.GetBackThickness());
                v -= unit.GetBackThickness();
                if (flagged && flagged->GetElementFlag())
                    j.SetBackKind(kJointMitre);
            } else {
                v = c.GetKindValue();
            }
            // The side holds the back's groove on the face where the back is let into it: the right face
            // towards a flagged neighbour ('r'), the left face towards a flagged node of its own left
            // neighbour ('l'), both ('b').
            const bool intoLeft = unit.HasBackInLeftSide(), intoRight = unit.HasBackInRightSide();
            const bool towardsNeighbour = flagged && flagged->GetElementFlag() && intoRight;
            char letter = 0;
            int count = 2;
            double depth = towardsNeighbour ? unit.GetBackRebateRight() : 0.0;
            if (intoLeft && c.FindBackPanelNodeWithSameLeftDivider() && !paired) {
                letter = 'l';
                count = 3;
                depth = unit.GetBackRebateLeft();
            }
            if (towardsNeighbour)
                letter = intoLeft && c.GetElementFlag() ? 'b' : 'r';
            if (intoLeft && IsGroovedBackKind(backKind) && j.GetBackKind() != kJointMitre) {
                const double setback = backKind == 2 ? 0.0 : unit.GetBackSetback() - v;
                groove = Groove{unit.GetBackWidth(), depth, setback, count, letter};
            }
        }
        b.OffsetFace5(k, v);
    }
    // Under turned traverses the side meets the carcass top through the traverse pseudo nodes, kept
    // until the side is built.
    if (a1 != kEndThrough)
        c.PrepareTopJoint(unit, v, z, tt);
    builder.SetBoundaryKinds(own);

    double e = unit.HasPlinth() ? unit.GetPlinthHeight() : 0.0;
    if (unit.HasBottomBoard())
        e += unit.GetBottomBoardThickness();
    SetEndKind(j, true, a1);
    SetEndKind(j, false, a2);
    if (a2 == kEndToFloor) {
        b.InsetFace1(k, e);
        j.SetBottomKind(kJointInner);
    }
    if (b.GetEdgeLine(0).IsDegenerate()) {
        tt.SetRight(c.GetUpperBoardDimension());
        j.SetRightKind(kJointInner);
    }
    if (b.GetEdgeLine(1).IsDegenerate()) {
        tt.SetRight(c.GetLowerBoardDimension());
        j.SetRightKind(kJointInner);
    }
    if (edge4Degenerate) {
        const EdgeLine3D e10 = b.GetEdgeLine(10);
        const int last = std::max(0, e10.GetSegmentCount() - 1);
        tt.SetRight(c.GetSecondSideDimension() - t / 2 * e10.GetSegmentDirection(last).z);
        j.SetBackKind(kJointInner);
    }

    // A front of type 'g' beside a double side runs over its front edge, mitred.
    const auto applyDoorNeighbour = [&](const FrontNode* from, BoundaryKinds& kinds) {
        const FrontNode* door = from ? const_cast<FrontNode*>(from)->FindDoorNodeInColumn() : nullptr;
        if (!door)
            return;
        const FrontElement* element = nullptr;
        if (door->HasDoor() && door->Door().GetTypeCode() == 'g')
            element = &door->Door();
        else if (door->HasDrawer() && door->Drawer().GetTypeCode() == 'g')
            element = &door->Drawer();
        if (!element)
            return;
        tt.SetFront(element->GetFrontThickness());
        kinds.SetFrontKind(kJointMitre);
    };
    if (paired)
        applyDoorNeighbour(previous ? previous : &c, j);

    builder.SetBuildOptions(0, 8, 1, 0);
    builder.SetAngleOffsets(kHalfPi, 0, kHalfPi);
    builder.SetReferenceEdges(10, 2);
    builder.ClearGroove();
    builder.ClearShape();
    // Notches at the plinth or in the tree cut the side's depth between its front and back values.
    FrontNode* root = c.GetRoot();
    Extended2DPoly rootOutline = root ? root->GetOutline() : Extended2DPoly();
    const bool notched =
        root && rootOutline.IsRectangular() &&
        ((unit.HasPlinth() && a2 == kEndToFloor && (unit.GetPlinthNotchFront() != 0 || unit.GetPlinthNotchBack() != 0)) ||
         root->HasNotchValues());
    const auto setDepthRange = [&]() {
        if (notched)
            builder.SetShape4(z, v);
    };
    setDepthRange();
    // The back's groove goes with the first board only.
    if (groove)
        builder.SetGroove(groove->width, groove->depth, groove->setback, groove->count, 5, groove->letter);

    // The first board: the slab of thickness t from face 2.
    BoxBody first;
    b.MakeOffsetLayer(first, k, 2, t);
    CADObjectGroup built(true);
    if (a1 == 2 || a2 == 2 || j.GetBackKind() == kJointMitre || j.GetFrontKind() == kJointMitre) {
        BoundaryKinds swapped = own;
        if (own.GetTopKind() != kJointMitre)
            swapped.SetTopKind(own.GetTopKind() == kJointPlain ? kJointInner : kJointPlain);
        builder.SetBoundaryKinds(swapped);
        builder.BuildBodyType3(built, k, first, j, tt, 2);
    } else {
        builder.BuildBodyType2(built, k, first, j, tt, 2);
    }
    AddToContainer(fPartGroup, built);
    KeepBuiltBoard(c, 0, builder, built, true);
    StoreEdges(c, 0, first, {11, 10, 0, 4});
    builder.ClearGroove();
    builder.ClearShape();
    setDepthRange();

    if (paired) {
        // The other half of the double side, beside the first.
        BoundaryKinds j2(kJointPlain);
        SetEndKind(j2, true, a3);
        SetEndKind(j2, false, a4);
        BoxBody second = b;
        second.OffsetFace2(k, t);
        if (a4 == kEndToFloor) {
            if (a2 != kEndToFloor)
                second.InsetFace1(k, e);
            j2.SetBottomKind(kJointInner);
        } else if (a2 == kEndToFloor) {
            second.OffsetFace1(k, e);
        }
        const FrontNode* ownFlagged = c.FindBackPanelNodeInColumn();
        if (ownFlagged && c.GetElementFlag() && backKind == 6)
            j2.SetBackKind(kJointMitre);
        tt.SetFront(0);
        applyDoorNeighbour(&c, j2);
        // The second board holds the groove of a back let into the left board side.
        if (unit.HasBackInLeftSide() && c.FindBackPanelNodeWithSameLeftDivider() && c.GetMode() == 2 &&
            unit.HasBackInRightSide() && IsGroovedBackKind(backKind) && j2.GetBackKind() != kJointMitre)
            builder.SetGroove(unit.GetBackWidth(), unit.GetBackRebateLeft(),
                              backKind == 2 ? 0.0 : unit.GetBackSetback(), 3, 5, 0);
        BoxBody slab;
        second.MakeOffsetLayer(slab, k, 2, t);
        builder.SetBoundaryKinds(own);
        CADObjectGroup group2(true);
        builder.BuildBodyType2(group2, k, slab, j2, tt, 3);
        AddToContainer(fPartGroup, group2);
        KeepBuiltBoard(c, 1, builder, group2, true);
        StoreEdges(c, 1, slab, {11, 10, 0, 4});
    }
    c.FinishTopJoint();
    return t;
}
