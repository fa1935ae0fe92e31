// The host's selection and surface commands: "Select All"; "Add Surface" joins the plan outlines of
// the selected objects into the first one, "Clip Surface" cuts the last selected object's outline out
// of the others.
// A path plug-in object takes part through its path and keeps its place; the result's largest outline
// becomes its path and it regenerates.

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/document/HostDrawing.h"
#include "sdk/IHostApplication.h"

namespace hostdoc {

namespace {

double Area(HostDrawing& d, MCObjectHandle polygon) { return std::fabs(d.GetPolygonArea(polygon)); }

}  // namespace

int32_t HostDrawing::CombineSelectedSurfaces(bool clip)
{
    struct Part {
        MCObjectHandle object;
        MCObjectHandle outline;  // a 2-D polygon of the plan outline, made for the command
    };
    std::vector<Part> parts;
    for (MCObjectHandle h : SelectedObjects()) {
        const int16_t type = GetObjectType(h);
        MCObjectHandle source = type == ObjectType::kPluginObject ? GetPluginPath(h) : h;
        if (!source || (type != ObjectType::kPluginObject && type != ObjectType::kPolygon && type != ObjectType::kRectangle &&
                        type != ObjectType::kPolyline && type != ObjectType::kPolygon3D))
            continue;
        if (MCObjectHandle outline = ConvertToPolygon(source))
            parts.push_back({h, outline});
    }
    // A path plug-in object keeps the joined outline: it goes first.
    std::stable_partition(parts.begin(), parts.end(),
                          [this](const Part& part) { return GetObjectType(part.object) == ObjectType::kPluginObject; });
    int32_t result = MenuCommandResult::kNoError;
    if (parts.size() < 2) {
        result = MenuCommandResult::kItemDisabled;
    } else if (!clip) {
        MCObjectHandle joined = parts[0].outline;
        for (size_t i = 1; i < parts.size(); ++i) {
            std::vector<MCObjectHandle> pieces = ClipPolygons(joined, parts[i].outline, PolygonClip::kUnion);
            if (pieces.size() != 1) {
                for (MCObjectHandle piece : pieces)
                    DeleteObject(piece, false);
                continue;  // apart from the others: stays as it is
            }
            if (joined != parts[0].outline)
                DeleteObject(joined, false);
            joined = pieces[0];
            DeleteObject(parts[i].object, false);
            parts[i].object = nullptr;
        }
        TakeOutline(parts[0].object, joined);
        if (joined != parts[0].outline)
            DeleteObject(joined, false);
    } else {
        const Part& cutter = parts.back();
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            std::vector<MCObjectHandle> pieces = ClipPolygons(parts[i].outline, cutter.outline, PolygonClip::kDifference);
            MCObjectHandle largest = nullptr;
            for (MCObjectHandle piece : pieces)
                if (!largest || Area(*this, piece) > Area(*this, largest))
                    largest = piece;
            if (largest)
                TakeOutline(parts[i].object, largest);
            for (MCObjectHandle piece : pieces)
                DeleteObject(piece, false);
        }
    }
    for (const Part& part : parts)
        DeleteObject(part.outline, false);
    return result;
}

void HostDrawing::TakeOutline(MCObjectHandle object, MCObjectHandle outline)
{
    const bool plugin = GetObjectType(object) == ObjectType::kPluginObject;
    MCObjectHandle target = plugin ? GetPluginPath(object) : object;
    if (!target || target == outline)
        return;
    const bool is3D = GetObjectType(target) == ObjectType::kPolygon3D;
    double z = 0;
    if (WorldPt3 first; is3D && Get3DVertex(target, 1, first))
        z = first.z;
    ClearVertices(target);
    const int16_t n = GetVertexCount(outline);
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        GetVertex(outline, i, p, type, radius);
        if (is3D)
            Add3DVertex(target, WorldPt3(p.x, p.y, z), true);
        else
            AddVertex(target, p, type, radius, true);
    }
    if (plugin)
        ResetObject(object);
}

void HostDrawing::SelectAll()
{
    DeselectAll();
    for (MCObjectHandle h = FirstMember(ActiveLayer()); h; h = NextObject(h))
        SetSelected(h, true);
}

MCObjectHandle HostDrawing::ConvertNurbsToSolid(MCObjectHandle h)
{
    const int16_t type = GetObjectType(h);
    WorldCube bounds;
    if ((type != ObjectType::kCurve3D && type != ObjectType::kSurface3D) || !Get3DBounds(h, bounds))
        return nullptr;
    return CreateSolidBox(bounds);
}

}  // namespace hostdoc
