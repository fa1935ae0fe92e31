// The face frame laid over the carcass front: left and right stile, top and bottom rail, each a board
// part cut from a slab of the carcass body.
#include <memory>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "model/unit/InteriorModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kHalfPi = 3.14159265358979323846 / 2;
constexpr int16_t kStileKind = 56, kRailKind = 43;
constexpr int32_t kStileEntry = 51, kRailEntry = 52;

WorldPt3 FirstSegmentVector(const EdgeLine3D& e)
{
    const Segment3D s = e.GetSegment(0);
    return WorldPt3(s.GetEnd().x - s.GetStart().x, s.GetEnd().y - s.GetStart().y, s.GetEnd().z - s.GetStart().z);
}

WorldPt3 LastSegmentVector(const EdgeLine3D& e)
{
    const int n = e.GetSegmentCount();
    const Segment3D s = e.GetSegment(n > 0 ? n - 1 : 0);
    return WorldPt3(s.GetEnd().x - s.GetStart().x, s.GetEnd().y - s.GetStart().y, s.GetEnd().z - s.GetStart().z);
}

void AddTo(CADObject& g, const CADObjectGroup& part)
{
    if (part.IsValid())
        g.AddMember(part.GetHandle());
}

}  // namespace

// Builds one frame out of up to four boards. One builder serves them in the order left stile,
// right stile, top rail, bottom rail, and later boards rely on settings made for earlier ones, so
// moving a block changes the boards after it.
void InteriorModel::BuildFaceFrame(Extended2DPoly* outline, const CADObject& target)
{
    if (!fUnit || !outline)
        return;
    CabinetUnit& unit = *fUnit;
    const InteriorRecord& r = fRecord;
    const char cTL = r.GetFaceFrameCornerTopLeft(), cTR = r.GetFaceFrameCornerTopRight();
    const char cBL = r.GetFaceFrameCornerBottomLeft(), cBR = r.GetFaceFrameCornerBottomRight();
    const double tV = r.GetFaceFrameThicknessV(), tH = r.GetFaceFrameThicknessH();
    // An edge that is switched off counts with width and distance 0, so its board is skipped below
    // and the neighbouring boards are not shortened for it.
    const double wT = r.HasFaceFrameTop() ? r.GetFaceFrameWidthTop() : 0.0;
    const double wB = r.HasFaceFrameBottom() ? r.GetFaceFrameWidthBottom() : 0.0;
    const double wL = r.HasFaceFrameLeft() ? r.GetFaceFrameWidthLeft() : 0.0;
    const double wR = r.HasFaceFrameRight() ? r.GetFaceFrameWidthRight() : 0.0;
    const double dT = r.HasFaceFrameTop() ? r.GetFaceFrameDistanceTop() : 0.0;
    const double dB = r.HasFaceFrameBottom() ? r.GetFaceFrameDistanceBottom() : 0.0;
    const double dL = r.HasFaceFrameLeft() ? r.GetFaceFrameDistanceLeft() : 0.0;
    const double dR = r.HasFaceFrameRight() ? r.GetFaceFrameDistanceRight() : 0.0;
    const double z = r.GetFaceFrameAllowance();
    const int k = outline->GetKind();
    const bool mitredCarcass = unit.GetCarcassJointKind() == 'M';

    // The kinds in a describe the board at hand and are reset for each one; those in b go to the
    // builder and are changed step by step from board to board.
    BoundaryKinds a(BoundaryKinds::kAbsent);
    BoundaryKinds b(BoundaryKinds::kPresent);
    BoundaryThicknesses t;
    t.Set(wT, wB, wL, wR, 0, 0);

    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    Extended2DPoly normalised = *outline;
    normalised.Normalize(false);
    BoxBody c;
    normalised.FillBodyEdges(c);
    // Each stile trims its own slab. The body c stays untrimmed, because the edge lines for the
    // scaled thicknesses and the rails' slabs are taken from it later.
    BoxBody sl = c.FrontSlab(k, tV), sr = c.FrontSlab(k, tV);

    CADObjectGroup frame(false);
    CADObject g(frame.GetHandle());

    builder->SetUpPartKind(kStileKind, kStileEntry);
    builder->SetPartReference(0, "");

    // Left stile.
    double f = 0;
    builder->SetOrientation(cTL);
    if (cTL == 'G')
        a.SetKind(0, 'M');
    else if (cTL == 'H')
        f += z / 2;
    // At a corner marked 'H' the stile gives way to the rail; at 'V' the rail gives way to the
    // stile further down. With 'H', wT 40 and dT 5 the offset is 35, with another letter -5.
    sl.OffsetFace0(k, (cTL == 'H' ? wT : 0.0) - dT);
    if (cBL == 'G')
        a.SetKind(1, 'M');
    else if (cBL == 'H')
        f += z / 2;
    sl.OffsetFace1(k, (cBL == 'H' ? wB : 0.0) - dB);
    // Each 'H' end adds half the allowance: with z 4, one such end gives 2 and two give 4.
    builder->SetLengthAddition(f);
    sl.InsetFace2(k, dL);

    // The stiles use q and the rails t, so the scaling for kind 0 leaves the rails' thicknesses as
    // they were.
    BoundaryThicknesses q = t;
    if (k == 0) {
        b.SetKind(1, 'I');
        if (!mitredCarcass)
            b.SetKind(0, 'I');
        q.SetLeft(wL * FirstSegmentVector(c.GetEdgeLine8()).z);
        q.SetRight(wR * FirstSegmentVector(c.GetEdgeLine10()).z);
    }
    builder->SetBoundaryKinds(b);
    builder->SetBuildOptions(0, 1, 1, 0);
    builder->SetAngleOffsets(kHalfPi, 0, kHalfPi);
    if (wL != 0) {
        CADObjectGroup part(true);
        AddTo(g, builder->BuildBodyType2(part, k, sl, a, q, 2));
    }

    // Right stile.
    f = 0;
    // The left stile's corner kinds must not carry over. The boundary kinds, q and the angle
    // offsets do stay as the left stile had them.
    a = BoundaryKinds(BoundaryKinds::kAbsent);
    builder->SetOrientation(cTR);
    if (cTR == 'G')
        a.SetKind(0, 'M');
    else if (cTR == 'H')
        f += z / 2;
    sr.OffsetFace0(k, (cTR == 'H' ? wT : 0.0) - dT);
    if (cBR == 'G')
        a.SetKind(1, 'M');
    else if (cBR == 'H')
        f += z / 2;
    sr.OffsetFace1(k, (cBR == 'H' ? wB : 0.0) - dB);
    builder->SetLengthAddition(f);
    sr.InsetFace3(k, dR);
    builder->SetBuildOptions(2, 1, 0, 0);
    if (wR != 0) {
        CADObjectGroup part(true);
        AddTo(g, builder->BuildBodyType3(part, k, sr, a, q, 3));
    }

    if (k == 2) {
        b.SetKind(1, 'I');
        if (!mitredCarcass)
            b.SetKind(0, 'I');
        t.SetTop(wT * FirstSegmentVector(c.GetEdgeLine8()).z * LastSegmentVector(c.GetEdgeLine2()).y);
        t.SetBottom(wB * FirstSegmentVector(c.GetEdgeLine9()).z * FirstSegmentVector(c.GetEdgeLine2()).y);
    } else {
        // For kind 0 this replaces the 'I' set for the stiles; entry 0 keeps its 'I' unless the
        // carcass is mitred.
        b.SetKind(1, 'M');
    }
    builder->SetBoundaryKinds(b);

    builder->SetUpPartKind(kRailKind, kRailEntry);
    builder->SetPartReference(0, "");
    BoxBody rt = c.FrontSlab(k, tH), rb = c.FrontSlab(k, tH);

    // Top rail; the orientation letter stays that of the right stile.
    f = 0;
    a = BoundaryKinds(BoundaryKinds::kAbsent);
    if (cTL == 'V')
        f += z / 2;
    else if (cTL == 'G')
        a.SetKind(2, 'M');
    rt.OffsetFace2(k, (cTL == 'V' ? wL : 0.0) - dL);
    if (cTR == 'V')
        f += z / 2;
    else if (cTR == 'G')
        a.SetKind(3, 'M');
    rt.OffsetFace3(k, (cTR == 'V' ? wR : 0.0) - dR);
    builder->SetLengthAddition(f);
    rt.InsetFace0(k, dT);
    builder->SetBuildOptions(1, 0, 0, 0);
    builder->SetAngleOffsets(0, kHalfPi, 0);
    if (wT != 0) {
        CADObjectGroup part(true);
        AddTo(g, builder->BuildBodyType0(part, k, rt, a, t, 0));
    }

    // Bottom rail.
    f = 0;
    // Build options, angle offsets and the thicknesses in t stay as the top rail left them.
    a = BoundaryKinds(BoundaryKinds::kAbsent);
    if (cBL == 'V')
        f += z / 2;
    else if (cBL == 'G')
        a.SetKind(2, 'M');
    rb.OffsetFace2(k, (cBL == 'V' ? wL : 0.0) - dL);
    if (cBR == 'V')
        f += z / 2;
    else if (cBR == 'G')
        a.SetKind(3, 'M');
    rb.OffsetFace3(k, (cBR == 'V' ? wR : 0.0) - dR);
    builder->SetLengthAddition(f);
    rb.InsetFace1(k, dB);
    // For kind 2 the top rail had 'I' in entry 1; the bottom rail takes 'M' there and 'I' in entry
    // 0, whatever the carcass joint.
    if (k == 2) {
        b.SetKind(1, 'M');
        b.SetKind(0, 'I');
        builder->SetBoundaryKinds(b);
    }
    if (wB != 0) {
        CADObjectGroup part(true);
        AddTo(g, builder->BuildBodyType1(part, k, rb, a, t, 1));
    }

    // The target is const, so the frame is added through a temporary copy of the object.
    if (g.IsValid())
        CADObject(target).AddMember(g.GetHandle());
}
