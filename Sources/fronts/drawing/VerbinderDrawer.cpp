/*
 * Places small square markers at board ends that have a matching fitting record. The methods for
 * side boards and horizontal boards consult Has, shift an end point of the edge by board
 * dimensions in model units, and hand it to a marker method. Conversion to screen units happens
 * there, before the marker's shape is built, so the marker's size is in screen units. Without a
 * fittings list nothing is marked, and without a canvas nothing is drawn.
 */
#include "fronts/drawing/VerbinderDrawer.h"

#include <cmath>

#include "dialogs/PicturePainter.h"
#include "fronts/division/CFELWElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/FittingList.h"

namespace {

// Termination kinds that put the marker half a board in and one side dimension across.
bool IsJoined(int kind) { return kind == 1 || kind == 4; }

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2.
double Snap(double v) { return std::floor(v + 0.5); }

}  // namespace

bool VerbinderDrawer::Has(const FrontNode* node, char side) const
{
    return fFittings && node && fFittings->HasMatching(kCodeFAUF, node->GetId(), side);
}

void VerbinderDrawer::DrawMarkerOutline(const FixedPointList& points)
{
    if (fCanvas)
        fCanvas->DrawWindowOutline(points.GetPoints(), points.GetCount());
}

void VerbinderDrawer::DrawScreenMarker(WorldPt p)
{
    FixedPointList points;
    const auto add = [&](double x, double y) { points.Add(WorldPt(Snap(x), Snap(y))); };
    for (const double h : {3.0, 2.0, 1.0}) {
        add(p.x - h, p.y - h);
        add(p.x + h, p.y - h);
        add(p.x + h, p.y + h);
        add(p.x - h, p.y + h);
        add(p.x - h, p.y - h);
        DrawMarkerOutline(points);
    }
    add(p.x, p.y);
    add(p.x, p.y);
    DrawMarkerOutline(points);
}

void VerbinderDrawer::DrawMarker(WorldPt point) { DrawScreenMarker(ToDevice(point)); }

void VerbinderDrawer::DrawDoubleMarker(WorldPt point)
{
    // The shift comes after the conversion, so the two centres lie 6 screen units apart whatever
    // the model scale is.
    const WorldPt screen = ToDevice(point);
    DrawScreenMarker(WorldPt(screen.x - 3, screen.y));
    DrawScreenMarker(WorldPt(screen.x + 3, screen.y));
}

void VerbinderDrawer::DrawSideBoard(Extended2DPoly, EdgeLine3D edge, FrontNode* node, int upperKind, int lowerKind)
{
    // The node must not be null: its dimensions are read before Has, which tolerates null, is
    // asked.
    const double u = node->GetUpperBoardDimension(), d = node->GetLowerBoardDimension();
    const double s = node->GetFirstSideDimension();
    // Kind 0 shifts the marker by the full board dimension, the other kinds by half of it: u = 19
    // lowers y by 19 or by 9.5. The upper end starts from the edge's end point and the lower end
    // from its start point, where d raises y instead.
    if (Has(node, 'l')) {
        WorldPt p = edge.GetEndPointXY();
        if (upperKind == 0) {
            p.y -= u;
            DrawMarker(p);
        } else if (upperKind == 1) {
            p.y -= u / 2;
            if (node->IsPaired()) {
                p.x -= s;
                DrawMarker(p);
            } else {
                DrawDoubleMarker(p);
            }
        } else {
            p.y -= u / 2;
            DrawMarker(p);
        }
    }
    if (Has(node, 'L')) {
        WorldPt p = edge.GetStartPointXY();
        if (lowerKind == 0) {
            p.y += d;
            DrawMarker(p);
        } else if (IsJoined(lowerKind)) {
            p.y += d / 2;
            if (node->IsPaired()) {
                p.x -= s;
                DrawMarker(p);
            } else {
                DrawDoubleMarker(p);
            }
        } else {
            p.y += d / 2;
            DrawMarker(p);
        }
    }
}

void VerbinderDrawer::DrawPairedSideBoard(Extended2DPoly, EdgeLine3D edge, FrontNode* node, int upperKind,
                                          int lowerKind)
{
    const double u = node->GetUpperBoardDimension(), d = node->GetLowerBoardDimension();
    const double s = node->GetFirstSideDimension();
    if (Has(node, 'r')) {
        WorldPt p = edge.GetEndPointXY();
        p.y -= upperKind == 0 ? u : u / 2;
        // The step in x is +s, opposite in sign to the step DrawSideBoard makes for a paired node.
        if (IsJoined(upperKind))
            p.x += s;
        DrawMarker(p);
    }
    if (Has(node, 'R')) {
        WorldPt p = edge.GetStartPointXY();
        p.y += lowerKind == 0 ? d : d / 2;
        if (IsJoined(lowerKind))
            p.x += s;
        DrawMarker(p);
    }
}

void VerbinderDrawer::DrawBodenPolygon(FrontNode* node, CFELWBoden* element)
{
    if (!node || !element || !Has(node, ' '))
        return;
    const EdgeLine3D& upper = element->GetEdgeLine2();
    const EdgeLine3D& lower = element->GetEdgeLine3();
    // The board's thickness, measured at the start points and used for both ends. With the lower
    // line at 100 and the upper at 119, w is 19 and a marker sits at 109.5; for a loose shelf the
    // 9.5 is taken off again, which gives 100.
    const double w = upper.GetStartPointXY().y - lower.GetStartPointXY().y;
    // A shelf that does not stop the sides takes markers at both ends on its lower face whatever its
    // end records say.
    const bool looseShelf = node->IsShelf() && !node->GetLFlag();
    for (const bool start : {true, false}) {
        WorldPt p = start ? lower.GetStartPointXY() : lower.GetEndPointXY();
        p.y += w / 2;
        if (fCanvas)
            fCanvas->SetLineStyle(PaintPen::kSolid);
        if (!looseShelf) {
            if (Has(node, start ? 'l' : 'r'))
                DrawMarker(p);
        } else {
            p.y -= w / 2;
            DrawMarker(p);
        }
    }
}
