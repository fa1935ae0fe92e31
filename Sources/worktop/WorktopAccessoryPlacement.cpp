/*
 * Works out in plan where worktop accessories lie, moves their symbols there and finds the
 * accessory under a point. An entry's size, alignment codes and turn become four corners, which
 * are stored in the entry's footprint. The hit test later reads that footprint, adds an origin
 * derived from the whole list and applies the path's matrix, so the corners must be computed
 * before a search. Where the article's symbol matters, its extent is measured on a temporary
 * instance in the document. Nothing is kept here between calls; results live in the entries and
 * the output arguments.
 */
#include "worktop/WorktopAccessoryPlacement.h"

#include <cmath>

#include "core/text/Tolerance.h"
#include "geometry/VWPolyLine.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTools.h"

namespace {

using namespace AccessoryAlignment;

// The symbol's bounds placed at the origin without turn; false without the symbol.
bool SymbolBounds(const TXString& name, WorldCube& bounds)
{
    IHostDocument& document = Host().Document();
    const MCObjectHandle definition = name.IsEmpty() ? nullptr : document.GetNamedObject(name);
    if (!definition)
        return false;
    // The definition is measured through a temporary instance at the origin, so minX and minY tell
    // how far the symbol's geometry lies from its own insertion point. The instance is deleted
    // whether or not its bounds could be read.
    const MCObjectHandle probe = document.CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    if (!probe)
        return false;
    const bool ok = document.Get3DBounds(probe, bounds);
    document.DeleteObject(probe, false);
    return ok;
}

bool SameText(const TXString& a, const TXString& b) { return a.EqualNoCase(b.view()); }

}  // namespace

// The centre lies at distance zero from itself, so turning it leaves it in place and the four
// points share one fixed pivot. With centre (0, 0) and 90 degrees, (10, 0) becomes (0, 10).
void TurnCorners(WorldPt3 (&points)[4], WorldPt3& centre, double angle)
{
    const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    auto turn = [&](WorldPt3& p) {
        const double x = p.x - centre.x, y = p.y - centre.y;
        p = WorldPt3(centre.x + x * c - y * s, centre.y + y * c + x * s, p.z);
    };
    for (WorldPt3& p : points)
        turn(p);
    turn(centre);
}

void ComputeAccessoryCorners(WorktopAccessoryEntry& entry, const WorldPt3& at, double angle, WorldPt3 (&corners)[4])
{
    const double x = at.x, y = at.y, z = at.z, W = entry.GetWidth(), L = entry.GetLength();
    const int32_t cx = entry.modeX, cy = entry.modeY;
    double left = 0, right = 0, far = 0, near = 0;
    bool known = true;
    // Across: corners 1 and 4 at `left`, 2 and 3 at `right`; along: 1 and 2 at `far`, 3 and 4 at `near`.
    if ((cx == kBySymbol && cy == kBySymbol) || cx == kLeft) {
        left = x;
        right = x + W;
    } else if (cx == kRight) {
        // `left` names a pair of corners, not the smaller value: x 1000 and W 600 give left 1000
        // and right 400. This reverses the winding compared with kLeft.
        left = x;
        right = x - W;
    } else if (cx == kMiddle) {
        left = x - W / 2;
        right = x + W / 2;
    } else {
        known = false;
    }
    if (cx == kBySymbol && cy == kBySymbol) {
        far = y + L;
        near = y;
    } else if (cx == kBySymbol) {
        known = false;
    } else if (cy == kLower) {
        far = y + L;
        near = y;
    } else if (cy == kUpper) {
        far = y - L;
        near = y;
    } else if (cy == kMiddle) {
        far = y + L / 2;
        near = y - L / 2;
    } else {
        known = false;
    }
    // Corners are written only when both axes are known. Otherwise the values passed in are still
    // turned and copied to the footprint below, so the caller's array has to hold real points.
    if (known) {
        corners[0] = WorldPt3(left, far, z);
        corners[1] = WorldPt3(right, far, z);
        corners[2] = WorldPt3(right, near, z);
        corners[3] = WorldPt3(left, near, z);
    }
    // The pivot is the entry's own placement, not `at`; when the two differ, the rectangle swings
    // about the placement.
    WorldPt3 centre = entry.placement;
    TurnCorners(corners, centre, angle);
    entry.footprint[0] = WorldPt(corners[0].x, corners[0].y);
    entry.footprint[1] = WorldPt(corners[1].x, corners[1].y);
    // Corner 4 goes in before corner 3, so the footprint holds two rows rather than a ring.
    entry.footprint[2] = WorldPt(corners[3].x, corners[3].y);
    entry.footprint[3] = WorldPt(corners[2].x, corners[2].y);
}

void ComputeAccessoryCornersOrdered(WorktopAccessoryEntry& entry, const WorldPt3& at, double angle,
                                    WorldPt3 (&corners)[4])
{
    ComputeAccessoryCorners(entry, at, angle, corners);
    const int32_t cx = entry.modeX, cy = entry.modeY;
    // Exactly one axis runs backwards in these pairs, which reverses the winding. With kRight and
    // kUpper both run backwards and the winding stays. The mirrored footprint therefore reads the
    // ring from its other end: corners 4, 3, 2, 1.
    const bool mirrored = (cx == kLeft && cy == kUpper) || (cx == kMiddle && cy == kUpper) ||
                          (cx == kRight && cy == kMiddle) || (cx == kRight && cy == kLower);
    if (!mirrored)
        return;
    entry.footprint[0] = WorldPt(corners[3].x, corners[3].y);
    entry.footprint[1] = WorldPt(corners[2].x, corners[2].y);
    entry.footprint[2] = WorldPt(corners[0].x, corners[0].y);
    entry.footprint[3] = WorldPt(corners[1].x, corners[1].y);
}

void PlaceAccessorySymbol(VWObjectHandle& object, const WorktopAccessoryEntry& entry, const WorldPt3& insertion,
                          bool in3D)
{
    if (!object.IsSet())
        return;
    const int32_t cx = entry.modeX, cy = entry.modeY;
    WorldCube bounds;
    double x = insertion.x, y = insertion.y;
    if (SymbolBounds(entry.GetArticle(), bounds)) {
        // Adding -minX brings the symbol's left edge onto the insertion point: insertion 1000 and
        // minX -50 give 1050. An axis aligned by symbol keeps the symbol's own insertion point,
        // and without a symbol nothing is shifted.
        if (cx != kBySymbol)
            x += -bounds.minX;
        if (cy != kBySymbol)
            y += -bounds.minY;
    }
    const double W = entry.GetWidth(), L = entry.GetLength();
    const double d = entry.flag2 ? entry.value3 : 0;
    double tx = 0, ty = 0;
    if (cx == kBySymbol && cy == kBySymbol) {
        tx = insertion.x;
        ty = insertion.y;
    } else if ((cx == kLeft || cx == kRight || cx == kMiddle) && (cy == kLower || cy == kMiddle || cy == kUpper)) {
        // Continuing with kRight and W 600, 1050 - 600 = 450 puts the left edge at 400, so a
        // symbol 600 wide ends at the insertion point.
        tx = cx == kLeft ? x : cx == kRight ? x - W : x - W / 2;
        ty = cy == kLower ? y : cy == kMiddle ? y - L / 2 : y - L;
    } else {
        // A pair with kBySymbol on one axis only, or an unknown code, leaves the object where it
        // is.
        return;
    }
    if (in3D)
        object.Move3D(tx, ty, -d);
    else
        Host().Document().Move2D(object.GetHandle(), tx, ty);
}

WorldPt3 GetAccessoryOrigin(const VWObjectHandle& worktop, const WorktopAccessoryEntries& entries)
{
    const WorldPt3 at = worktop.GetMatrixOffset3D();
    double offsetX = 0, offsetY = 0;
    for (const WorktopAccessoryEntry& entry : entries) {
        const double W = entry.GetWidth(), L = entry.GetLength();
        double dx = 0, dy = 0;
        if (entry.modeX == kBySymbol && entry.modeY == kBySymbol) {
            WorldCube bounds;
            // Each entry aligned by symbol places and deletes a probe, so even asking for the
            // origin touches the document.
            if (SymbolBounds(entry.GetArticle(), bounds)) {
                dx = -bounds.maxX;
                dy = bounds.maxY;
            }
        } else {
            dx = entry.modeX == kMiddle ? -W / 2 : entry.modeX == kRight ? -W : 0;
            dy = entry.modeY == kLower ? L : entry.modeY == kMiddle ? L / 2 : 0;
        }
        const double x = entry.placement.x + dx, y = entry.placement.y + dy;
        // With placement.x 100, W 600 and kRight, x is -500 and the origin moves to at.x + 500. A
        // reach within the tolerance of zero counts as none.
        if (IsClearlyLess(x, 0.0))
            offsetX = x;
        if (IsClearlyGreater(y, 0.0))
            offsetY = y;
    }
    return WorldPt3(at.x - offsetX, at.y - offsetY, at.z);
}

int32_t FindAccessoryEntryAtPoint(const WorktopAccessoryEntries& entries, const WorldPt& point,
                                  const WorldPt3& origin, const TransformMatrix& transform)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        VWPolyLine outline;
        // This order turns the two stored rows back into a ring; 0, 1, 2, 3 would give an outline
        // that crosses itself.
        for (int k : {0, 1, 3, 2}) {
            const WorldPt c = entries[i].footprint[k];
            outline.AddVertex(transform.TransformPoint(WorldPt(c.x + origin.x, c.y + origin.y)));
        }
        // A point on the outline is a hit, and where footprints overlap the lower index wins.
        if (outline.ContainsPointOrOnOutline(point))
            return int32_t(i);
    }
    return -1;
}

int32_t FindAccessoryAtCursor(const VWObjectHandle& worktop, const WorldPt3& cursor,
                              const WorktopAccessoryEntries& entries)
{
    if (!worktop.IsSet())
        return -1;
    const VWObjectHandle path(Host().PluginObjects().GetPluginPath(worktop.GetHandle()));
    const TransformMatrix transform = path.IsSet() ? path.GetMatrix() : TransformMatrix();
    return FindAccessoryEntryAtPoint(entries, WorldPt(cursor.x, cursor.y), GetAccessoryOrigin(worktop, entries),
                                     transform);
}

void DrawBoxEdges(const WorldPt3 (&p)[8])
{
    // Points 0 to 3 form a face whose ring is 0, 1, 3, 2, while 4 to 7 are numbered round theirs.
    // The last four pairs join the faces, so the callers' points must follow this mixed numbering.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {2, 4}, {0, 5}, {1, 6}, {3, 7}};
    IHostTools& tools = Host().Tools();
    for (const auto& e : kEdges)
        tools.DrawFeedbackLine(p[e[0]], p[e[1]]);
}

bool IsConnectorAccessory(const WorktopAccessoryEntry& entry) { return IsConnectorEntryName(entry.GetName()); }

bool AccessoryChanged(const WorktopAccessoryEntry* before, const WorktopAccessoryEntry* after)
{
    if (!before || !after)
        return false;
    const WorktopAccessoryEntry& a = *before;
    const WorktopAccessoryEntry& b = *after;
    // Numbers are compared with a tolerance and texts without regard to case, so rounding or a
    // change from "abc" to "ABC" is no change.
    const bool same = IsNearlyEqual(a.offsetX, b.offsetX) && IsNearlyEqual(a.offsetY, b.offsetY) &&
                      IsNearlyEqual(a.value3, b.value3) && IsNearlyEqual(a.rotation, b.rotation) &&
                      SameText(a.GetArticle(), b.GetArticle()) && a.flag2 == b.flag2 &&
                      SameText(a.GetChoiceText(), b.GetChoiceText()) && a.GetChoiceNumber() == b.GetChoiceNumber();
    return !same;
}
