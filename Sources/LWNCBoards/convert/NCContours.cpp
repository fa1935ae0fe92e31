// NC contours from drawn objects: the object (or a copy, or a polyline made from it) becomes the path of a
// new "LW NC Contour"; older polyline and contour objects are rebuilt with their settings.

#include <cmath>

#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "LWNCBoards/convert/NCConvertObjects.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/files/DebugTrace.h"
#include "core/text/Tolerance.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostUndo.h"

namespace {

constexpr int16_t kLegacyContourName = 21987;

IHostDocument& Doc() { return Host().Document(); }

// The undo entry comes first because it needs the object while it still exists. Null is ignored.
void RemoveWithUndo(MCObjectHandle h)
{
    if (!h)
        return;
    Host().Undo().AddBeforeDeletion(h);
    Doc().DeleteObject(h, true);
}

// A temporary object the conversion made and no longer needs; it never stood in the drawing for the user.
void Discard(MCObjectHandle h)
{
    if (h)
        Doc().DeleteObject(h, false);
}

}  // namespace

// The legacy name comes from a string table and can be empty; CreateContourFromPath checks for
// that before it creates anything.
TXString GetContourTypeName(bool legacy) { return legacy ? GetNCObjectString(kLegacyContourName) : TXString("LW NC Contour"); }

bool IsForbiddenContourSource(const TXString& typeName)
{
    // Letter case does not matter. The general machining conversion refuses the same types through
    // this test.
    return typeName.EqualNoCase("LW KM PIO") || typeName.EqualNoCase("LW Worktop");
}

bool HasOnlyCornerAndArcVertices(MCObjectHandle polyline)
{
    // Vertex indices run from 1 to count, and a path without vertices passes.
    const int16_t count = Doc().GetVertexCount(polyline);
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt at;
        int16_t type = 0;
        double radius = 0;
        Doc().GetVertex(polyline, i, at, type, radius);
        if (type != VertexType::kCorner && type != VertexType::kArc)
            return false;
    }
    return true;
}

// Picks the conversion by object type. cannotConvert marks a kind that has no conversion, error an
// attempt that failed. Both are only raised here, not cleared, so a caller can pass the same two
// flags for many objects.
MCObjectHandle ConvertObjectToContour(MCObjectHandle object, NCConvertContext& context, bool& cannotConvert, bool& error)
{
    if (!object) {
        cannotConvert = true;
        return nullptr;
    }
    switch (Doc().GetObjectType(object)) {
    case ObjectType::kLine: return ConvertLineToContour(object, context, error);
    case ObjectType::kRectangle:
    case ObjectType::kOval:
    case ObjectType::kPolygon:
    // These shapes are handed over as the path themselves, without a copy, so no separate source
    // is removed afterwards.
    case ObjectType::kRoundRect: return CreateContourFromPath(object, context, error);
    case ObjectType::kArc: return ConvertArcToContour(object, context, error);
    case ObjectType::kPolyline: return ConvertPolylineToContour(object, context, error);
    case ObjectType::kPluginObject: return ConvertPluginObjectToContour(object, context, cannotConvert, error);
    case ObjectType::kCurve3D: return ConvertNurbsToContour(object, context, error);
    default: cannotConvert = true; return nullptr;
    }
}

MCObjectHandle CreateContourFromPath(MCObjectHandle path, NCConvertContext& context, bool& error)
{
    // Read before the creation, which takes the path over; the profile group is handed to the new
    // object further down.
    const MCObjectHandle profile = Host().PluginObjects().GetPluginProfileGroup(path);
    const TXString name = GetContourTypeName(context.legacyContourName);
    DebugTrace("Trying to generate a %s", name.c_str());
    if (name.IsEmpty()) {
        DebugTrace("Empty Contour PIO Name");
        error = true;
        return nullptr;
    }
    Host().PluginObjects().SetPluginCreationMode(name, PluginCreationMode::kMode0);
    PIOCreateKonturzug contour(context.legacyContourName);
    contour.SetTypeName(name.c_str());
    const MCObjectHandle made = contour.CreateAlongPath(path);
    if (!made) {
        DebugTrace("No object returned by CreateCustomObjectPath");
        error = true;
        return nullptr;
    }
    if (profile)
        Host().PluginObjects().SetPluginProfileGroup(made, profile);
    Host().Undo().AddAfterCreation(made);
    // Checks the path the new object really holds, which need not have the vertices of the source.
    // A vertex of another type only raises the warning flag for the report; the contour stays.
    const MCObjectHandle kept = Host().PluginObjects().GetPluginPath(made);
    if (kept && !HasOnlyCornerAndArcVertices(kept)) {
        context.bezierVertexFound = true;
        DebugTrace("Warning: path contains non-corner non-arc vertex");
    }
    return made;
}

MCObjectHandle ConvertLineToContour(MCObjectHandle line, NCConvertContext& context, bool& error)
{
    WorldPt s, e;
    if (!Doc().GetLine(line, s, e)) {
        error = true;
        return nullptr;
    }
    // The polyline gets two extra vertices, at half and at three quarters of the line: a line from
    // 0 to 100 becomes 0, 50, 75, 100, all of them corners.
    const WorldPt m((s.x + e.x) / 2, (s.y + e.y) / 2);
    const WorldPt q((m.x + e.x) / 2, (m.y + e.y) / 2);
    const MCObjectHandle polyline = Doc().CreatePolyline();
    if (!polyline) {
        error = true;
        return nullptr;
    }
    for (const WorldPt& p : {s, m, q, e})
        Doc().AddVertex(polyline, p, VertexType::kCorner, 0, true);
    const MCObjectHandle made = CreateContourFromPath(polyline, context, error);
    // The line goes only once its contour stands.
    if (made)
        RemoveWithUndo(line);
    else
        Discard(polyline);
    return made;
}

MCObjectHandle ConvertArcToContour(MCObjectHandle arc, NCConvertContext& context, bool& error)
{
    WorldRect box;
    double start = 0, sweep = 0;
    if (!Doc().GetArc(arc, box, start, sweep)) {
        error = true;
        return nullptr;
    }
    // The sweep is signed, so -360 counts as a full circle too. A circle becomes the path itself,
    // a segment is copied first.
    if (IsNearlyEqualWithin(std::fabs(sweep), 360, 1e-9))
        return ConvertCircleToContour(arc, context, error);
    return ConvertArcSegmentToContour(arc, context, error);
}

MCObjectHandle ConvertCircleToContour(MCObjectHandle circle, NCConvertContext& context, bool& error)
{
    const MCObjectHandle made = CreateContourFromPath(circle, context, error);
    if (!made) {
        DebugTrace("Kontur aus Kreis konnte nicht erzeugt werden!");
        error = true;
    }
    return made;
}

MCObjectHandle ConvertArcSegmentToContour(MCObjectHandle arc, NCConvertContext& context, bool& error)
{
    // Working on a copy leaves the arc whole when the creation fails; then only the copy is
    // discarded. After success the arc goes unless the context keeps the sources.
    const MCObjectHandle copy = Doc().DuplicateObject(arc);
    if (!copy) {
        error = true;
        return nullptr;
    }
    Doc().SetFillPattern(copy, 0);
    const MCObjectHandle made = CreateContourFromPath(copy, context, error);
    if (!made)
        Discard(copy);
    else if (!context.keepSources)
        RemoveWithUndo(arc);
    return made;
}

MCObjectHandle ConvertPolylineToContour(MCObjectHandle polyline, NCConvertContext& context, bool& error)
{
    const MCObjectHandle copy = Doc().ConvertToPolylineWithTangentVertices(polyline);
    if (!copy) {
        DebugTrace("No object returned by ConvertToPolylineWithTangentVertices");
        error = true;
        return nullptr;
    }
    const MCObjectHandle made = CreateContourFromPath(copy, context, error);
    // The polyline goes only once its contour stands.
    if (made)
        RemoveWithUndo(polyline);
    else
        Discard(copy);
    return made;
}

MCObjectHandle ConvertNurbsToContour(MCObjectHandle curve, NCConvertContext& context, bool& error)
{
    // The polyline is an intermediate object; if no contour comes of it, it is discarded without
    // an undo entry.
    const MCObjectHandle polyline = Doc().ConvertNurbsToPolyline(curve, 0);
    if (!polyline) {
        DebugTrace("Cannot convert NURBS into Polyline");
        error = true;
        return nullptr;
    }
    const MCObjectHandle made = CreateContourFromPath(polyline, context, error);
    if (!made)
        Discard(polyline);
    return made;
}

MCObjectHandle ConvertPluginObjectToContour(MCObjectHandle object, NCConvertContext& context, bool& cannotConvert, bool& error)
{
    const TXString name = GetPluginTypeName(object);
    if (IsForbiddenContourSource(name)) {
        DebugTrace("Trying to convert forbidden PIO %s to contour", name.c_str());
        cannotConvert = true;
        return nullptr;
    }
    // The contour kinds are tested before the general case because only RebuildOldContour carries
    // their parameters over; any other plug-in object contributes just its path.
    if (IsNCPolylineContourName(name))
        return RebuildOldContour(object, context, error);
    if (IsNCContourTrainName(name)) {
        // A contour train is refused while contours are created under the legacy name.
        if (context.legacyContourName) {
            cannotConvert = true;
            return nullptr;
        }
        return RebuildOldContour(object, context, error);
    }
    // A failure here leaves the plug-in object in the drawing; it is removed only after its
    // contour exists.
    const MCObjectHandle made = CreateContourFromObjectPath(object, context, error);
    if (!made) {
        DebugTrace("Cannot create contour out of path of PIO");
        error = true;
        return nullptr;
    }
    RemoveWithUndo(object);
    Doc().ResetObject(made);
    return made;
}

MCObjectHandle CreateContourFromObjectPath(MCObjectHandle object, NCConvertContext& context, bool& error)
{
    // The path's coordinates are relative to its object, so the contour is made from a copy of the
    // path and then moved by the object's offset.
    TransformMatrix matrix;
    Doc().GetMatrix(object, matrix);
    const WorldPt3 offset = matrix.Offset();
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(object);
    if (!path) {
        DebugTrace("Cannot get object path");
        error = true;
        return nullptr;
    }
    const MCObjectHandle copy = Doc().DuplicateObject(path);
    if (!copy) {
        DebugTrace("Cannot duplicate object path");
        error = true;
        return nullptr;
    }
    Host().Undo().AddAfterCreation(copy);
    // Measured before the creation takes the copy over, and therefore still in the object's own
    // coordinates.
    WorldRect box;
    Doc().Get2DBounds(copy, box);
    const MCObjectHandle made = CreateContourFromPath(copy, context, error);
    if (!made) {
        DebugTrace("Cannot create new contour");
        Discard(copy);
        error = true;
        return nullptr;
    }
    // The object's translation only: a turned object's path keeps its own frame's orientation.
    Doc().Move3D(made, offset.x, offset.y, offset.z);
    if (!box.IsEmpty()) {
        // The box follows the same shift as the contour: left 10 and right 60 with an offset.x of
        // 200 become 210 and 260. The arguments run top, left, bottom, right.
        box = WorldRect(box.top + offset.y, box.left + offset.x, box.bottom + offset.y, box.right + offset.x);
        context.boxes.push_back(box);
    }
    return made;
}

void CopyContourParameters(MCObjectHandle oldObject, MCObjectHandle newContour, const NCConvertContext& context)
{
    const XPIOPolyLine old(oldObject, true);
    XPIOPolyLine contour(newContour, true);
    // Replaces the whole parameter block in memory; the object itself changes only with the write
    // below, and RebuildOldContour resets it afterwards.
    contour.SetParameters(old.GetParameters());
    // The legacy form carries the sequence number and the string-table words.
    if (context.legacyContourName)
        contour.WriteParameters();
    else
        contour.WriteParametersEnglish();
}

MCObjectHandle RebuildOldContour(MCObjectHandle oldObject, NCConvertContext& context, bool& error)
{
    const MCObjectHandle made = CreateContourFromObjectPath(oldObject, context, error);
    if (!made) {
        DebugTrace("Cannot create contour out of path of old contour");
        error = true;
        return nullptr;
    }
    // The parameters are read from the old object, so it must still exist here. The reset comes
    // last so that the new contour is rebuilt with them.
    CopyContourParameters(oldObject, made, context);
    RemoveWithUndo(oldObject);
    Doc().ResetObject(made);
    return made;
}
