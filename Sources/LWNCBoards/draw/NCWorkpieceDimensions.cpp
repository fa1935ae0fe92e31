/*
 * Turns a workpiece's outline and settings into linear dimensions, length texts and angle
 * dimensions in the document. For a polygon, a short-lived object reads the vertices and
 * orientation once and then draws edges and angles from that snapshot. The orientation decides
 * which side of an edge is outside, so the sign of an offset carries the side. The rectangle
 * variant needs no vertices: it works from the right and top of the outline and picks the side by
 * the mirror flag.
 */
#include "LWNCBoards/draw/NCWorkpieceDimensions.h"

#include <cmath>
#include <vector>

#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "core/settings/HostDocumentUnits.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// Gates the edges only: a polygon whose kind is neither of these still gets its angle dimensions
// when they are switched on.
bool Drawn(int32_t kind) { return kind == NCDimensionKind::kInside || kind == NCDimensionKind::kOutside; }

// Orientation 1 measures a vertical distance, 0 a horizontal one; the callers derive it from the
// points, as it is not worked out here.
void DrawLinear(const WorldPt& from, const WorldPt& to, double offset, int32_t orientation, const TXString& className)
{
    NCDimension dimension;
    dimension.InitLinear(from, to, offset, WorldPt(0, 0), orientation, className);
    dimension.DrawLinear();
}

// The length as the document's length text at the point, in the class.
MCObjectHandle LengthText(double length, const WorldPt& at, const TXString& className)
{
    MCObjectHandle text = Doc().CreateText(at, FormatLengthText(length));
    NCSetClassByName(text, className);
    return text;
}

// Gives 0 for a null text or when the host reports no bounds, so the result can go straight into a
// shift.
double TextWidth(MCObjectHandle text)
{
    WorldRect box;
    return text && Doc().Get2DBounds(text, box) ? box.Width() : 0;
}

// Vertices 1 to n of a polygon workpiece's outline, points only.
class PolygonDimensions {
public:
    PolygonDimensions(MCObjectHandle path, const NCWorkpieceDimensions& settings) : fSettings(settings)
    {
        // Host vertices count from 1, while fPoints counts from 0. Type and radius are read only
        // because the call returns them, so a curved outline is measured along the straight lines
        // between its vertices.
        for (int16_t i = 1, n = path ? Doc().GetVertexCount(path) : 0; i <= n; ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            if (Doc().GetVertex(path, i, p, type, radius))
                fPoints.push_back(p);
        }
        // A last vertex repeating the first only closes the outline: it is no edge and no corner.
        if (fPoints.size() > 1 && fPoints.back() == fPoints.front())
            fPoints.pop_back();
        // A degenerate outline (no orientation) counts as not clockwise.
        fClockwise = path && Doc().GetPolygonOrientation(path) == -1;
    }

    void Draw() const
    {
        const size_t n = fPoints.size();
        if (Drawn(fSettings.kind) && n >= 2) {
            if (IsRectangle()) {
                size_t p = 0, c = 1, q = 2;
                FindStopCornerVertices(p, c, q);
                DrawEdge(fPoints[p], fPoints[c]);
                DrawEdge(fPoints[c], fPoints[q]);
            } else {
                // The modulo joins the last vertex to the first, so the closing edge is
                // dimensioned although the repeated end vertex was dropped.
                for (size_t i = 0; i < n; ++i)
                    DrawEdge(fPoints[i], fPoints[(i + 1) % n]);
            }
        }
        if (fSettings.showAngles)
            DrawAngleDimensions();
    }

private:
    // Tests the dot product of the two edges at b for exactly 0, without tolerance. With b at (0,
    // 0), a at (0, 5) and c at (8, 0) it is 0*8 + 5*0 = 0. A zero-length edge also yields 0 and so
    // counts as a right angle.
    bool IsRightAngleAt(size_t a, size_t b, size_t c) const
    {
        const WorldPt u = fPoints[a] - fPoints[b], v = fPoints[c] - fPoints[b];
        return u.x * v.x + u.y * v.y == 0;
    }

    bool IsRectangle() const
    {
        if (fPoints.size() != 4)
            return false;
        // (b + 3) % 4 is the previous vertex: for b = 0 it gives 3, without going below zero in an
        // unsigned index.
        for (size_t b = 0; b < 4; ++b)
            if (!IsRightAngleAt((b + 3) % 4, b, (b + 1) % 4))
                return false;
        return true;
    }

    // Indexes (from 0) of the stop corner and its neighbours; the first three vertices when no vertex is
    // the stop corner.
    void FindStopCornerVertices(size_t& p, size_t& c, size_t& q) const
    {
        // The stop corner is a corner of the bounding box, so a rectangle standing at a slant may
        // have no vertex there. A square with vertices (0, -1), (1, 0), (0, 1), (-1, 0) has box
        // corners at (±1, ±1), none of them a vertex, and takes the fallback.
        bool found = false;
        for (size_t i = 0; i < 4; ++i)
            if (IsNearlyEqual(fPoints[i].x, fSettings.stopCorner.x) && IsNearlyEqual(fPoints[i].y, fSettings.stopCorner.y)) {
                c = i;
                found = true;
            }
        if (!found) {
            p = 0, c = 1, q = 2;
            return;
        }
        // The neighbours wrap around: stop corner 0 gives p = 3 and q = 1, so the two edges drawn
        // are 3-0 and 0-1.
        p = (c + 3) % 4;
        q = (c + 1) % 4;
    }

    // Signs the distance so that it points out of the outline. Take (0, 0), (100, 0), (100, 50),
    // (0, 50), counter-clockwise, with distance 10: the bottom edge runs to +x and gets -10, the
    // right edge runs up and gets 10, the top edge gets 10 and the left edge, running down, -10. A
    // clockwise outline runs each side the other way, hence the swapped comparisons.
    double DimensionOffset(const WorldPt& a, const WorldPt& b) const
    {
        const bool vertical = IsNearlyEqual(a.x, b.x), horizontal = IsNearlyEqual(a.y, b.y);
        bool negate = false;
        if (!fClockwise)
            negate = (vertical && IsClearlyGreater(a.y, b.y)) || (horizontal && IsClearlyLess(a.x, b.x));
        else
            negate = (vertical && IsClearlyLess(a.y, b.y)) || (horizontal && IsClearlyGreater(a.x, b.x));
        return negate ? -fSettings.distance : fSettings.distance;
    }

    // The kind matters only for edges parallel to an axis; a slanted edge gets its two projected
    // dimensions for "Inside" as well as "Outside".
    void DrawEdge(const WorldPt& a, const WorldPt& b) const
    {
        if (!(a.x == b.x || a.y == b.y))
            DrawProjectedEdgeDimensions(a, b);
        else if (fSettings.kind == NCDimensionKind::kOutside)
            DrawEdgeDimension(a, b);
        else
            WriteEdgeLengthInside(a, b);
    }

    void DrawEdgeDimension(const WorldPt& a, const WorldPt& b) const
    {
        DrawLinear(a, b, DimensionOffset(a, b), IsNearlyEqual(a.x, b.x) ? 1 : 0, fSettings.className);
    }

    void WriteEdgeLengthInside(const WorldPt& a, const WorldPt& b) const
    {
        const WorldPt m((a.x + b.x) / 2, (a.y + b.y) / 2);
        MCObjectHandle text = LengthText(std::hypot(b.x - a.x, b.y - a.y), m, fSettings.className);
        if (!text)
            return;
        // The offset points outwards, so moving by its negative brings the text into the
        // workpiece. On the bottom edge of a counter-clockwise outline s is -distance and the text
        // moves up.
        const double s = DimensionOffset(a, b);
        if (a.x == b.x) {
            // Turned about its own anchor first and shifted afterwards, so the shift stays a plain
            // horizontal one.
            Doc().RotateInPlan(text, m, 90);
            Doc().Move2D(text, -s, 0);
        } else {
            Doc().Move2D(text, 0, -s);
        }
    }

    // Measures a slanted edge along the two legs of a right triangle whose corner k lies on the
    // outer side, hence the offset 0. For a counter-clockwise edge from (0, 0) to (3, 4) k is (3,
    // 0): a horizontal dimension of 3, then a vertical one of 4. A clockwise outline takes the
    // opposite corner (0, 4).
    void DrawProjectedEdgeDimensions(const WorldPt& a, const WorldPt& b) const
    {
        const WorldPt first(b.x, a.y), second(a.x, b.y);
        WorldPt k(0, 0);
        const bool xLess = IsClearlyLess(a.x, b.x), xGreater = IsClearlyGreater(a.x, b.x);
        const bool yLess = IsClearlyLess(a.y, b.y), yGreater = IsClearlyGreater(a.y, b.y);
        if ((xLess && yLess) || (xGreater && yGreater))
            k = fClockwise ? second : first;
        else if ((xLess && yGreater) || (xGreater && yLess))
            k = fClockwise ? first : second;
        DrawLinear(a, k, 0, IsNearlyEqual(a.x, k.x) ? 1 : 0, fSettings.className);
        DrawLinear(k, b, 0, IsNearlyEqual(b.x, k.x) ? 1 : 0, fSettings.className);
    }

    void DrawAngleDimensions() const
    {
        const size_t n = fPoints.size();
        if (n < 3)
            return;
        for (size_t i = 0; i < n; ++i) {
            // The angle sits at the middle vertex b. With n = 4 the last round has a = 3, b = 0, c
            // = 1, so the first vertex gets its turn too.
            const size_t a = i, b = (i + 1) % n, c = (i + 2) % n;
            if (IsRightAngleAt(a, b, c))
                continue;
            NCDimension angle;
            angle.InitAngular(fPoints[b], fPoints[a], fPoints[c], fSettings.angleRadius, fSettings.className);
            angle.DrawAngular();
        }
    }

    NCWorkpieceDimensions fSettings;
    std::vector<WorldPt> fPoints;
    // Tells which side of an edge is outside: right of its direction when false, left when true.
    bool fClockwise = false;
};

}  // namespace

void NCDrawPolygonWorkpieceDimensions(MCObjectHandle path, const NCWorkpieceDimensions& dimensions)
{
    PolygonDimensions(path, dimensions).Draw();
}

// Expects an outline that starts at x = 0 and lies symmetrically about the x axis, as only its
// right and top are read. A 600 by 300 workpiece gives l = 600 and h = 150, its long edges at y =
// 150 and -150. Of the settings, the angle fields and the stop corner play no part here.
void NCDrawRectangleWorkpieceDimensions(const WorldRect& outline, const NCWorkpieceDimensions& x,
                                        const NCWorkpieceDimensions& y)
{
    const double l = outline.right, h = outline.top;
    if (x.kind == NCDimensionKind::kOutside) {
        if (!x.mirror)
            DrawLinear(WorldPt(0, h), WorldPt(l, h), x.distance, 0, x.className);
        else
            DrawLinear(WorldPt(0, -h), WorldPt(l, -h), -x.distance, 0, x.className);
    } else if (x.kind == NCDimensionKind::kInside) {
        MCObjectHandle text = LengthText(l, WorldPt(l / 2, x.mirror ? -h : h), x.className);
        if (text)
            Doc().Move2D(text, 0, x.mirror ? TextWidth(text) + x.distance : -x.distance);
    }
    if (y.kind == NCDimensionKind::kOutside) {
        if (!y.mirror)
            DrawLinear(WorldPt(0, h), WorldPt(0, -h), -y.distance, 1, y.className);
        else
            DrawLinear(WorldPt(l, h), WorldPt(l, -h), y.distance, 1, y.className);
    } else if (y.kind == NCDimensionKind::kInside) {
        const WorldPt at(y.mirror ? l : 0, 0);
        MCObjectHandle text = LengthText(2 * h, at, y.className);
        if (text) {
            // Taken before the rotation: afterwards the width of the bounding box would be the
            // text's height.
            const double w = TextWidth(text);
            Doc().RotateInPlan(text, at, 90);
            Doc().Move2D(text, y.mirror ? -y.distance - w : y.distance, 0);
        }
    }
}
