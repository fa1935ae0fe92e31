/*
 * Builds a frame from the first selected object by deriving a flat path from it and then taking
 * one of two ways. A closed path is attached to the new object directly, while an open run is
 * measured, straightened and replaced by a rectangle. Both ways create the object through
 * CreateFrameObject and end in FinishNewFrame, which regenerates it once the simple-build marker
 * is gone. Vertex numbers start at 1 on VWObjectHandle but at 0 on VWPolyLine, and the code uses
 * both.
 */
#include "frame/FrameFromPolygon.h"

#include <cmath>

#include "core/text/CommandTitles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "frame/FrameParameters.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenRegenerateContext.h"
#include "geometry/OutlinePolygons.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostUndo.h"

namespace {

constexpr int16_t kUndoModeFrameFromPolygon = 17;

IHostDocument& Doc() { return Host().Document(); }

// The marker leaves the document on every way out of the creation, exceptions included.
class SimpleBuildScope {
public:
    SimpleBuildScope() { fMarker.Attach(); }
    ~SimpleBuildScope() { fMarker.Detach(); }
    SimpleBuildScope(const SimpleBuildScope&) = delete;
    SimpleBuildScope& operator=(const SimpleBuildScope&) = delete;

private:
    RahmenRegenerateContext fMarker;
};

// Each coordinate is compared by itself, so points that differ only by rounding count as one: 0
// and 5e-10 match, 0 and 2e-9 do not.
bool SamePoint(const WorldPt3& a, const WorldPt3& b)
{
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
}

}  // namespace

MCObjectHandle CreateFramePath(const std::vector<WorldPt>& corners)
{
    const MCObjectHandle path = Doc().CreatePolygon();
    if (!path)
        return nullptr;
    for (const WorldPt& p : corners)
        Doc().AddVertex(path, p, VertexType::kCorner, 0, true);
    Doc().SetClosed(path, true);
    return path;
}

bool IsOpenPath(const VWObjectHandle& object)
{
    // An unset object, or one with fewer than two vertices below, answers false as well, so the
    // command handles it like a closed path.
    if (!object.IsSet() || Doc().IsClosed(object.GetHandle()))
        return false;
    const int16_t n = object.GetVertexCount();
    if (n < 2)
        return false;
    // An outline the host holds as open but whose ends meet, such as (0,0), (5,0), (5,5), (0,0),
    // counts as closed here.
    return !SamePoint(object.Get3DVertex(1), object.Get3DVertex(n));
}

VWObjectHandle MakePathPolygon(const VWObjectHandle& object)
{
    VWObjectHandle path = CreateOutlinePolygon(object, FaceMode::kTop);
    if (!path.IsSet() || !object.Is3DPolygon())
        return path;
    // The frame's transform carries the plane's first vertex: the path starts at the origin.
    const WorldPt first = path.GetVertexPoint(1);
    // A first vertex at (120, 40) moves the whole path by (-120, -40). Without this the position
    // would count twice, once in the path and once in the transform.
    path.Move(-first.x, -first.y);
    return path;
}

TransformMatrix GetPathPlaneTransform(const VWObjectHandle& object)
{
    return object.Is3DPolygon() ? GetPlaneAxes(object) : TransformMatrix();
}

TransformMatrix GetInsertionTransform(const VWObjectHandle& object)
{
    if (!object.Is3DPolygon())
        return TransformMatrix();
    // The builder stands the frame up by a quarter turn about x; the plane takes the upright frame.
    TransformMatrix plane = GetPathPlaneTransform(object);
    // The product takes only the plane's orientation; the position is written at the end, after
    // the rotations are combined.
    plane.SetOffset(WorldPt3(0, 0, 0));
    TransformMatrix t = TransformMatrix::RotationX(-90).Then(plane);
    t.SetOffset(object.Get3DVertex(1));
    return t;
}

VWObjectHandle ConvertForFrame(const VWObjectHandle& object)
{
    const int16_t type = object.GetType();
    if (type == ObjectType::kExtrude || type == ObjectType::kSolidResult)
        if (const MCObjectHandle converted = Doc().ConvertTo3DPolygons(object.GetHandle()))
            return VWObjectHandle(converted);
    return object;
}

VWObjectHandle CreateFrameObject(const VWObjectHandle& path)
{
    if (!path.IsSet())
        return {};
    // Declared before the object is created, because creation already regenerates it, and
    // destroyed on return, so the reset below still runs under the marker.
    SimpleBuildScope marker;
    const VWObjectHandle frame(Host().PluginObjects().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0));
    if (!frame.IsSet())
        return {};
    if (!Host().PluginObjects().SetPluginPath(frame.GetHandle(), path.GetHandle())) {
        // A frame that got no path is removed again; the path itself stays with the caller.
        Doc().DeleteObject(frame.GetHandle(), false);
        return {};
    }
    // The host regenerates a new object while creating it: the quick build under the marker.
    Doc().ResetObject(frame.GetHandle());
    return frame;
}

VWObjectHandle BuildDevelopedRectangle(const VWObjectHandle& path)
{
    VWPolyLine run(path.GetHandle());
    const int16_t n = run.GetVertexCount();
    if (n < 2)
        return {};
    double length = 0;
    for (int16_t i = 0; i + 1 < n; ++i) {
        const WorldPt a = run.GetVertexPoint(i), b = run.GetVertexPoint(int16_t(i + 1));
        // For (0,0), (300,0), (300,400) the sum is 700, so the base runs from (0,0) to (700,0)
        // whatever the later bends are.
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    const WorldPt p0 = run.GetVertexPoint(0), p1 = run.GetVertexPoint(1);
    const double first = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // The direction is a division by the first edge's length, which must not be zero. A NaN
    // coordinate passes the first test but makes the sum NaN, which the second one catches.
    if (first <= 0 || !std::isfinite(length))
        return {};
    const WorldPt d((p1.x - p0.x) / first, (p1.y - p0.y) / first);
    const WorldPt end(p0.x + length * d.x, p0.y + length * d.y);
    VWPolyLine3D upright;
    // The base comes first, from start to end: CreateDevelopedFrame reads vertices 1 and 2 as that
    // edge.
    upright.AddVertex(WorldPt3(p0.x, p0.y, 0));
    upright.AddVertex(WorldPt3(end.x, end.y, 0));
    upright.AddVertex(WorldPt3(end.x, end.y, kDevelopedFrameHeight));
    upright.AddVertex(WorldPt3(p0.x, p0.y, kDevelopedFrameHeight));
    return VWObjectHandle(upright.CreateHostPolygon(true));
}

void SetFrameSizeFromPath(const VWObjectHandle& frame, const VWObjectHandle& path)
{
    double width = 0, height = 0;
    if (path.Is3DPolygon()) {
        const WorldCube box = path.Get3DBounds();
        width = box.maxX - box.minX;
        height = box.maxZ - box.minZ;
    } else {
        const WorldRect box = path.Get2DBounds();
        width = box.Width();
        height = box.Height();
    }
    LWRahmenPIO::SetWidth(frame, std::fabs(width));
    LWRahmenPIO::SetHeight(frame, std::fabs(height));
}

bool FinishNewFrame(const VWObjectHandle& path, const VWObjectHandle& frame, bool inPlane, const TransformMatrix& transform)
{
    if (!frame.IsSet())
        return false;
    // Size and matrix are written before the reset so that the regeneration already uses them.
    SetFrameSizeFromPath(frame, path);
    if (inPlane)
        frame.SetMatrix(transform);
    Doc().ResetObject(frame.GetHandle());
    VWObjectList only;
    only.Append(frame);
    VWSelection::SelectOnly(only);
    return true;
}

bool CreateFrameOnPath(const VWObjectHandle& path, const TransformMatrix& transform, const VWObjectHandle& source)
{
    const VWObjectHandle frame = CreateFrameObject(path);
    // The source is asked, not the path: the path is flat and no longer tells that it came from a
    // 3-D polygon.
    return FinishNewFrame(path, frame, source.Is3DPolygon(), transform);
}

bool CreateDevelopedFrame(const VWObjectHandle& path)
{
    IHostUndo& undo = Host().Undo();
    VWObjectHandle rectangle = BuildDevelopedRectangle(path);
    if (!rectangle.IsSet())
        return false;
    undo.AddAfterCreation(rectangle.GetHandle());
    // The frame's own path: the rectangle's length and height from its lower left corner upwards, the
    // order in which the builder takes a frame's size from its path. The frame stands upright by itself:
    // its transform turns it to the run's first edge and puts it at the first vertex.
    const WorldPt3 p0 = rectangle.Get3DVertex(1), p1 = rectangle.Get3DVertex(2);
    // The rectangle serves only as a measure: its base gives length, angle and position, all read
    // before it is deleted.
    const double length = std::hypot(p1.x - p0.x, p1.y - p0.y);
    const VWObjectHandle developed(CreateFramePath({WorldPt(0, 0), WorldPt(0, kDevelopedFrameHeight),
                                                    WorldPt(length, kDevelopedFrameHeight), WorldPt(length, 0)}));
    if (developed.IsSet())
        undo.AddAfterCreation(developed.GetHandle());
    // A first edge from (0,0) to (0,400) gives 90 degrees, which turns the path's x direction to
    // y.
    TransformMatrix transform = TransformMatrix::RotationZ(std::atan2(p1.y - p0.y, p1.x - p0.x) * 180 / 3.14159265358979323846);
    transform.SetOffset(WorldPt3(p0.x, p0.y, 0));
    undo.AddBeforeDeletion(rectangle.GetHandle());
    Doc().DeleteObject(rectangle.GetHandle(), false);
    const VWObjectHandle frame = CreateFrameObject(developed);
    if (!frame.IsSet())
        return false;
    VWPolyLine run(path.GetHandle());
    SegmentVertices vertices;
    for (int16_t i = 0; i < run.GetVertexCount(); ++i)
        vertices.Append(run.GetVertexPoint(i));
    // These are the bends of the original run, which the straight path has lost. They are saved
    // before FinishNewFrame because its reset regenerates the frame.
    FrameSegmentCache(frame).SaveVertices(vertices);
    // The rectangle was a 3-D polygon: the frame stands in its plane.
    return FinishNewFrame(developed, frame, true, transform);
}

int32_t InsertFrameFromPolygon()
{
    IHostUndo& undo = Host().Undo();
    undo.SetUndoMethod(kUndoModeFrameFromPolygon);
    undo.NameUndoStep(GetDialogCommandTitleString(kTitleFrameFromPolygon));
    const VWObjectHandle source = VWSelection::GetFirstSelected();
    const TransformMatrix transform = GetInsertionTransform(source);
    const VWObjectHandle path = source.IsSet() ? MakePathPolygon(source) : VWObjectHandle();
    // Reached both when nothing is selected and when no outline could be made from the selection.
    if (!path.IsSet()) {
        AlertCritical(GetMessageString(kMsgFrameUnusableObject), GetMessageString(kMsgFrameSelectValidObject));
        return 0;
    }
    undo.AddAfterCreation(path.GetHandle());
    if (IsOpenPath(path))
        CreateDevelopedFrame(path);
    else
        CreateFrameOnPath(path, transform, source);
    return 0;
}
