#pragma once
// What the frame, worktop and NC object commands start from: the flat outline of an object the user
// drew, faces of its bounding cube, its placement origin and clipping polygons; plus the Top/Plan view
// test and switch, script length scaling and the working plane's state.
// Objects created here belong to the caller; temporary objects are deleted before a function returns.

#include "geometry/GPCPolygon.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

// Four points; SetAll and GetAll take them as (first, third, fourth, second).
class FourPoints3D {
public:
    FourPoints3D() = default;
    FourPoints3D(const WorldPt3& first, const WorldPt3& second, const WorldPt3& third, const WorldPt3& fourth)
        : fPoints{first, second, third, fourth} {}

    void SetAll(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c, const WorldPt3& d);
    void GetAll(WorldPt3& a, WorldPt3& b, WorldPt3& c, WorldPt3& d) const;
    const WorldPt3& Get(int i) const { return fPoints[i]; }
    void Set(int i, const WorldPt3& p) { fPoints[i] = p; }

private:
    WorldPt3 fPoints[4] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

// Corners of the object's 3-D bounds; (0, 0, 0) when the bounds are empty.
WorldPt3 CornerFrontBottomLeft(const VWObjectHandle& object);
WorldPt3 CornerFrontTopLeft(const VWObjectHandle& object);
WorldPt3 CornerFrontBottomRight(const VWObjectHandle& object);
WorldPt3 CornerFrontTopRight(const VWObjectHandle& object);
WorldPt3 CornerBackTopLeft(const VWObjectHandle& object);
WorldPt3 CornerBackTopRight(const VWObjectHandle& object);

// Face modes of CreateFacePolygon and the outline.
namespace FaceMode {
constexpr int16_t kFront = 1;
constexpr int16_t kTop = 4;
}  // namespace FaceMode

// A new flat polygon of a 3-D polygon, polygon, polyline, rectangle or extrude (a face of its bounding
// cube, by the face mode); null for other kinds.
VWObjectHandle CreateOutlinePolygon(const VWObjectHandle& object, int16_t faceMode);
VWObjectHandle FlattenPolygon3D(const VWObjectHandle& polygon3D);
TransformMatrix GetPlaneTransform(const VWObjectHandle& object);
TransformMatrix GetPlaneAxes(const VWObjectHandle& object);
VWObjectHandle CreateFlatPolygon(const VWObjectHandle& polygon3D, const TransformMatrix& transform);
VWObjectHandle ConvertRectangleToPolygon(const VWObjectHandle& rectangle);

FourPoints3D GetFrontFaceCorners(const VWObjectHandle& object);
VWPolyLine3D GetFrontFacePolyline3D(const VWObjectHandle& object);
VWPolyLine3D GetTopFacePolyline3D(const VWObjectHandle& object);
// Mode 1 the front face, 4 or above 5 the top face, as a new closed 3-D polygon; null otherwise.
VWObjectHandle CreateFacePolygon(const VWObjectHandle& object, int16_t faceMode);
void FrontFaceToPolyline(const VWObjectHandle& object, VWPolyLine& polyline);
// The front face as (x, z) for an extrude (or kind 84) of some width and height in mode 1; else empty.
GPCPolygon FrontFaceToClipPolygon(const VWObjectHandle& object, int16_t faceMode);
GPCPolygon PolylineToClipPolygon(const VWPolyLine& polyline);
void SetPlacementOrigin(const VWObjectHandle& object, TransformMatrix& matrix);

WorldPt3 GetLocationAtTop(const VWObjectHandle& object);
double GetRotationDegrees(const VWObjectHandle& object);
// Whether every vertex of the polyline is a corner (the reader tells the user otherwise); also in result.
bool IsStraightPolyline(const VWObjectHandle& object, bool& result);
// The object's x extent is the polyline's width and its z extent the polyline's height.
bool CubeMatchesPolyline(const VWObjectHandle& object, const VWPolyLine& polyline);
// The face with the largest y among the object's faces that lie at one y; the polyline stays as it was
// when there is none. Nothing made on the way stays in the drawing.
void FindTopPolygon3D(const VWObjectHandle& object, VWPolyLine3D& polyline);

// What the cabinet unit gives the top outline: its polygon kind, for kind 2 the offset of the front face,
// for kind 1 the insets of the left and right faces.
struct UnitTopOutlineValues {
    int16_t polygonKind = 0;
    double frontOffset = 0;
    double leftInset = 0;
    double rightInset = 0;
};
class Extended2DPoly;
// The unit's top outline as a new closed 3-D polygon (the result, at the body's top: the ring of the four
// edges, front, right, back, left) and four edges as new open 3-D polylines, from the edge lines 8, 10, 0
// and 4 of the outline's body in this order (left, right, front, back); the outline's rotation angle
// decides the direction of the third.
MCObjectHandle CreateUnitTopOutline(const Extended2DPoly& outline, MCObjectHandle edges[4], int sideCount,
                                    const UnitTopOutlineValues& unit);

bool IsTopPlanView();
void SwitchToTopPlanView();
void ScaleLengthForScript(double& value);
void ReadPlaneState(FourPoints3D& points);
void WritePlaneState(const FourPoints3D& points);
