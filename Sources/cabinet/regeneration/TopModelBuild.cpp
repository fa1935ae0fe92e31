// The finished top laid on the carcass and the finished bottom under it, as board parts.
#include <memory>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "model/unit/TopModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kHalfPi = 3.14159265358979323846 / 2;
constexpr int16_t kTopCoverKind = 6, kBottomCoverKind = 29;
constexpr int32_t kTopCoverEntry = 20, kBottomCoverEntry = 47;
constexpr int32_t kPositionCode = 6;

// How far the back stands out behind the carcass: a back laid on (kind 1) by its thickness.
double BackProjection(CabinetUnit& unit)
{
    return unit.HasBack() && unit.GetBackKind() == 1 ? unit.GetBackThickness() : 0.0;
}

// The board's side kind and boundary thickness at one end as the scribes beside it ask.
void ApplyEnd(const CoverEnd& end, BoundaryKinds& kinds, int16_t side, BoundaryThicknesses& t)
{
    if (end.sideKind != 0)
        kinds.SetKind(side, end.sideKind);
    if (end.hasBoundary)
        side == 2 ? t.SetLeft(end.boundaryThickness) : t.SetRight(end.boundaryThickness);
}

// The carcass body of the outline, to be cut down to a cover.
BoxBody CarcassBody(const Extended2DPoly& source)
{
    Extended2DPoly outline = source;
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    return body;
}

// Both ends of a cover: extended as the scribes ask, with their side kinds and boundary thicknesses.
void ApplyEnds(BoxBody& body, int mode, const CoverEnd& left, const CoverEnd& right, BoundaryKinds& kinds,
               BoundaryThicknesses& t)
{
    ApplyEnd(left, kinds, 2, t);
    ApplyEnd(right, kinds, 3, t);
    body.InsetFace2(mode, left.extension);
    body.InsetFace3(mode, right.extension);
}

std::unique_ptr<BoardPartBuilder> CoverBuilder(CabinetUnit* unit, int16_t kind, int32_t entry)
{
    auto builder = std::make_unique<BoardPartBuilder>(unit);
    builder->SetUpPartKind(kind, entry);
    builder->SetAngleOffsets(0, kHalfPi, 0);
    return builder;
}

}  // namespace

void TopModel::BuildCovers(Extended2DPoly* outline, const CADObject& target)
{
    fBuildOutline = outline;
    fBuildTarget = &target;
    if (!fUnit || !outline)
        return;
    if (fUnit->HasCover())
        BuildTopCover();
    if (fRecord.HasBottomCover())
        BuildBottomCover();
    fBuildTarget = nullptr;
}

void TopModel::BuildTopCover()
{
    CabinetUnit& unit = *fUnit;
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    t.SetTop(fRecord.GetTopCoverThickness());
    auto builder = CoverBuilder(fUnit, kTopCoverKind, kTopCoverEntry);

    const int mode = fBuildOutline->GetKind();
    BoxBody body = CarcassBody(*fBuildOutline);
    body.InsetFace0(mode, fRecord.GetTopCoverThickness());
    body.InsetFace4(mode, fRecord.GetTopOverhangFront());
    body.InsetFace5(mode, fRecord.GetTopOverhangBack() + BackProjection(unit));
    ApplyEnds(body, mode, GetTopEnd(true), GetTopEnd(false), kinds, t);
    body.Translate(WorldPt3(0, fRecord.GetTopCoverOffset(), 0));

    builder->SetBuildOptions(1, 8, 1, 0);
    CADObjectGroup group(true);
    builder->BuildBodyType0(group, mode, body, kinds, t, kPositionCode);
    if (group.IsValid())
        CADObject(*fBuildTarget).AddMember(group.GetHandle());
}

void TopModel::BuildBottomCover()
{
    CabinetUnit& unit = *fUnit;
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    t.SetBottom(fRecord.GetBottomCoverThickness());
    auto builder = CoverBuilder(fUnit, kBottomCoverKind, kBottomCoverEntry);

    const int mode = fBuildOutline->GetKind();
    BoxBody body = CarcassBody(*fBuildOutline);
    const bool onPlinth = unit.HasPlinth() && fRecord.IsBottomCoverOnPlinth();
    body.InsetFace1(mode, fRecord.GetBottomCoverThickness() + (onPlinth ? unit.GetPlinthHeight() : 0.0));
    body.InsetFace4(mode, fRecord.GetBottomOverhangFront());
    body.InsetFace5(mode, fRecord.GetBottomOverhangBack() + BackProjection(unit));
    ApplyEnds(body, mode, GetBottomEnd(true), GetBottomEnd(false), kinds, t);
    body.Translate(WorldPt3(0, -fRecord.GetBottomCoverOffset(), 0));

    builder->SetBuildOptions(3, 11, 1, 0);
    CADObjectGroup group(true);
    builder->BuildBodyType1(group, mode, body, kinds, t, kPositionCode);
    if (group.IsValid())
        CADObject(*fBuildTarget).AddMember(group.GetHandle());
}
