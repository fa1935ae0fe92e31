/*
 * Holds a subject, a clip and the difference of the two, each as a polygon of contours. A caller
 * sets subject and clip in either order, runs Compute, then reads contours by index. The subject
 * setters all end in SetSubject, which marks the result as out of date, while setting the clip
 * leaves that mark alone.
 */
#include "geometry/PolygonDifference.h"

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"

PolygonDifference::PolygonDifference(MCObjectHandle object)
{
    SetSubject(GPCPolygon(VWPolyLine(object)));
}

void PolygonDifference::SetSubject(const GPCPolygon& polygon)
{
    fSubject = polygon;
    // Only the flag is reset. The contours of the last computation stay in fResult, and can still
    // be read by index, until Compute replaces them.
    fHasResult = false;
}

void PolygonDifference::SetSubjectFromContour(const GPCContour& contour)
{
    SetSubject(GPCPolygon(contour));
}

void PolygonDifference::SetSubjectFromObject(MCObjectHandle object, int flag)
{
    SetSubject(PolygonOfObject(object, flag));
}

void PolygonDifference::SetSubjectFromPoints(const std::vector<WorldPt>& points)
{
    GPCContour contour;
    for (const WorldPt& p : points)
        contour.AddPoint(p);
    SetSubjectFromContour(contour);
}

// A null handle keeps the present clip. A handle to an object that PolygonOfObject does not accept
// replaces it with an empty polygon.
void PolygonDifference::SetClipFromObject(MCObjectHandle object)
{
    if (object)
        fClip = PolygonOfObject(object, 1);
}

void PolygonDifference::Compute()
{
    if (fSubject.GetContourCount() < 1)
        return;
    fSubject.Difference(fClip, fResult);
    // A clip that covers the whole subject leaves no contour, so HasResult is false after a
    // completed computation too.
    fHasResult = fResult.GetContourCount() > 0;
}

void PolygonDifference::GetResultContour(int index, GPCContour& contour) const
{
    if (HasResultContour(index))
        fResult.GetContour(contour, index);
}

void PolygonDifference::GetResultPoints(std::vector<WorldPt>& points, int index) const
{
    if (!HasResultContour(index))
        return;
    GPCContour contour;
    fResult.GetContour(contour, index);
    // The contour passes through a polyline, so its vertex limit of 32767 also bounds the number
    // of points handed out.
    const VWPolyLine polyline(contour);
    // Cleared only once the index has been accepted, so a wrong index leaves the caller's old
    // points in place.
    points.clear();
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
        points.push_back(polyline.GetVertex(i).GetPoint());
}

void PolygonDifference::CreateResultPolyline(int index, MCObjectHandle& object) const
{
    if (!HasResultContour(index))
        return;
    GPCContour contour;
    fResult.GetContour(contour, index);
    object = VWPolyLine(contour).CreateHostObject(true);
}

GPCPolygon PolygonDifference::PolygonOfObject(MCObjectHandle handle, int flag)
{
    GPCPolygon polygon;
    const VWObjectHandle object(handle);
    if (!handle || flag != 1)
        return polygon;
    const int16_t type = object.GetType();
    if (type != ObjectType::kExtrude && type != ObjectType::kSolidResult)
        return polygon;
    const WorldCube cube = object.Get3DBounds();
    // Width along x and z is required, but an object flat along y still passes.
    if (cube.IsEmpty() || cube.maxX == cube.minX || cube.maxZ == cube.minZ)
        return polygon;
    WorldPt first, second, third, fourth;
    object.GetCorners(first, second, third, fourth);
    GPCContour contour;
    contour.AddPoint(first);
    contour.AddPoint(second);
    // The corners go in as first, second, fourth, third. The order must run round the outline as
    // GetCorners fills it; exchanging the last two would turn the ring into a crossed figure.
    contour.AddPoint(fourth);
    contour.AddPoint(third);
    polygon.AddContour(contour);
    return polygon;
}
