// A front of kind 1 built from frame parts: two stiles, two rails, a panel and muntins, each a board
// part of the unit with its own part kind, class, material and appearance, cut from the front body.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/DediroVedodir.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "model/unit/PartColorTable.h"

namespace {

// A quarter turn in radians, used in the angle offsets of the panel and the muntins.
constexpr double kHalfPi = 1.5707963267948966;

// Class entries and part kinds of the parts: drawer front, door, blind front (as the frame object names a blind
// front's members; its muntins have no kind of their own and stay the door's).
struct PartOfFrame {
    // The initialisers below give three entries, then three kinds, each as drawer, door, blind. A
    // stile of a drawer front therefore gets entry 56 with kind 45, and one of a door gets entry
    // 25 with kind 33.
    int32_t drawerEntry, doorEntry, blindEntry;
    int16_t drawerKind, doorKind, blindKind;
};
constexpr PartOfFrame kStile{56, 25, 30, 45, 33, 64};
constexpr PartOfFrame kRail{55, 24, 29, 44, 15, 63};
constexpr PartOfFrame kPanel{57, 22, 31, 46, 13, 65};
constexpr PartOfFrame kMuntin{58, 23, 23, 47, 14, 14};

// Indices for the element's construction groups: A serves the muntins, B the panel, C the rails
// and D the stiles.
constexpr int kGroupA = 1, kGroupB = 2, kGroupC = 3, kGroupD = 4;

bool HasLength(const EdgeLine3D& edge)
{
    // An edge without segments is rejected before its end points are read.
    if (edge.GetSegmentCount() == 0)
        return false;
    const WorldPt3 d = edge.GetEndPoint() - edge.GetStartPoint();
    // Only the straight distance between the two ends counts, so an edge that returns to its own
    // start has no length here.
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > 1e-9;
}

}  // namespace

// Takes the boundary thicknesses and kinds from FillNodeBoundaries, then keeps a thickness only on
// sides of kind 'M' and zeroes the other three kinds of case alike. The caller moves the faces of
// its body by what is left, so a zero means that side stays where it is.
BoundaryThicknesses FrontAufteilungModel::MitredFramePartsCutBack(FrontNode* node, int skip)
{
    BoundaryThicknesses n;
    n.Clear();
    BoundaryKinds q('P');
    FillNodeBoundaries(node, n, q, skip);
    if (q.GetLeftKind() != 'M')
        n.SetLeft(0);
    if (q.GetRightKind() != 'M')
        n.SetRight(0);
    if (q.GetTopKind() != 'M')
        n.SetTop(0);
    if (q.GetBottomKind() != 'M')
        n.SetBottom(0);
    return n;
}

// Works on a copy of the front body and cuts each part from it in the order stiles, rails, panel,
// muntins, adding every valid result to frontGroup. One BoardPartBuilder serves all parts and
// keeps its settings between them, so each section must set or clear shape, extra value, edge
// kinds and reference edges before it builds. The panel's depth also feeds the muntins, which is
// why they come last.
void FrontAufteilungModel::BuildFramePartsFront(MCObjectHandle frontGroup, const FrontPartRequest& part, bool half)
{
    FrontNode* node = part.node;
    // The element must exist: it is dereferenced ahead of the guard, which covers only the node,
    // the unit and the body.
    FrontElement& e = *part.element;
    if (!node || !fUnit || !part.body)
        return;
    CabinetUnit& unit = *fUnit;
    // Drawer takes precedence over door, and door over blind front. A node with none of the three
    // gets the door's entries and kinds.
    const bool drawer = node->HasDrawer();
    // A blind front's rails, stiles and panel are listed and programmed as a blind front's, not a door's.
    const bool blind = !drawer && !node->HasDoor() && node->HasBlindFront();
    const int mode = part.outlineKind;
    const char frameType = char(e.GetFrameType());
    const bool mitred = frameType == 'G';
    // A mitred frame has both rails and stiles whatever its two flags say, since each mitre needs
    // its partner.
    const bool railsBuilt = e.GetFrameFlagA() || mitred;
    const bool stilesBuilt = e.GetFrameFlagB() || mitred;
    const double P = e.GetThickness();
    const double V = e.GetFrameValueA(), W = e.GetFrameValueB(), T = e.GetFrameThickness();
    // Zero means the rails have no thickness of their own and take that of the stiles.
    const double railThickness = e.GetFrameValueC() != 0 ? e.GetFrameValueC() : T;
    const double extra = e.GetFrameValueD();
    const double g = e.GetFrameValueF();
    // With the half flag, the extra length is cut into the bodies here, half at each end, and the
    // builder is given 0. Otherwise h is 0 and the builder receives the whole extra, so it is
    // never applied twice.
    const double h = half ? extra / 2 : 0;
    CADObject group(frontGroup);

    BoardPartBuilder z(&unit);
    z.SetHalfFlag(half ? 1 : 0);
    z.SetMirrorBits(part.mirrorBits);
    BoundaryKinds r('P');
    BoundaryThicknesses u;
    // W is the width of the parts along sides 0 and 1 (rails), V of those along sides 2 and 3
    // (stiles).
    u.Set(W, W, V, V, 0, 0);
    BoundaryThicknesses n;
    n.Clear();
    // A copy, so the cuts below leave the caller's body alone; the edge tests further down still
    // read the uncut original.
    BoxBody body = *part.body;

    if (char(std::tolower(static_cast<unsigned char>(e.GetTypeCode()))) == 'g') {
        // Sides left, right, top and bottom belong to faces 2, 3, 0 and 1. The same pairing holds
        // for the stiles, rails and panel.
        n = MitredFramePartsCutBack(node, part.hingeCode);
        if (n.GetLeft() != 0)
            body.OffsetFace2(mode, n.GetLeft());
        if (n.GetRight() != 0)
            body.OffsetFace3(mode, n.GetRight());
        if (n.GetTop() != 0)
            body.OffsetFace0(mode, n.GetTop());
        if (n.GetBottom() != 0)
            body.OffsetFace1(mode, n.GetBottom());
    }

    // The part's class, kind, material and appearance, then the element's group in their place.
    auto setUp = [&](const PartOfFrame& p, int groupIndex, bool groupFirst) {
        const int16_t kind = drawer ? p.drawerKind : blind ? p.blindKind : p.doorKind;
        const int32_t entry = drawer ? p.drawerEntry : blind ? p.blindEntry : p.doorEntry;
        const ConstructionGroupRef ref = e.GetConstructionGroup(groupIndex);
        // A user-named group supplies class name, material and appearance; a group known by id
        // supplies only material and appearance. An unset group changes nothing, so what
        // SetUpPartKind chose stays in force.
        auto applyGroup = [&]() {
            if (ref.IsUserNamed()) {
                z.SetClassName(ref.GetName().c_str());
                z.SetConstructionGroup(ref);
                z.SetMaterial(unit.GetMaterialForEntry(ref));
                if (PartColorTable* table = unit.GetPartColorTable()) {
                    BoxBody look;
                    look.SetAppearance(table->GetGroupAppearance(ref));
                    z.SetBody(look, unit.UsesPartColors());
                }
            } else if (ref.IsSet() && ref.GetId() >= 0) {
                z.SetMaterial(unit.GetPartMaterial(int16_t(ref.GetId())));
                if (PartColorTable* table = unit.GetPartColorTable()) {
                    BoxBody look;
                    look.SetAppearance(table->GetBodyAppearance(int16_t(ref.GetId()), false));
                    z.SetBody(look, unit.UsesPartColors());
                }
            }
        };
        // Kind first, so that the group's values replace the defaults of the kind.
        if (!groupFirst) {
            z.SetUpPartKind(kind, entry);
            applyGroup();
            return;
        }
        // The panel: the group first, then always the panel's class and kind; an unset group takes the
        // material and appearance of the panel's kind.
        if (!ref.IsSet()) {
            z.SetUpPartKind(kind, entry);
            return;
        }
        applyGroup();
        z.SetPartKind(kind);
        if (ref.IsUserNamed())
            z.SetConstructionGroup(ref);
        // The class of the panel's entry replaces the class name a user-named group has just set;
        // the group's material and appearance remain.
        const int32_t classIndex = DediroVedodir::Instance()->GetClassID(entry, true);
        z.SetClassName(classIndex > 0 ? Host().Classes().GetClassName(classIndex).c_str() : "");
    };

    // Stiles.
    BoxBody s1, s2;
    // Both stiles start as the same layer of thickness T over the whole front. Their side and
    // width come later, from BuildBodyType2 or BuildBodyType3 and the widths in u.
    body.MakeOffsetLayer(s1, mode, 4, T);
    body.MakeOffsetLayer(s2, mode, 4, T);
    z.SetOrientation(frameType);
    if (mitred) {
        // For the stiles the mitres lie at sides 0 and 1; the rails need them at sides 2 and 3, so
        // the kinds are switched before the rails are built.
        r.SetSide0('M');
        r.SetSide1('M');
    } else if (frameType == 'H') {
        for (BoxBody* s : {&s1, &s2}) {
            // In an 'H' frame the rails run through and the stiles stand between them. With W 80,
            // extra 20 and half set, h is 10 and each end moves in by 70, leaving 10 to enter the
            // rail.
            s->OffsetFace0(mode, W - h);
            s->OffsetFace1(mode, W - h);
        }
        z.SetExtraValue(half ? 0 : extra);
    }
    if (part.opening != 0 && !part.sliding && !part.noPullOut)
        z.SetOpening(part.axis, part.opening);
    const bool profile = e.GetPanelValue(1) != 0 || e.GetPanelValue(3) != 0 || e.GetPanelValue(2) != 0 ||
                         e.GetPanelValue(0) != 0;
    if (profile) {
        // The order is positional: panel values 1, 3, 2, 0, then the two frame flags, then the
        // cut-backs left, right, top, bottom. The cut-backs are all 0 unless the type code is 'g'.
        // This shape stays set for the rails too.
        const double values[10] = {e.GetPanelValue(1), e.GetPanelValue(3), e.GetPanelValue(2), e.GetPanelValue(0),
                                   double(e.GetFrameFlagA()), double(e.GetFrameFlagB()), n.GetLeft(), n.GetRight(),
                                   n.GetTop(), n.GetBottom()};
        z.SetShape1(values);
    } else {
        z.ClearShape();
    }
    if (stilesBuilt && V > 0 && T > 0) {
        setUp(kStile, kGroupD, false);
        z.SetPartReference(part.nodeId, part.nodeName.c_str());
        z.SetAngleOffsets(0, 0, 0);
        CADObjectGroup g1(true), g2(true);
        z.SetBuildOptions(0, 1, 1, 1);
        z.SetReferenceEdges(7, 6);
        // A front outline may lack a side, for example where it runs to a point; no stile is built
        // along an edge without length.
        if (HasLength(part.body->GetEdgeLine(2)))
            z.BuildBodyType2(g1, mode, s1, r, u, part.hingeCode);
        z.SetBuildOptions(2, 1, 0, 1);
        z.SetReferenceEdges(7, 6);
        if (HasLength(part.body->GetEdgeLine(3)))
            z.BuildBodyType3(g2, mode, s2, r, u, part.hingeCode);
        // The stiles are built in a fixed order but join the group with the one on side 3 first
        // when the hinge side is 'r', in either case of letter.
        const bool swapped = char(std::tolower(static_cast<unsigned char>(e.GetHingeSide()))) == 'r';
        // An array, not a conditional of two initializer lists: their arrays die before the loop runs.
        const std::array<CADObjectGroup*, 2> order = swapped ? std::array{&g2, &g1} : std::array{&g1, &g2};
        for (CADObjectGroup* s : order)
            if (s->IsValid())
                group.AddMember(s->GetHandle());
    }

    // Rails.
    BoxBody s3, s4;
    body.MakeOffsetLayer(s3, mode, 4, railThickness);
    body.MakeOffsetLayer(s4, mode, 4, railThickness);
    if (frameType == 'V') {
        for (BoxBody* s : {&s3, &s4}) {
            // The counterpart of the 'H' case: in a 'V' frame the stiles run through and the rails
            // fit between them, lengthened by h at each end.
            s->OffsetFace2(mode, V - h);
            s->OffsetFace3(mode, V - h);
        }
        z.SetExtraValue(half ? 0 : extra);
    } else {
        // Drops the extra length an 'H' frame set for its stiles, which the rails must not
        // inherit.
        z.SetExtraValue(0);
        if (mitred) {
            r.SetSide0('P');
            r.SetSide1('P');
            r.SetSide2('M');
            r.SetSide3('M');
        }
    }
    if (railsBuilt && W > 0 && railThickness > 0) {
        setUp(kRail, kGroupC, false);
        z.SetPartReference(part.nodeId, part.nodeName.c_str());
        z.SetAngleOffsets(0, 0, 0);
        z.SetBuildOptions(1, 2, 0, 1);
        z.SetReferenceEdges(6, 5);
        if (HasLength(part.body->GetEdgeLine(0))) {
            CADObjectGroup rail(true);
            z.BuildBodyType0(rail, mode, s3, r, u, part.hingeCode);
            if (rail.IsValid())
                group.AddMember(rail.GetHandle());
        }
        z.SetBuildOptions(3, 0, 1, 1);
        z.SetReferenceEdges(6, 5);
        if (HasLength(part.body->GetEdgeLine(1))) {
            CADObjectGroup rail(true);
            z.BuildBodyType1(rail, mode, s4, r, u, part.hingeCode);
            if (rail.IsValid())
                group.AddMember(rail.GetHandle());
        }
    }

    // Clears the rails' mitres, so the panel and muntins are built with plain sides.
    r.SetSide2('P');
    r.SetSide3('P');
    z.SetReferenceEdges(BoardPartBuilder::kNoEdge, BoardPartBuilder::kNoEdge);
    // Without a panel d keeps this value, and the muntins are then placed from the frame
    // thickness.
    double d = T;

    // Panel.
    z.SetExtraValue(0);
    if (e.HasFilling() && P > 0) {
        // A panel profile is used only without muntins; with them the panel stays plain.
        const bool panelProfile = !e.HasBars() && (e.GetPanelValue(4) != 0 || e.GetPanelValue(5) != 0 ||
                                                   e.GetPanelValue(6) != 0 || e.GetPanelValue(7) != 0);
        if (panelProfile) {
            const double values[6] = {e.GetPanelValue(4), e.GetPanelValue(5), e.GetPanelValue(6),
                                      e.GetPanelValue(7), e.GetFrameValueF(), P};
            z.SetShape2(values);
        } else {
            z.ClearShape();
        }
        // The filling stands in its frame: an offset from the front that would put it out of the frame's
        // back stops at the back face.
        d = e.GetFrameValueE();
        // With T 22, P 8 and a wanted offset of 18, d becomes 14; a negative offset becomes 0. A
        // panel thicker than the frame is left unclamped, because the upper limit would fall below
        // the lower one, which std::clamp does not allow.
        if (P <= T)
            d = std::clamp(d, 0.0, T - P);
        BoxBody b1 = body;
        // The panel reaches g into each frame part: with W 80 and g 10 its edge moves in by 70.
        // Where rails or stiles are not built, it extends to the edge of the body.
        b1.OffsetFace0(mode, railsBuilt ? W - g : 0);
        b1.OffsetFace1(mode, railsBuilt ? W - g : 0);
        b1.OffsetFace2(mode, stilesBuilt ? V - g : 0);
        b1.OffsetFace3(mode, stilesBuilt ? V - g : 0);
        b1.OffsetFace4(mode, d);
        BoundaryThicknesses panelThickness;
        panelThickness.Clear();
        panelThickness.SetFront(P);
        setUp(kPanel, kGroupB, true);
        z.SetPartReference(part.nodeId, part.nodeName.c_str());
        z.SetAngleOffsets(drawer ? 0 : kHalfPi, 0, 0);
        z.SetBuildOptions(1, 0, 1, 1);
        z.SetReferenceEdges(3, 0);
        CADObjectGroup panel(true);
        z.BuildBodyType4(panel, mode, b1, r, panelThickness, part.hingeCode);
        if (panel.IsValid())
            group.AddMember(panel.GetHandle());
    }
    // If no panel was built, the profile of the stiles and rails would still be set for the
    // muntins.
    z.ClearShape();

    // Muntins.
    if (!e.HasBars())
        return;
    const double w = e.GetBarWidth(), t = e.GetBarThickness();
    const int nH = e.GetHorizontalBarCount(), nV = e.GetVerticalBarCount();
    BoxBody m0 = body;
    // The muntins span only the clear opening, so the full widths are taken off, without the
    // panel's g.
    m0.OffsetFace0(mode, W);
    m0.OffsetFace1(mode, W);
    m0.OffsetFace2(mode, V);
    m0.OffsetFace3(mode, V);
    // Ties the muntins' depth to the panel's offset d: with t 8 and d 12 the value passed is -4.
    m0.InsetFace4(mode, t - d);
    BoxBody m;
    m0.MakeOffsetLayer(m, mode, 4, t);
    m.UpdateBounds();
    BoundaryThicknesses mu;
    mu.Clear();
    setUp(kMuntin, kGroupA, false);
    z.SetReferenceEdges(0, 3);
    char side = 0;
    // Vertical muntins are measured from an upright side that is one single segment, the left one
    // by preference. If neither side qualifies, none are built.
    if (m.GetEdgeLine(2).GetSegmentCount() == 1) {
        side = 'L';
        mu.SetLeft(w);
    } else if (m.GetEdgeLine(3).GetSegmentCount() == 1) {
        side = 'R';
        mu.SetRight(w);
    }
    if (side && nV > 0) {
        const EdgeLine3D bottom = m.GetEdgeLine(1);
        // nV muntins make nV + 1 equal fields between their centre lines.
        const double s = (bottom.GetEndPoint().x - bottom.GetStartPoint().x) / (nV + 1);
        z.SetPartReference(part.nodeId, part.nodeName.c_str());
        for (int i = 1; i <= nV; ++i) {
            BoxBody bar = m;
            CADObjectGroup built(true);
            z.SetAngleOffsets(kHalfPi, 0, kHalfPi);
            if (side == 'L') {
                // Subtracting half the width centres the bar on its division line. For an opening
                // of 600 with two bars 20 wide, s is 200 and the offsets are 190 and 390. Each bar
                // starts from a fresh copy of m, so the offsets do not add up.
                bar.OffsetFace2(mode, i * s - w / 2);
                z.SetBuildOptions(1, 0, 0, 0);
                z.BuildBodyType2(built, mode, bar, r, mu, part.hingeCode);
            } else {
                bar.OffsetFace3(mode, i * s - w / 2);
                z.SetBuildOptions(1, 2, 0, 0);
                z.BuildBodyType3(built, mode, bar, r, mu, part.hingeCode);
            }
            if (built.IsValid())
                group.AddMember(built.GetHandle());
        }
    }
    z.SetReferenceEdges(3, 0);
    // Horizontal muntins are measured from the bottom, so they need a bottom edge of one single
    // segment.
    if (m.GetEdgeLine(1).GetSegmentCount() == 1 && nH > 0) {
        // Removes the left or right width of the vertical muntins; only the bottom width may
        // remain for these.
        mu.Clear();
        mu.SetBottom(w);
        // Fronts stand in x and z: the muntins share the height.
        const double s = m.GetExtentZ() / (nH + 1);
        for (int i = 1; i <= nH; ++i) {
            BoxBody bar = m;
            // Centred in the same way: a height of 900 with two bars 20 wide gives s 300 and
            // offsets 290 and 590 from the bottom.
            bar.OffsetFace1(mode, i * s - w / 2);
            z.SetBuildOptions(2, 3, 1, 1);
            z.SetAngleOffsets(kHalfPi, 0, 0);
            CADObjectGroup built(true);
            z.BuildBodyType1(built, mode, bar, r, mu, part.hingeCode);
            if (built.IsValid())
                group.AddMember(built.GetHandle());
        }
    }
}
