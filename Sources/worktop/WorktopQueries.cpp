/*
 * Answers questions about worktop objects and about the document object that serves as their edge
 * profile. Height, span and left reach of a profile share one path: the name finds the object, its
 * first polyline or polygon gives the outline, and the outline's extent gives the number. A failed
 * step passes on an empty value that ends as 0, so a caller cannot tell a missing profile from a
 * measure of zero.
 */
#include "worktop/WorktopQueries.h"

#include <algorithm>
#include <cmath>

#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "worktop/WorktopSegments.h"

namespace {

// Bounds of an outline's vertices; while empty is true the zeros are no real coordinates.
struct Extent {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool empty = true;
};

Extent OutlineExtent(const VWPolyLine& outline)
{
    Extent e;
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i) {
        const WorldPt p = outline.GetVertexPoint(i);
        // The first vertex sets all four bounds; comparing with the initial zeros would pull the
        // origin into an outline that lies at x 10 to 30.
        if (e.empty) {
            e = {p.x, p.x, p.y, p.y, false};
            continue;
        }
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

TXString ProfileNameOf(const VWObjectHandle& worktop)
{
    TXString name;
    if (IsWorktop(worktop))
        GetWorktopProfileName(worktop, name);
    return name;
}

VWObjectHandle NamedObject(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Host().Document().GetNamedObject(name));
}

}  // namespace

bool HasMoreThanThreeVertices(const VWObjectHandle& worktop)
{
    if (!worktop.IsSet())
        return false;
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(worktop.GetHandle());
    return path && VWPolyLine(path).GetVertexCount() > 3;
}

bool IsWorktop(const VWObjectHandle& object) { return object.IsSet() && object.IsPluginObjectNamed(kWorktopObjectName); }

bool ContainsWorktop(const VWObjectList& objects)
{
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (IsWorktop(objects.GetAt(i)))
            return true;
    return false;
}

VWObjectHandle GetFirstSelectedWorktop()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (IsWorktop(selection.GetAt(i)))
            return selection.GetAt(i);
    return VWObjectHandle();
}

TXString GetSelectedWorktopProfileName() { return ProfileNameOf(GetFirstSelectedWorktop()); }

double GetWorktopThickness(const VWObjectHandle& worktop)
{
    double thickness = 0;
    if (!IsWorktop(worktop) || !GetWorktopThickness(worktop, thickness))
        return 0;
    return thickness;
}

TXString GetWorktopUnitName(const VWObjectHandle& worktop)
{
    TXString name;
    if (IsWorktop(worktop))
        GetWorktopUnitName(worktop, name);
    return name;
}

void ReadWorktopSegments(const VWObjectHandle& worktop, WorktopSegments& segments, SegmentVertices& vertices)
{
    WorktopSegmentCache cache(worktop);
    cache.LoadFromOwner();
    cache.CopyKindsTo(segments);
    cache.CopyVerticesTo(vertices);
}

double GetWorktopTopHeight(const VWObjectHandle& worktop)
{
    if (!IsWorktop(worktop))
        return 0;
    return worktop.GetMatrixOffset3D().z + GetWorktopThickness(worktop);
}

VWPolyLine GetWorktopProfileOutline(const TXString& profileName)
{
    const VWObjectHandle profile = NamedObject(profileName);
    if (!profile.IsSet())
        return VWPolyLine();
    VWObjectHandle member = profile.FindFirstMemberOfType(ObjectType::kPolyline);
    if (!member.IsSet())
        member = profile.FindFirstMemberOfType(ObjectType::kPolygon);
    return member.IsSet() ? VWPolyLine(member.GetHandle()) : VWPolyLine();
}

// The depth below y = 0, not the full height: an outline with y from -38 to 2 gives 38 here and 40
// from GetWorktopProfileSpan. One wholly above y = 0 gives a negative number.
double GetWorktopProfileHeight(const TXString& profileName)
{
    const Extent e = OutlineExtent(GetWorktopProfileOutline(profileName));
    return e.empty ? 0 : -e.minY;
}

double GetWorktopProfileSpan(const TXString& profileName)
{
    const Extent e = OutlineExtent(GetWorktopProfileOutline(profileName));
    return e.empty ? 0 : e.maxY - e.minY;
}

// How far the outline reaches left of x = 0: a smallest x of -20 gives 20.
double GetWorktopProfileLeft(const TXString& profileName)
{
    const Extent e = OutlineExtent(GetWorktopProfileOutline(profileName));
    return e.empty ? 0 : -e.minX;
}

// Starts with the width between the outline's vertices and replaces it with the host's bounds of a
// converted polygon when each step succeeds. The conversion needs an outline that reaches right of
// x = 0 and a polyline member; a profile with just a polygon keeps the vertex width.
double GetWorktopProfileWidth(const VWObjectHandle& worktop)
{
    const TXString name = ProfileNameOf(worktop);
    const Extent e = OutlineExtent(GetWorktopProfileOutline(name));
    double width = e.empty ? 0 : e.maxX - e.minX;
    const VWObjectHandle profile = NamedObject(name);
    if (e.empty || e.maxX <= 0 || !profile.IsSet())
        return width;
    // Measured on a converted duplicate, which is not kept.
    IHostDocument& document = Host().Document();
    const VWObjectHandle copy(document.DuplicateObject(profile.GetHandle()));
    if (!copy.IsSet())
        return width;
    const VWObjectHandle member = copy.FindFirstMemberOfType(ObjectType::kPolyline);
    const MCObjectHandle polygon = member.IsSet() ? document.ConvertToPolygon(member.GetHandle()) : nullptr;
    WorldRect box;
    if (polygon && document.Get2DBounds(polygon, box))
        width = box.Width();
    if (polygon)
        document.DeleteObject(polygon, false);
    // Keeps the same object from being deleted twice, should the conversion return the copy's own
    // handle.
    if (copy.IsSet() && copy.GetHandle() != polygon)
        document.DeleteObject(copy.GetHandle(), false);
    return width;
}

// Takes the bounds of the profile object itself, not of one outline member; an empty box gives 0.
double GetWorktopProfileBoxRight(const VWObjectHandle& worktop)
{
    const VWObjectHandle profile = NamedObject(ProfileNameOf(worktop));
    WorldRect box;
    if (!profile.IsSet() || !Host().Document().Get2DBounds(profile.GetHandle(), box) || box.IsEmpty())
        return 0;
    return box.right;
}

// The angle to the world x axis comes from acos, which gives 0 to 180, and the sign from axis.y:
// an axis of (0, -1) gives acos(0) = 90 and so -90.
double GetObjectRotationAngle(const VWObjectHandle& object)
{
    if (!object.IsSet())
        return 0;
    const WorldPt3 axis = object.GetMatrix().Axis(0);
    // Rounding can leave axis.x just beyond 1, where acos would give NaN.
    const double c = std::clamp(axis.x, -1.0, 1.0);
    double degrees = std::acos(c) * 180.0 / M_PI;
    if (axis.y < 0)
        degrees = -degrees;
    return std::round(degrees * 100) / 100;
}
