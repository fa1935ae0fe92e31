/*
 * Turns three clicks into a rectangular worktop and draws the rectangle while it is being set. The
 * host holds the clicked points and they are read from there when needed; what lasts between calls
 * is the saved working plane in the state. Begin fills it, and Complete, End or the removal of the
 * last point writes it back, so Begin has to come first. Feedback and completion both take their
 * third corner from ThirdCorner.
 */
#include "worktop/WorktopCreationTool.h"

#include <cmath>

#include "core/text/CommandTitles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUndo.h"
#include "worktop/WorktopCreation.h"
#include "worktop/WorktopQueries.h"

namespace {

constexpr int16_t kFrontOffsetField = 2;

IHostTools& Tools() { return Host().Tools(); }

WorldPt3 Point(int32_t i)
{
    WorldPt3 p{0, 0, 0};
    Tools().GetToolPoint(i, p);
    return p;
}

WorldPt3 Minus(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x - b.x, a.y - b.y, a.z - b.z); }
double Length2D(const WorldPt3& v) { return std::hypot(v.x, v.y); }
WorldPt3 Unit2D(const WorldPt3& v)
{
    const double l = Length2D(v);
    return l > 0 ? WorldPt3(v.x / l, v.y / l, 0) : WorldPt3(0, 0, 0);
}

}  // namespace

// The depth is the full distance from P1 to P2, not the square distance to the line: P0 (0,0), P1
// (4,0) and P2 (7,4) give depth 5 and the corner (4,5). A P2 on the line counts as left of P0-P1;
// with P0 equal to P1 the result is P1.
WorldPt3 WorktopCreationTool::ThirdCorner(const WorldPt3& p0, const WorldPt3& p1, const WorldPt3& p2)
{
    const WorldPt3 d = Minus(p1, p0);
    WorldPt3 n = Unit2D(WorldPt3(d.y, -d.x, 0));
    const WorldPt3 toP2 = Minus(p2, p0);
    if (toP2.x * d.y - toP2.y * d.x <= 0)
        n = WorldPt3(-n.x, -n.y, 0);
    const WorldPt3 e = Minus(p2, p1);
    const double depth = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    return WorldPt3(p1.x + depth * n.x, p1.y + depth * n.y, p1.z);
}

void WorktopCreationTool::FollowFirstPoint() const
{
    if (Tools().GetToolPointCount() > 0)
        Host().Document().SetPlaneOrigin(Point(0));
}

void WorktopCreationTool::ShowHelp() const
{
    const int32_t clicks = Tools().GetToolPointCount();
    const int16_t text = clicks == 0 ? kCtlWorktopSetCorner : clicks == 1 ? kCtlWorktopSetRotationAndWidth
                                                                           : kCtlWorktopSetDepth;
    Tools().SetHelpText(GetDialogControlString(text));
}

void WorktopCreationTool::Begin(bool restoring)
{
    ShowHelp();
    // Read before FollowFirstPoint moves the origin. When restoring, the state already holds the
    // user's plane and must not be overwritten with the moved one.
    if (!restoring)
        ReadPlaneState(fState.savedPlane);
    FollowFirstPoint();
}

void WorktopCreationTool::End(bool restore)
{
    if (!restore)
        WritePlaneState(fState.savedPlane);
}

void WorktopCreationTool::PointAdded()
{
    FollowFirstPoint();
    ShowHelp();
}

void WorktopCreationTool::PointRemoved()
{
    if (Tools().GetToolPointCount() > 0)
        FollowFirstPoint();
    else
        WritePlaneState(fState.savedPlane);
    ShowHelp();
}

void WorktopCreationTool::DrawFeedback()
{
    FollowFirstPoint();
    const int32_t clicks = Tools().GetToolPointCount();
    WorldPt3 mouse{0, 0, 0};
    if (clicks == 0 || !Tools().GetCurrentToolPoint(mouse))
        return;
    const WorldPt3 p0 = Point(0);
    // ThirdCorner measures the depth in 3-D, so a difference in height would lengthen the
    // rectangle.
    mouse.z = p0.z;
    if (clicks == 1) {
        Tools().DrawFeedbackLine(p0, mouse);
        return;
    }
    const WorldPt3 p1 = Point(1);
    const WorldPt3 c2 = ThirdCorner(p0, p1, mouse);
    const WorldPt3 c3 = Minus(c2, Minus(p1, p0));
    Tools().DrawFeedbackLine(p0, p1);
    Tools().DrawFeedbackLine(p1, c2);
    Tools().DrawFeedbackLine(c2, c3);
    Tools().DrawFeedbackLine(c3, p0);
}

int32_t WorktopCreationTool::Query() const { return Host().Tools().QueryToolInterface(); }

void WorktopCreationTool::EditDefaults()
{
    IHostUndo& undo = Host().Undo();
    undo.PrepareUndo(UndoKind::kObjectEdit, TXString());
    Host().PluginObjects().EditFormatDefaults(kWorktopObjectName);
    undo.EndUndoEvent();
    FollowFirstPoint();
}

VWObjectHandle WorktopCreationTool::Complete()
{
    WritePlaneState(fState.savedPlane);
    if (Tools().GetToolPointCount() < 3)
        return VWObjectHandle();
    WorldPt3 p0 = Point(0), p1 = Point(1);
    const WorldPt3 p2 = Point(2);
    WorldPt3 c2 = ThirdCorner(p0, p1, p2);
    const WorldPt3 l = Unit2D(Minus(p1, c2)), m = Unit2D(Minus(p1, p0));
    const double width = Length2D(Minus(p1, p0));
    WorldPt3 c3(c2.x - width * m.x, c2.y - width * m.y, c2.z);
    // Keeps the outline counter-clockwise whichever side the depth lies on. For P0 (0,0), P1 (4,0)
    // and P2 (4,3) the first test holds, and after the swaps the loop is (4,0), (4,3), (0,3),
    // (0,0).
    if ((m.x >= 0 && l.y < 0) || (m.x <= 0 && l.y > 0) || (m.x == 0 && m.y < 0 && l.y == 0 && l.x < 0) ||
        (m.x == 0 && m.y > 0 && l.y == 0 && l.x > 0)) {
        std::swap(c2, c3);
        std::swap(p0, p1);
    }
    IHostUndo& undo = Host().Undo();
    undo.PrepareUndo(UndoKind::kObjectEdit, GetDialogCommandTitleString(kTitleCreateWorktop));
    const double w = Length2D(Minus(c2, c3)), d = Length2D(Minus(c3, p0));
    VWPolyLine3D a, b, c, e;
    // The longer pair of sides goes in as left and right, the shorter as front and back; equal
    // lengths take the second branch.
    if (d > w) {
        a = SideLine(c3, c2), b = SideLine(c2, p1), c = SideLine(p1, p0), e = SideLine(p0, c3);
    } else {
        a = SideLine(p0, c3), b = SideLine(c3, c2), c = SideLine(c2, p1), e = SideLine(p1, p0);
    }
    const VWPolyLine3D outline = JoinSideLines({&a, &b, &c, &e});
    const VWObjectHandle worktop = CreateWorktopFromOutline(outline, a, c, e, b, {});
    if (worktop.IsSet()) {
        // No cabinet tops are passed on that could lift the worktop, so it is moved to the height
        // of the clicks here.
        worktop.Move3D(0, 0, p0.z);
        SetWorktopRealParameter(worktop, 0, kFrontOffsetField);
        VWObjectHandle(worktop).Reset();
    }
    // Reached without a worktop too, so that the undo step is closed in either case.
    undo.EndUndoEvent();
    return worktop;
}
