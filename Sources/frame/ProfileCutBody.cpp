/*
 * Builds a box as an extruded rectangle, places one of its corners on a given point and subtracts
 * it from a solid part. Make has to come first: until it succeeds, turning and moving do nothing
 * and CutFrom answers false. A successful cut hands the body over to the result, so each cut needs
 * its own Make.
 */
#include "frame/ProfileCutBody.h"

#include <cmath>

#include "frame/FrameObjectUtilities.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

bool Finite(const WorldPt3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Per corner kind: which extents the placement subtracts (x, y added, z) and the outward push.
struct CornerRow {
    int8_t minusX, plusY, minusZ;
    WorldPt3 shift;
};
// Kind 1 with a 20 by 30 by 40 box at (100, 100, 0) moves by (80, 130, 0), so the box spans x 80
// to 100, y 100 to 130 and z 0 to 40. The push then shifts y to 90 to 120 and z to -10 to 30.
const CornerRow kCorners[8] = {
    {0, 1, 0, {0, -10, -10}}, {1, 1, 0, {0, -10, -10}}, {1, 0, 0, {0, 10, -10}}, {0, 0, 0, {0, 10, -10}},
    {0, 1, 1, {0, -10, 10}},  {1, 1, 1, {0, -10, 10}},  {1, 0, 1, {0, 10, 10}},  {0, 0, 1, {0, 10, 10}},
};
const CornerRow kOtherCorner = {0, 1, 0, {-10, -10, -10}};

}  // namespace

ProfileCutBody::ProfileCutBody(const ProfileCutPlacement& placement)
    : fAnchor(0, 0, 0), fPoint(placement.point), fCornerKind(placement.cornerKind), fOutwardShift(placement.outwardShift)
{
}

void ProfileCutBody::Make(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !Finite(fPoint))
        return;
    IHostDocument& doc = Host().Document();
    VWObjectHandle box(doc.CreateRectangle(WorldRect(0, 0, -b, a)));
    MCObjectHandle extrude = doc.CreateExtrude(0, c);
    if (!box.GetHandle() || !extrude) {
        box.Delete(false);
        if (extrude)
            doc.DeleteObject(extrude, false);
        return;
    }
    doc.AddToContainer(box.GetHandle(), extrude);
    fBody = VWObjectHandle(extrude);
    fBody.Reset();
    // The measured extents place the box; the requested sizes stand in when the bounds are empty.
    const WorldCube e = FrameBounds(fBody);
    const double X = e.IsEmpty() ? a : e.maxX - e.minX, Y = e.IsEmpty() ? b : e.maxY - e.minY,
                 Z = e.IsEmpty() ? c : e.maxZ - e.minZ;
    const CornerRow& row = fCornerKind >= 0 && fCornerKind < 8 ? kCorners[fCornerKind] : kOtherCorner;
    fBody.Move3D(fPoint.x - row.minusX * X, fPoint.y + row.plusY * Y, fPoint.z - row.minusZ * Z);
    // Later turns go about the requested point, not about the pushed corner.
    fAnchor = fPoint;
    if (fOutwardShift)
        fBody.Move3D(row.shift.x, row.shift.y, row.shift.z);
}

void ProfileCutBody::Rotate(double aboutX, double aboutY, double aboutZ)
{
    if (!fBody.IsSet() || !std::isfinite(aboutX) || !std::isfinite(aboutY) || !std::isfinite(aboutZ) ||
        !Finite(fAnchor))
        return;
    fBody.Rotate3D(aboutX, aboutY, aboutZ, fAnchor);
}

void ProfileCutBody::MoveBy(const WorldPt3& v)
{
    if (fBody.IsSet() && Finite(v))
        fBody.Move3D(v.x, v.y, v.z);
}

void ProfileCutBody::MoveTo(const WorldPt3& p)
{
    if (!fBody.IsSet() || !Finite(p))
        return;
    const WorldPt3 at = fBody.GetMatrixOffset3D();
    fBody.Move3D(p.x - at.x, p.y - at.y, p.z - at.z);
}

bool ProfileCutBody::CutFrom(VWObjectHandle& part) { return Subtract(part, fBody); }

bool ProfileCutBody::Subtract(VWObjectHandle& part, VWObjectHandle& body)
{
    if (!body.IsSet() || !part.IsSet())
        return false;
    const MCObjectHandle before = part.GetHandle();
    // An unchanged handle also counts as failure, since a real cut gives the part a new one.
    if (part.ApplySolidOperation(body) != 0 || part.GetHandle() == before) {
        part = VWObjectHandle(before);
        body.Delete(false);
        return false;
    }
    // The host keeps the body inside the result.
    body = VWObjectHandle();
    return true;
}

void ProfileCutBody::Delete() { fBody.Delete(false); }
