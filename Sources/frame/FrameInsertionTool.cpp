/*
 * Runs the frame tools on a FrameToolData record that lasts from event to event. A reset loads its
 * sizes from the record format's defaults, a click stores the anchor, and the previews compute the
 * footprint from both. Creation does not use the stored anchor: it reads the clicked points from
 * the host again, makes path and object inside an undo event and then resets the record for the
 * next frame.
 */
#include "frame/FrameInsertionTool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text/CommandTitles.h"
#include "core/settings/ScopedProgramVariable.h"
#include "core/text/StringIds.h"
#include "frame/FrameFromPolygon.h"
#include "frame/FrameParameters.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUndo.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

IHostDocument& Doc() { return Host().Document(); }

MCObjectHandle Format(const char* name) { return Host().Records().GetRecordFormat(TXString(name)); }

// Positive degrees turn counterclockwise: (1,0) about the origin by 90 becomes (0,1).
WorldPt RotatedAbout(const WorldPt& point, const WorldPt& centre, double degrees)
{
    const double r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    const double dx = point.x - centre.x, dy = point.y - centre.y;
    return WorldPt(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}

bool IsFinitePoint(const WorldPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void DrawFootprint(const WorldPt corners[4], double z)
{
    for (int i = 0; i < 4; ++i) {
        const WorldPt& a = corners[i];
        const WorldPt& b = corners[(i + 1) % 4];
        Host().Tools().DrawPreviewLine(WorldPt3(a.x, a.y, z), WorldPt3(b.x, b.y, z));
    }
}

// The creation rectangle at p, the new object turned to the direction; null when the host made none.
VWObjectHandle CreateFrameAt(const FrameToolData& data, const WorldPt& p, double angle)
{
    // The corners from the lower left one upwards: the order in which the builder reads a frame's size.
    const double w = FrameInsertion::kDefaultWidth, h = FrameInsertion::kDefaultHeight;
    // With p = (100, 50) the corners are (100,50), (100,850), (700,850) and (700,50). The size
    // comes from the constants, not from the tool's record.
    const MCObjectHandle path = CreateFramePath(
        {p, WorldPt(p.x, p.y + h), WorldPt(p.x + w, p.y + h), WorldPt(p.x + w, p.y)});
    if (!path)
        return {};
    const VWObjectHandle frame(Host().PluginObjects().CreatePluginObject(TXString(data.objectType), WorldPt(0, 0), 0));
    // The path was made here, so a failure has to remove it along with any frame already created.
    if (!frame.IsSet() || !Host().PluginObjects().SetPluginPath(frame.GetHandle(), path)) {
        if (frame.IsSet())
            Doc().DeleteObject(frame.GetHandle(), false);
        Doc().DeleteObject(path, false);
        return {};
    }
    // Turning about p keeps the clicked corner in place.
    if (std::fabs(angle) > 0)
        frame.RotateAboutZ(angle, WorldPt3(p.x, p.y, 0));
    return frame;
}

// Tool points 0 and 1 (or 0 twice) in the plan; false without a finite first point.
bool ClickedPoints(WorldPt& p, WorldPt& q)
{
    IHostTools& tools = Host().Tools();
    WorldPt3 a, b;
    if (tools.GetToolPointCount() < 1 || !tools.GetToolPoint(0, a))
        return false;
    p = WorldPt(a.x, a.y);
    // With a single click both points are equal, and AngleOf then gives 0, an unturned frame.
    q = p;
    if (tools.GetToolPointCount() > 1 && tools.GetToolPoint(1, b))
        q = WorldPt(b.x, b.y);
    return IsFinitePoint(p) && IsFinitePoint(q);
}

}  // namespace

TXString FormatDefaultText(const TXString& format, int16_t field)
{
    const MCObjectHandle f = Host().Records().GetRecordFormat(format);
    return f ? Host().Records().GetRecordFieldDefault(f, field) : TXString();
}

double FormatDefaultNumber(const TXString& format, int16_t field)
{
    // atof reads the leading number and ignores what follows, so "600 mm" gives 600; empty or
    // non-numeric text gives 0.
    return std::atof(FormatDefaultText(format, field).c_str());
}

double AngleOf(const WorldPt& p, const WorldPt& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy, dx) * 180 / kPi;
}

void InitToolData3D(FrameToolData& data, const TXString& name)
{
    data = FrameToolData();
    // Names longer than 63 characters are cut, and the text stays terminated, which the later
    // conversions to TXString rely on.
    std::snprintf(data.objectType, sizeof data.objectType, "%s", name.c_str());
}

double GetToolDepth(const FrameToolData& data)
{
    const TXString stile = FormatDefaultText(TXString(data.objectType), FrameField::kStileProfile);
    const TXString panel = FormatDefaultText(TXString(data.objectType), FrameField::kPanel);
    const MCObjectHandle s = stile.IsEmpty() ? nullptr : Doc().GetNamedObject(stile);
    const MCObjectHandle p = panel.IsEmpty() ? nullptr : Doc().GetNamedObject(panel);
    WorldRect a, b;
    // Both symbols must exist and have bounds; one alone does not count. Heights of 20 and 45 give
    // a depth of 45.
    if (!s || !p || !Doc().Get2DBounds(s, a) || !Doc().Get2DBounds(p, b))
        return data.depth;
    return std::max(a.Height(), b.Height());
}

void ResetTool(FrameToolData& data)
{
    data.hasFirstPoint = false;
    // The fallbacks are written first: they remain when the format is missing, and GetToolDepth
    // returns this depth when it finds no symbols.
    data.width = FrameInsertion::kDefaultWidth;
    data.depth = FrameInsertion::kDefaultDepth;
    if (!Format(data.objectType))
        return;
    data.width = FormatDefaultNumber(TXString(data.objectType), FrameField::kWidth);
    data.depth = GetToolDepth(data);
}

void ResetTool3D(FrameToolData& data)
{
    // Unlike ResetTool this sets no fallbacks, so without the format the sizes already in the
    // record remain.
    data.hasFirstPoint = false;
    if (!Format(data.objectType))
        return;
    data.width = FormatDefaultNumber(TXString(data.objectType), FrameField::kWidth);
    data.height = FormatDefaultNumber(TXString(data.objectType), FrameField::kHeight);
    data.depth = GetToolDepth(data);
}

void AddFirstPoint(FrameToolData& data)
{
    IHostTools& tools = Host().Tools();
    WorldPt3 p;
    const int32_t n = tools.GetToolPointCount();
    // The latest point is taken, at index n - 1. An unusable one leaves the record as it was,
    // including an earlier first point.
    if (n < 1 || !tools.GetToolPoint(n - 1, p) || !IsFinitePoint(WorldPt(p.x, p.y)))
        return;
    data.hasFirstPoint = true;
    data.firstPoint = WorldPt(p.x, p.y);
}

void AddFirstPoint3D(FrameToolData& data) { AddFirstPoint(data); }

void RemoveFirstPoint(FrameToolData& data) { data.hasFirstPoint = false; }

void PreviewCorners(const FrameToolData& data, const WorldPt& m, WorldPt corners[4])
{
    WorldPt p = m;
    double angle = 0;
    // Before the first click the unturned footprint follows the mouse; afterwards it hangs on the
    // first point and turns towards the mouse. With the first point (0,0), m = (0,10), width 600
    // and depth 20 the angle is 90 and the corners are (0,0), (20,0), (20,600), (0,600).
    if (data.hasFirstPoint) {
        angle = AngleOf(data.firstPoint, m);
        p = data.firstPoint;
    }
    corners[0] = p;
    corners[1] = RotatedAbout(WorldPt(p.x, p.y - data.depth), p, angle);
    corners[2] = RotatedAbout(WorldPt(p.x + data.width, p.y - data.depth), p, angle);
    corners[3] = RotatedAbout(WorldPt(p.x + data.width, p.y), p, angle);
}

void DrawPreview(const FrameToolData& data)
{
    WorldPt m;
    if (!Host().Tools().GetCurrentToolPoint2D(m) || !IsFinitePoint(m))
        return;
    WorldPt corners[4];
    PreviewCorners(data, m, corners);
    // A named object, so that it lives until the lines are drawn; a temporary would end with its
    // own statement.
    const ScopedProgramVariable mode(FrameInsertion::kDrawingModeVariable, FrameInsertion::kPreviewDrawingMode);
    DrawFootprint(corners, 0);
}

void DrawPreview3D(const FrameToolData& data)
{
    WorldPt3 m3;
    if (!Host().Tools().GetCurrentToolPoint(m3) || !IsFinitePoint(WorldPt(m3.x, m3.y)))
        return;
    WorldPt corners[4];
    PreviewCorners(data, WorldPt(m3.x, m3.y), corners);
    const ScopedProgramVariable mode(FrameInsertion::kDrawingModeVariable, FrameInsertion::kPreviewDrawingMode);
    DrawFootprint(corners, 0);
    // Seen from above, the top outline would fall on the base, so the plan needs no more lines.
    if (Host().Classes().GetViewMode() == kViewModePlan)
        return;
    DrawFootprint(corners, data.height);
    for (const WorldPt& c : corners)
        Host().Tools().DrawPreviewLine(WorldPt3(c.x, c.y, 0), WorldPt3(c.x, c.y, data.height));
}

VWObjectHandle CreateFrame(FrameToolData& data)
{
    WorldPt p, q;
    // Checked before the undo event begins, so this return leaves no event open.
    if (!ClickedPoints(p, q))
        return {};
    IHostUndo& undo = Host().Undo();
    undo.SetUndoMethod(FrameInsertion::kUndoMode);
    undo.BeginUndoEvent(GetDialogCommandTitleString(kTitleFrameInsertion));
    const VWObjectHandle frame = CreateFrameAt(data, p, AngleOf(p, q));
    if (frame.IsSet()) {
        ResetTool(data);
        Doc().ResetObject(frame.GetHandle());
    } else if (const VWObjectHandle first = VWSelection::GetFirstSelected(); first.IsSet()) {
        Doc().DeleteObject(first.GetHandle(), false);
    }
    undo.EndUndoEvent();
    return frame;
}

VWObjectHandle CreateFrame3D(FrameToolData& data)
{
    WorldPt p, q;
    if (!ClickedPoints(p, q))
        return {};
    IHostUndo& undo = Host().Undo();
    undo.SetUndoMethod(FrameInsertion::kUndoMode);
    undo.BeginUndoEvent(GetDialogCommandTitleString(kTitleFrameInsertion3D));
    const VWObjectHandle frame = CreateFrameAt(data, p, AngleOf(p, q));
    if (frame.IsSet())
        ResetTool3D(data);
    undo.EndUndoEvent();
    // The regeneration follows the end of the undo event here, whereas CreateFrame does it inside.
    if (frame.IsSet())
        Doc().ResetObject(frame.GetHandle());
    return frame;
}

void RestartTool(FrameToolData& data)
{
    Host().Undo().SetUndoMethod(FrameInsertion::kUndoMode);
    Host().Tools().RequestToolSetUp();
    // Clears the first point too, so the next preview follows the mouse again.
    ResetTool(data);
    Host().Undo().EndOrDiscardUndoEvent();
}

void RestartTool3D(FrameToolData& data)
{
    Host().Undo().SetUndoMethod(FrameInsertion::kUndoMode);
    Host().Tools().RequestToolSetUp();
    ResetTool3D(data);
    Host().Undo().EndOrDiscardUndoEvent();
}
