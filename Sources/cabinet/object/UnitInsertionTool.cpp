#include "cabinet/object/UnitInsertionTool.h"

#include <cmath>

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMPIOPreferencesDialog.h"
#include "core/text/CommandTitles.h"
#include "core/settings/ScopedProgramVariable.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWObjectList.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUndo.h"
#include "sdk/IHostUnits.h"

namespace UnitTool {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAngleTolerance = 1e-13;

bool IsFinite(const WorldPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool IsFinite(const WorldPt3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
WorldPt Plan(const WorldPt3& p) { return WorldPt(p.x, p.y); }

WorldPt RotatedAbout(const WorldPt& point, const WorldPt& centre, double degrees)
{
    const double r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    const double dx = point.x - centre.x, dy = point.y - centre.y;
    return WorldPt(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}

// The plan outline from the rotation centre r: the back-left corner at r plus the insertion offset.
void PlanCorners(const WorldPt& r, double angle, bool turn, const WorldPt3& offset, double width, double depth,
                 WorldPt corners[4])
{
    const WorldPt b(r.x + offset.x, r.y + offset.y);
    corners[0] = b;
    corners[1] = WorldPt(b.x, b.y - depth);
    corners[2] = WorldPt(b.x + width, b.y - depth);
    corners[3] = WorldPt(b.x + width, b.y);
    if (turn && std::fabs(angle) > kAngleTolerance)
        for (int i = 0; i < 4; ++i)
            corners[i] = RotatedAbout(corners[i], r, angle);
}

// A default dimension text of the type's format read in document units; false when it does not read.
bool ReadDefaultLength(MCObjectHandle format, int16_t field, double& length)
{
    double value = 0;
    if (!Host().Units().DimensionTextToLength(Host().Records().GetRecordFieldDefault(format, field), value) ||
        !std::isfinite(value))
        return false;
    length = value;
    return true;
}

template <class State>
int32_t ReadDefaults(State& state)
{
    if (const MCObjectHandle format = Host().Records().GetRecordFormat(kCabinetObjectName)) {
        ReadDefaultLength(format, CabinetParameter::kWidth, state.width);
        ReadDefaultLength(format, CabinetParameter::kHeight, state.height);
        ReadDefaultLength(format, CabinetParameter::kDepth, state.depth);
        return 0;
    }
    CabinetFavouriteDefaults values;
    if (ReadCabinetFavouriteDefaults(values)) {
        state.width = values.width;
        state.height = values.height;
        state.depth = values.depth;
        state.insertionPoint = values.insertionPoint;
    }
    return 0;
}

// The last point the host recorded; false without a finite one.
bool LastToolPoint(WorldPt3& p)
{
    IHostTools& tools = Host().Tools();
    const int32_t n = tools.GetToolPointCount();
    return n >= 1 && tools.GetToolPoint(n - 1, p) && IsFinite(p);
}

// Tool points 0 and 1 (0 twice after one click); false without a finite first point.
bool ClickedPoints(WorldPt3& p0, WorldPt3& p1)
{
    IHostTools& tools = Host().Tools();
    if (tools.GetToolPointCount() < 1 || !tools.GetToolPoint(0, p0) || !IsFinite(p0))
        return false;
    p1 = p0;
    WorldPt3 second;
    if (tools.GetToolPointCount() >= 2 && tools.GetToolPoint(1, second) && IsFinite(second))
        p1 = second;
    return true;
}

double PlacementAngle(const WorldPt3& p0, const WorldPt3& p1)
{
    const double angle = DirectionAngle(Plan(p0), Plan(p1));
    return Host().Tools().IsShiftDown() ? std::round(angle) : angle;
}

// Placed and named: the tool's insertion corner written, the object regenerated and selected.
template <class State>
void FinishPlacement(State& state, MCObjectHandle object)
{
    Host().Undo().AddAfterCreation(object);
    ReadDefaults(state);
    if (const MCObjectHandle record = Host().Records().GetParametricRecord(object))
        Host().Records().SetRecordFieldLong(record, CabinetParameter::kInsertionPoint, state.insertionPoint);
    Host().Document().ResetObject(object);
    VWObjectList selected;
    selected.Append(VWObjectHandle(object));
    VWSelection::SelectOnly(selected);
}

template <class State, class Create>
MCObjectHandle Place(State& state, int16_t title, Create create)
{
    WorldPt3 p0, p1;
    if (!ClickedPoints(p0, p1))
        return nullptr;
    IHostUndo& undo = Host().Undo();
    undo.SetUndoMethod(kUndoMode);
    undo.BeginUndoEvent(GetDialogCommandTitleString(title));
    const MCObjectHandle object = create(p0, PlacementAngle(p0, p1));
    if (object)
        FinishPlacement(state, object);
    undo.EndUndoEvent();
    return object;
}

template <class State>
void EditDefaults(State& state, int16_t title)
{
    IHostUndo& undo = Host().Undo();
    undo.SetUndoMethod(kUndoMode);
    undo.BeginUndoEvent(GetDialogCommandTitleString(title));
    Host().PluginObjects().EditFormatDefaults(kCabinetObjectName);
    ReadDefaults(state);
    undo.EndOrDiscardUndoEvent();
}

}  // namespace

double DirectionAngle(const WorldPt& a, const WorldPt& b)
{
    const double x = b.x - a.x, y = b.y - a.y;
    const double length = std::sqrt(x * x + y * y);
    if (length == 0)
        return 0;
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, x / length))) * 180 / kPi;
    // Below the x axis, and along it, the angle counts negative: -x gives -180.
    return y <= 0 ? -angle : angle;
}

WorldPt3 InsertionOffset(int32_t code, double width, double height, double depth)
{
    if (code < 0 || code > 7)
        return WorldPt3(0, 0, 0);
    const bool front = code % 2 == 0;
    const bool right = code % 4 >= 2;
    const bool top = code < 4;
    return WorldPt3(right ? -width : 0, front ? depth : 0, top ? -height : 0);
}

void PreviewCorners(const UnitToolState& state, const WorldPt& cursor, WorldPt corners[4])
{
    WorldPt r = cursor;
    double angle = 0;
    if (state.firstPointSet) {
        angle = DirectionAngle(state.firstPoint, cursor);
        r = state.firstPoint;
    }
    PlanCorners(r, angle, state.firstPointSet != 0,
                InsertionOffset(state.insertionPoint, state.width, state.height, state.depth), state.width,
                state.depth, corners);
}

void PreviewCorners(const UnitToolState3D& state, const WorldPt3& cursor, WorldPt3 corners[8])
{
    WorldPt3 r = cursor;
    double angle = 0;
    if (state.firstPointSet) {
        angle = DirectionAngle(Plan(state.firstPoint), Plan(cursor));
        r = state.firstPoint;
    }
    const WorldPt3 offset = InsertionOffset(state.insertionPoint, state.width, state.height, state.depth);
    WorldPt plan[4];
    PlanCorners(Plan(r), angle, state.firstPointSet != 0, offset, state.width, state.depth, plan);
    const double bottom = r.z + offset.z;
    for (int i = 0; i < 4; ++i) {
        corners[i] = WorldPt3(plan[i].x, plan[i].y, bottom);
        corners[i + 4] = WorldPt3(plan[i].x, plan[i].y, bottom + state.height);
    }
}

int32_t ReadToolDefaults(UnitToolState& state) { return ReadDefaults(state); }
int32_t ReadToolDefaults(UnitToolState3D& state) { return ReadDefaults(state); }

void OnFirstClick(UnitToolState& state)
{
    WorldPt3 p;
    if (!LastToolPoint(p))
        return;
    state.firstPointSet = 1;
    state.firstPoint = Plan(p);
}

void OnFirstClick(UnitToolState3D& state)
{
    WorldPt3 p;
    if (!LastToolPoint(p))
        return;
    state.firstPointSet = 1;
    state.firstPoint = p;
}

void OnReset(UnitToolState& state) { state.firstPointSet = 0; }
void OnReset(UnitToolState3D& state) { state.firstPointSet = 0; }

void DrawPreview(const UnitToolState& state)
{
    WorldPt cursor;
    if (!Host().Tools().GetCurrentToolPoint2D(cursor) || !IsFinite(cursor))
        return;
    WorldPt c[4];
    PreviewCorners(state, cursor, c);
    const ScopedProgramVariable mode(kDrawingModeVariable, kPreviewDrawingMode);
    for (int i = 0; i < 4; ++i)
        Host().Tools().DrawPreviewLine(WorldPt3(c[i].x, c[i].y, 0), WorldPt3(c[(i + 1) % 4].x, c[(i + 1) % 4].y, 0));
}

void DrawPreview(const UnitToolState3D& state)
{
    IHostTools& tools = Host().Tools();
    WorldPt3 cursor;
    if (!tools.GetCurrentToolPoint(cursor) || !IsFinite(cursor))
        return;
    WorldPt3 c[8];
    PreviewCorners(state, cursor, c);
    const ScopedProgramVariable mode(kDrawingModeVariable, kPreviewDrawingMode);
    for (int i = 0; i < 4; ++i)
        tools.DrawFeedbackLine3D(c[i], c[(i + 1) % 4]);
    // A plan view looks straight down on the base: the rest of the box would lie on it.
    if (!tools.IsViewRotated())
        return;
    for (int i = 0; i < 4; ++i) {
        tools.DrawFeedbackLine3D(c[i], c[i + 4]);
        tools.DrawFeedbackLine3D(c[i + 4], c[(i + 1) % 4 + 4]);
    }
}

MCObjectHandle CreateUnit(UnitToolState& state)
{
    return Place(state, kCmdTitleUnitTool, [](const WorldPt3& p0, double angle) {
        return Host().PluginObjects().CreatePluginObject(kCabinetObjectName, Plan(p0), angle);
    });
}

MCObjectHandle CreateUnit(UnitToolState3D& state)
{
    return Place(state, kCmdTitleUnitTool3D, [](const WorldPt3& p0, double angle) {
        TransformMatrix placement = angle != 0 ? TransformMatrix::RotationZ(angle) : TransformMatrix::Identity();
        placement.SetOffset(p0);
        return Host().PluginObjects().CreatePluginObjectAt(kCabinetObjectName, placement);
    });
}

void EditPreferences(UnitToolState& state) { EditDefaults(state, kCmdTitleUnitPreferences); }
void EditPreferences(UnitToolState3D& state) { EditDefaults(state, kCmdTitleUnitPreferences3D); }

}  // namespace UnitTool
