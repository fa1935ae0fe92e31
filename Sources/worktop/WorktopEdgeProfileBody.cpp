/*
 * Builds the solid for a worktop's profiled sides by sweeping the named profile's section along
 * edges taken from LWWorktopEdges and cutting the ends off along the neighbouring sides. Build
 * picks the run and its trimming sides from GetWorktopSideCode, and the result stays in fResult.
 * LWWorktopEdges::Update has to run before Build, since Compute alone makes no extended edges and
 * Build then yields nothing. BuildAllRound needs only the outline.
 */
#include "worktop/WorktopEdgeProfileBody.h"

#include <cmath>

#include "geometry/VWPolyLine3D.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

constexpr double kSimplify = 1e-7;

}  // namespace

WorktopEdgeProfileBody::WorktopEdgeProfileBody(const VWObjectHandle& object, LWWorktopEdges* edges)
    : fObject(object), fEdges(edges)
{
    // The pointer order fixes which parameter goes where: front 2, back 3, left 4, right 5.
    double* offsets[] = {&fFrontOffset, &fBackOffset, &fLeftOffset, &fRightOffset};
    // One shared flag: once a read fails the rest stay 0.
    bool ok = true;
    for (int16_t i = 0; i < 4 && ok; ++i)
        ok = GetWorktopRealParameter(object, *offsets[i], int16_t(2 + i));
    GetWorktopProfileName(object, fProfileName);
}

VWObjectHandle WorktopEdgeProfileBody::ProfileMember() const
{
    if (fProfileName.IsEmpty())
        return VWObjectHandle();
    const VWObjectHandle profile(Host().Document().GetNamedObject(fProfileName));
    if (!profile.IsSet())
        return VWObjectHandle();
    VWObjectHandle member = profile.FindFirstMemberOfType(ObjectType::kPolyline);
    if (!member.IsSet())
        member = profile.FindFirstMemberOfType(ObjectType::kPolygon);
    return member;
}

double WorktopEdgeProfileBody::ProfileZOffset(const VWPolyLine3D* path) const
{
    if (!path || path->GetVertexCount() == 0 || !path->IsHorizontal())
        return 0;
    // PutPath takes this away again, which puts a flat path at the profile's height whatever its
    // own z: z 900 with height 40 gives 860, and 900 - 860 is 40.
    return path->GetVertexPoint(0).z - GetWorktopProfileHeight(fProfileName);
}

VWObjectHandle WorktopEdgeProfileBody::PutPath(const VWPolyLine3D& path, bool reversed) const
{
    const VWPolyLine3D ordered(path, reversed);
    VWObjectHandle polygon(ordered.CreateHostPolygon(false));
    if (!polygon.IsSet())
        return polygon;
    if (ordered.IsHorizontal())
        polygon.Move3D(0, 0, -ProfileZOffset(&ordered));
    polygon.AddToContainer(fObject);
    return polygon;
}

VWObjectHandle WorktopEdgeProfileBody::Sweep(const VWPolyLine3D* path, bool reversed) const
{
    if (!path || path->GetVertexCount() < 2)
        return VWObjectHandle();
    // The profile is looked up before the path is made, so a missing profile leaves no stray path
    // in the worktop.
    const VWObjectHandle member = ProfileMember();
    if (!member.IsSet())
        return VWObjectHandle();
    const VWObjectHandle polygon = PutPath(*path, reversed);
    if (!polygon.IsSet())
        return VWObjectHandle();
    // A duplicate is extruded, so the named profile itself stays as it is for the next sweep.
    VWObjectHandle sweep = member.Duplicate();
    sweep.ExtrudeAlongPath(polygon);
    return sweep;
}

VWPolyLine WorktopEdgeProfileBody::GetCutterSection() const
{
    VWPolyLine section;
    const VWPolyLine outline = GetWorktopProfileOutline(fProfileName);
    if (outline.IsEmpty())
        return section;
    const WorldRect box = outline.BoundsRect();
    // With box.left -30 and a front offset of -15 this is -30 - 100 - 45 = -175. The reach of 145
    // past the profile outdoes the 2 * 15 + 20 = 50 by which BuildExtendedEdges lengthens the
    // edges, so the cutter can take off their overhang. The other side of the rectangle is x = 0,
    // not box.right.
    const double x = box.left - kCutterReach - 3 * std::fabs(fFrontOffset);
    for (const WorldPt& p : {WorldPt(x, box.bottom), WorldPt(x, box.top), WorldPt(0, box.top), WorldPt(0, box.bottom)})
        section.AddVertex(p);
    // The first corner is repeated to close the rectangle.
    section.AddVertex(WorldPt(x, box.bottom));
    return section;
}

VWObjectHandle WorktopEdgeProfileBody::Cutter(const VWPolyLine3D& line) const
{
    const VWPolyLine section = GetCutterSection();
    if (section.IsEmpty() || line.GetVertexCount() < 2)
        return VWObjectHandle();
    const VWObjectHandle polygon = PutPath(line, false);
    if (!polygon.IsSet())
        return polygon;
    VWObjectHandle cutter(section.CreateHostObject(true));
    cutter.ExtrudeAlongPath(polygon);
    return cutter;
}

void WorktopEdgeProfileBody::TrimBy(VWObjectHandle& solid, const VWPolyLine3D* polyline) const
{
    if (!solid.IsSet() || !polyline || polyline->GetVertexCount() < 2)
        return;
    // The line is taken by value, so the stored edges keep their length. Lengthening it lets the
    // cutter run past the solid's corners instead of stopping at them.
    auto prepared = [](VWPolyLine3D line) {
        line.ExtendHorizontalEnds(kTrimExtension);
        line.Clean(false, kSimplify, kSimplify);
        return line;
    };
    std::vector<VWObjectHandle> cutters;
    const int16_t n = polyline->GetVertexCount();
    // Up to three vertices, a single cutter follows the whole line. With five vertices there are
    // two cutters, along segments 3-4 and 0-1, and the middle of the side is left alone.
    if (n <= 3) {
        const VWObjectHandle whole = Cutter(prepared(*polyline));
        if (whole.IsSet())
            cutters.push_back(whole);
    }
    // A longer side is cut off only where its two end segments run.
    if (cutters.empty() && n > 3) {
        VWPolyLine3D last, first;
        last.AddVertex(polyline->GetVertexPoint(int16_t(n - 2)));
        last.AddVertex(polyline->GetVertexPoint(int16_t(n - 1)));
        first.AddVertex(polyline->GetVertexPoint(0));
        first.AddVertex(polyline->GetVertexPoint(1));
        for (const VWPolyLine3D* end : {&last, &first}) {
            const VWObjectHandle cutter = Cutter(prepared(*end));
            if (cutter.IsSet())
                cutters.push_back(cutter);
        }
    }
    // The cutters work one after another on the same solid, each on what the last one left. A
    // result of zero means that the cut was made.
    for (VWObjectHandle cutter : cutters) {
        // A refused subtraction leaves no cutter behind.
        if (!solid.IsSet() || solid.ApplySolidOperation(cutter) != 0)
            cutter.Delete(false);
    }
}

VWObjectHandle WorktopEdgeProfileBody::SweepAndTrim(const VWPolyLine3D* path, const VWPolyLine3D* trimA,
                                                    const VWPolyLine3D* trimB, bool reversed) const
{
    // An unset sweep passes through both trims unchanged, and a null trimming line is skipped.
    // Build relies on the latter for three-sided runs, which have only one side left to trim
    // along.
    VWObjectHandle solid = Sweep(path, reversed);
    TrimBy(solid, trimA);
    TrimBy(solid, trimB);
    return solid;
}

VWObjectHandle WorktopEdgeProfileBody::BuildTwoSides(const VWPolyLine3D* sideA, const VWPolyLine3D* sideB,
                                                     const VWPolyLine3D* trimA, const VWPolyLine3D* trimB) const
{
    VWObjectHandle a = SweepAndTrim(sideA, trimA, trimB, true);
    VWObjectHandle b = SweepAndTrim(sideB, trimA, trimB, true);
    // If one side fails, the other is the result; if both fail, the result is unset. Should the
    // union below give nothing, side a is returned alone.
    if (!a.IsSet() || !b.IsSet())
        return a.IsSet() ? a : b;
    MCObjectHandle united = nullptr;
    Host().Document().SolidOperation(a.GetHandle(), b.GetHandle(), SolidOperation::kAdd, united);
    return united ? VWObjectHandle(united) : a;
}

VWObjectHandle WorktopEdgeProfileBody::BuildClosedOutline() const
{
    if (!fEdges || !fEdges->GetOutline())
        return VWObjectHandle();
    // The copy is closed, not the outline that the edges object owns. A closed path has no free
    // ends, so this sweep needs no trimming.
    VWPolyLine3D outline(*fEdges->GetOutline());
    outline.Close();
    return Sweep(&outline, false);
}

void WorktopEdgeProfileBody::BuildAllRound()
{
    // A worktop without side geometry gets code 15 from its all-round switch. Build gives nothing
    // there for want of extended edges, while this works from the outline alone.
    fResult = GetWorktopSideCode(fObject) == 15 ? BuildClosedOutline() : VWObjectHandle();
}

void WorktopEdgeProfileBody::Build()
{
    fResult = VWObjectHandle();
    const int16_t code = GetWorktopSideCode(fObject);
    // The extended front stands for all the extended edges, because BuildExtendedEdges makes them
    // together.
    if (code < 1 || code > 15 || !fEdges || !fEdges->GetExtendedFrontEdge())
        return;
    const LWWorktopEdges& e = *fEdges;
    // Single sides are stored running against the joined runs, because BuildRuns turns them before
    // joining. They are therefore swept with reversed true and the runs with false, so that both
    // go the same way round the worktop. A run is trimmed along the sides it leaves out: code 13,
    // front and right, is cut at back and left.
    switch (code) {
    case 1: fResult = SweepAndTrim(e.GetExtendedLeftEdge(), e.GetExtendedBackEdge(), e.GetExtendedFrontEdge(), true); break;
    case 2: fResult = SweepAndTrim(e.GetExtendedRightEdge(), e.GetExtendedBackEdge(), e.GetExtendedFrontEdge(), true); break;
    case 3: fResult = SweepAndTrim(e.GetExtendedFrontEdge(), e.GetExtendedLeftEdge(), e.GetExtendedRightEdge(), true); break;
    case 4: fResult = SweepAndTrim(e.GetExtendedBackEdge(), e.GetExtendedLeftEdge(), e.GetExtendedRightEdge(), true); break;
    case 5:
        fResult = BuildTwoSides(e.GetExtendedLeftEdge(), e.GetExtendedRightEdge(), e.GetExtendedFrontEdge(),
                                e.GetExtendedBackEdge());
        break;
    case 6:
        fResult = BuildTwoSides(e.GetExtendedFrontEdge(), e.GetExtendedBackEdge(), e.GetExtendedLeftEdge(),
                                e.GetExtendedRightEdge());
        break;
    case 7: fResult = SweepAndTrim(e.GetExtendedBackRightFrontEdges(), e.GetExtendedLeftEdge(), nullptr, false); break;
    case 8: fResult = SweepAndTrim(e.GetExtendedFrontLeftBackEdges(), e.GetExtendedRightEdge(), nullptr, false); break;
    case 9: fResult = SweepAndTrim(e.GetExtendedBackRightEdges(), e.GetExtendedLeftEdge(), e.GetExtendedFrontEdge(), false); break;
    case 10: fResult = SweepAndTrim(e.GetExtendedLeftBackEdges(), e.GetExtendedRightEdge(), e.GetExtendedFrontEdge(), false); break;
    case 11: fResult = SweepAndTrim(e.GetExtendedLeftBackRightEdges(), e.GetExtendedFrontEdge(), nullptr, false); break;
    case 12: fResult = SweepAndTrim(e.GetExtendedRightFrontLeftEdges(), e.GetExtendedBackEdge(), nullptr, false); break;
    case 13: fResult = SweepAndTrim(e.GetExtendedFrontRightEdges(), e.GetExtendedBackEdge(), e.GetExtendedLeftEdge(), false); break;
    case 14: fResult = SweepAndTrim(e.GetExtendedFrontLeftEdges(), e.GetExtendedBackEdge(), e.GetExtendedRightEdge(), false); break;
    case 15: fResult = BuildClosedOutline(); break;
    default: break;
    }
}
