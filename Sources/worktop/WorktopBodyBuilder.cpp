/*
 * Builds the solid of a worktop by extruding its outline and subtracting sweeps along the profiled
 * sides. The constructor reads thickness and profile name once, one of the two public build
 * methods then fills the body, and GetBody hands it out. Each cut sweeps a rectangle made from the
 * profile's extent, not the profile's curve itself. The side code of the worktop object decides
 * which edge lines serve as paths.
 */
#include "worktop/WorktopBodyBuilder.h"

#include <algorithm>

#include "geometry/VWPolyLine3D.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

// Extents down to this small negative value are kept as they are; only those further below zero
// are raised to 0.
constexpr double kClearlyBelow = -1e-7;

VWObjectHandle NamedObject(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Host().Document().GetNamedObject(name));
}

}  // namespace

WorktopBodyBuilder::WorktopBodyBuilder(const VWObjectHandle& object, LWWorktopEdges* edges)
    : fObject(object), fEdges(edges)
{
    // A thickness that cannot be read becomes 0, whatever the call left in the field.
    if (!GetWorktopThickness(object, fThickness))
        fThickness = 0;
    GetWorktopProfileName(object, fProfileName);
}

VWObjectHandle WorktopBodyBuilder::BuildSlab() const
{
    if (!fEdges || !fEdges->GetOutline() || fEdges->GetOutline()->GetVertexCount() < 3)
        return VWObjectHandle();
    // The outline is copied because SetHeight would otherwise change the line held by the edges
    // object.
    VWPolyLine3D outline(*fEdges->GetOutline());
    if (outline.IsHorizontal())
        outline.SetHeight(0);
    // The plan polygon of the outline, extruded from 0 to the thickness.
    VWObjectHandle slab(VWPolyLine(outline).CreateHostObject(true));
    if (!slab.IsSet())
        return slab;
    slab.Extrude(fThickness);
    return slab;
}

// With left -20, right -5, top -3 and reach 50, right and top are raised to 0 and the section runs
// from (-20, -50) to (0, 50). The profile's bottom plays no part.
VWPolyLine WorktopBodyBuilder::MakeCutProfile(const VWPolyLine& profile, double reach)
{
    const WorldRect box = profile.BoundsRect();
    const double xl = box.left;
    const double xr = box.right < kClearlyBelow ? 0 : box.right;
    const double yt = box.top < kClearlyBelow ? 0 : box.top;
    VWPolyLine section;
    for (const WorldPt& p : {WorldPt(xl, -reach), WorldPt(xl, yt + reach), WorldPt(xr, yt + reach), WorldPt(xr, -reach)})
        section.AddVertex(p);
    // Repeating the first point closes the section.
    section.AddVertex(WorldPt(xl, -reach));
    return section;
}

// Returns an empty handle when path or profile has fewer than two points. A level path at z 10
// with profile height 40 is moved by -(10 - 20) = 10 and so runs at 20; a path that is not level
// keeps its heights.
VWObjectHandle WorktopBodyBuilder::MakeSweep(const VWPolyLine& profile, const VWPolyLine3D& path, bool reversed) const
{
    if (path.GetVertexCount() < 2 || profile.GetVertexCount() < 2)
        return VWObjectHandle();
    VWObjectHandle polygon(reversed ? path.CreateHostPolygonReversed(false) : path.CreateHostPolygon(false));
    if (!polygon.IsSet())
        return polygon;
    // A level path runs at half the profile's height.
    if (path.IsHorizontal())
        polygon.Move3D(0, 0, -(path.GetVertexPoint(0).z - GetWorktopProfileHeight(fProfileName) / 2));
    polygon.AddToContainer(fObject);
    // With thickness 40 the reach is 70, so the section runs from -70 to at least 70 and extends
    // further than the slab is thick in both directions.
    VWObjectHandle sweep(MakeCutProfile(profile, fThickness + kCutReach).CreateHostObject(true));
    if (!sweep.IsSet())
        return sweep;
    sweep.ExtrudeAlongPath(polygon);
    return sweep;
}

// A null path is allowed and cuts nothing, which lets BuildCut take one or two paths.
void WorktopBodyBuilder::CutAlong(VWObjectHandle& body, const VWPolyLine& profile, const VWPolyLine3D* path,
                                  bool reversed) const
{
    if (!path || !body.IsSet())
        return;
    VWObjectHandle sweep = MakeSweep(profile, *path, reversed);
    // A refused subtraction leaves the body as it was and no sweep behind.
    if (sweep.IsSet() && body.ApplySolidOperation(sweep) != 0)
        sweep.Delete(false);
}

VWObjectHandle WorktopBodyBuilder::BuildCut(const VWPolyLine& profile, const VWPolyLine3D* pathA,
                                            const VWPolyLine3D* pathB, bool reversed) const
{
    VWObjectHandle body = BuildSlab();
    if (profile.GetVertexCount() > 1 && body.IsSet()) {
        CutAlong(body, profile, pathA, reversed);
        CutAlong(body, profile, pathB, reversed);
        // The move comes after the cuts because the sweeps are laid out for a slab standing on 0.
        // Thickness 40 and profile height 30 move it by -10, from 0..40 to -10..30, so its top
        // lies at the profile's height.
        body.Move3D(0, 0, GetWorktopProfileHeight(fProfileName) - fThickness);
    }
    return body;
}

void WorktopBodyBuilder::BuildWholeOutline()
{
    const VWObjectHandle profileObject = NamedObject(fProfileName);
    const VWObjectHandle member =
        profileObject.IsSet() ? profileObject.FindFirstMemberOfType(ObjectType::kPolyline) : VWObjectHandle();
    const VWPolyLine profile = member.IsSet() ? VWPolyLine(member.GetHandle()) : VWPolyLine();
    fBody = BuildSlab();
    if (profile.GetVertexCount() > 1 && fBody.IsSet()) {
        // fEdges needs no check here: a body is set only if BuildSlab found the edges and their
        // outline. Other side codes leave the slab uncut but still moved.
        if (GetWorktopSideCode(fObject) == 15)
            CutAlong(fBody, profile, fEdges->GetOutline(), false);
        fBody.Move3D(0, 0, GetWorktopProfileHeight(fProfileName) - fThickness);
    }
}

VWObjectHandle WorktopBodyBuilder::BuildForType(const VWObjectHandle& profileObject, int16_t hostType) const
{
    // The extended front edge stands for the side data as a whole; without it the result is empty
    // and the caller falls back.
    if (!profileObject.IsSet() || !fEdges || !fEdges->GetExtendedFrontEdge())
        return VWObjectHandle();
    const VWObjectHandle member = profileObject.FindFirstMemberOfType(hostType);
    if (!member.IsSet())
        return VWObjectHandle();
    const VWPolyLine profile(member.GetHandle());
    const LWWorktopEdges& e = *fEdges;
    // Sides that meet at a corner are cut along one joined path, so a single sweep goes round the
    // corner. Codes 5 and 6 name opposite sides, which share no corner and take two separate
    // sweeps.
    switch (GetWorktopSideCode(fObject)) {
    case 1: return BuildCut(profile, e.GetExtendedLeftEdge(), nullptr, true);
    case 2: return BuildCut(profile, e.GetExtendedRightEdge(), nullptr, true);
    case 3: return BuildCut(profile, e.GetExtendedFrontEdge(), nullptr, true);
    case 4: return BuildCut(profile, e.GetExtendedBackEdge(), nullptr, true);
    case 5: return BuildCut(profile, e.GetExtendedLeftEdge(), e.GetExtendedRightEdge(), true);
    case 6: return BuildCut(profile, e.GetExtendedFrontEdge(), e.GetExtendedBackEdge(), true);
    case 7: return BuildCut(profile, e.GetExtendedBackRightFrontEdges(), nullptr, false);
    case 8: return BuildCut(profile, e.GetExtendedFrontLeftBackEdges(), nullptr, false);
    case 9: return BuildCut(profile, e.GetExtendedBackRightEdges(), nullptr, false);
    case 10: return BuildCut(profile, e.GetExtendedLeftBackEdges(), nullptr, false);
    case 11: return BuildCut(profile, e.GetExtendedLeftBackRightEdges(), nullptr, false);
    case 12: return BuildCut(profile, e.GetExtendedRightFrontLeftEdges(), nullptr, false);
    case 13: return BuildCut(profile, e.GetExtendedFrontRightEdges(), nullptr, false);
    case 14: return BuildCut(profile, e.GetExtendedFrontLeftEdges(), nullptr, false);
    case 15: return BuildCut(profile, e.GetOutline(), nullptr, false);
    // Any other code cuts nothing, yet BuildCut still moves the slab to the profile's height.
    default: return BuildCut(profile, nullptr, nullptr, false);
    }
}

void WorktopBodyBuilder::BuildProfiledBody()
{
    const VWObjectHandle profileObject = NamedObject(fProfileName);
    fBody = BuildForType(profileObject, ObjectType::kPolyline);
    // The polygon is tried only if the polyline gave no body. A polyline member with too few
    // points already yields the plain slab and ends the search. The last fallback is a slab that
    // is not moved and stands on 0.
    if (!fBody.IsSet())
        fBody = BuildForType(profileObject, ObjectType::kPolygon);
    if (!fBody.IsSet())
        fBody = BuildSlab();
}
