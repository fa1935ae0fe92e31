/*
 * Draws marks for the fronts: crossed diagonals for a drawer, opening symbols for door leaves and
 * blind fronts, a centre line for a two-leaf front. Each hook turns its body into a Face, four
 * corners plus four edges, and passes corners or Face on to a drawing method. Symbol tips and
 * centre line ends are found by crossing the edges themselves, so they also fit a slanted edge.
 */
#include "fronts/drawing/FrontOutlineDrawer.h"

#include "fronts/division/FrontNode.h"

namespace {

// Gap i (0 left, 1 right, 2 top, 3 bottom) of the door when the node has one, else of the drawer.
double FrontInset(const FrontNode* node, int i)
{
    return node->HasDoor() ? node->Door().GetGap(i) : node->Drawer().GetGap(i);
}

// The first point where the edge meets the segment; false when they do not meet.
bool FirstCrossing(const EdgeLine3D& edge, const Segment3D& segment, WorldPt& at)
{
    SegmentEdgePoints points;
    if (edge.CountSegmentIntersections(segment, points) <= 0)
        return false;
    at = WorldPt(points[0].x, points[0].y);
    return true;
}

WorldPt Mid(const WorldPt& a, const WorldPt& b) { return WorldPt((a.x + b.x) / 2, (a.y + b.y) / 2); }

}  // namespace

FrontOutlineDrawer::Face FrontOutlineDrawer::GetFaceCorners(const BoxBody& body)
{
    Face f;
    f.left = body.GetEdgeLine2();
    f.right = body.GetEdgeLine3();
    f.top = body.GetEdgeLine0();
    f.bottom = body.GetEdgeLine1();
    f.tl = LeftEnd(f.top);
    f.tr = UpperEnd(f.right);
    f.bl = LowerEnd(f.left);
    f.br = RightEnd(f.bottom);
    return f;
}

// Moves only the corner points; the edges stay. A symbol then starts inside the gaps but still has
// its tip on the body's own edge. With corner heights 700 and 0, top gap 4 and bottom gap 2, the
// tip of an 'l' lies at (696 + 2) / 2 = 349.
FrontOutlineDrawer::Face FrontOutlineDrawer::MovedInByGaps(const FrontNode* node, Face f)
{
    const double g0 = FrontInset(node, 0), g1 = FrontInset(node, 1), g2 = FrontInset(node, 2), g3 = FrontInset(node, 3);
    f.bl = WorldPt(f.bl.x + g0, f.bl.y + g3);
    f.br = WorldPt(f.br.x - g1, f.br.y + g3);
    f.tl = WorldPt(f.tl.x + g0, f.tl.y - g2);
    f.tr = WorldPt(f.tr.x - g1, f.tr.y - g2);
    return f;
}

// The letter names the side whose two corners the lines start from; they meet on the opposite
// edge, for 'l' on the right one at mid height. Any other letter, or an edge that is not met,
// draws nothing.
void FrontOutlineDrawer::DrawOpeningSymbol(int letter, const FrontNode*, const Face& f)
{
    if (fMirroredSymbols) {
        switch (letter) {
        case 'l': letter = 'r'; break;
        case 'r': letter = 'l'; break;
        case 'o': letter = 'u'; break;
        case 'u': letter = 'o'; break;
        default: break;
        }
    }
    WorldPt first, second;
    const EdgeLine3D* apexEdge = nullptr;
    Segment3D crossing;
    auto horizontal = [&](const EdgeLine3D& e, double y) {
        // The test line takes its extent and z from the edge itself, so that it can meet the edge
        // wherever that crosses this height.
        const double z = e.GetMaxZ();
        crossing = Segment3D(WorldPt3(e.GetMinX(), y, z), WorldPt3(e.GetMaxX(), y, z));
        apexEdge = &e;
    };
    auto vertical = [&](const EdgeLine3D& e, double x) {
        const double z = e.GetMaxZ();
        crossing = Segment3D(WorldPt3(x, e.GetMinY(), z), WorldPt3(x, e.GetMaxY(), z));
        apexEdge = &e;
    };
    switch (letter) {
    case 'l': first = f.tl, second = f.bl, horizontal(f.right, Mid(f.tr, f.br).y); break;
    case 'r': first = f.tr, second = f.br, horizontal(f.left, Mid(f.tl, f.bl).y); break;
    case 'o': first = f.tl, second = f.tr, vertical(f.bottom, Mid(f.bl, f.br).x); break;
    case 'u': first = f.bl, second = f.br, vertical(f.top, Mid(f.tl, f.tr).x); break;
    default: return;
    }
    WorldPt apex;
    if (!FirstCrossing(*apexEdge, crossing, apex))
        return;
    DrawLine(first, apex);
    DrawLine(second, apex);
}

void FrontOutlineDrawer::DrawCentreLine(const FrontNode*, const Face& f)
{
    // Taken from the top corners alone, so the line stays vertical even if the bottom edge has
    // another middle.
    const double x = Mid(f.tl, f.tr).x;
    auto at = [x](const EdgeLine3D& e, WorldPt& p) {
        const double z = e.GetMaxZ();
        return FirstCrossing(e, Segment3D(WorldPt3(x, e.GetMinY(), z), WorldPt3(x, e.GetMaxY(), z)), p);
    };
    WorldPt bottom, top;
    if (!at(f.bottom, bottom) || !at(f.top, top))
        return;
    DrawLine(top, bottom);
}

// Corners have to come row by row: top left, top right, bottom left, bottom right. Given in
// circular order, two sides would be drawn instead of the diagonals.
void FrontOutlineDrawer::DrawCross(WorldPt p0, WorldPt p1, WorldPt p2, WorldPt p3)
{
    DrawLine(p0, p3);
    DrawLine(p1, p2);
}

void FrontOutlineDrawer::OnDrawer(FrontNode*, const BoxBody* body, int)
{
    const Face f = GetFaceCorners(*body);
    DrawCross(f.tl, f.tr, f.bl, f.br);
}

void FrontOutlineDrawer::OnDoor(FrontNode* node, const BoxBody* body, int)
{
    // In door state 2 this body is the left leaf, so the hinge side is not asked; OnSecondDoorLeaf
    // adds the opposite 'r'.
    const int letter = node->IsDoorState2() ? 'l' : node->Door().GetHingeSide();
    DrawOpeningSymbol(letter, node, GetFaceCorners(*body));
}

void FrontOutlineDrawer::OnSecondDoorLeaf(FrontNode* node, const BoxBody* body, int)
{
    DrawOpeningSymbol('r', node, MovedInByGaps(node, GetFaceCorners(*body)));
}

void FrontOutlineDrawer::OnTwoLeafFront(FrontNode* node, const BoxBody* body, int)
{
    DrawCentreLine(node, GetFaceCorners(*body));
}

void FrontOutlineDrawer::OnBlindFront(FrontNode* node, const BoxBody* body, int)
{
    DrawOpeningSymbol('l', node, GetFaceCorners(*body));
}

void FrontOutlineDrawer::OnBlindFrontSecond(FrontNode* node, const BoxBody* body, int)
{
    // Lies over the 'l' symbol that OnBlindFront drew on the same body, with its starting corners
    // moved in by the gaps.
    DrawOpeningSymbol('r', node, MovedInByGaps(node, GetFaceCorners(*body)));
}
