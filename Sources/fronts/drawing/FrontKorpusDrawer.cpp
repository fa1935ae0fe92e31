/*
 * Draws each carcass board as a band between two edges: one of body a, which follows the root's
 * outline, and the same edge of body b, a copy with that face moved in by the board's thickness.
 * Setting back both bodies, one or neither at an end makes that end stop short, slant or run
 * through. The top and bottom boards are first cut into pieces at the middle sides, while a left
 * or right side is one band. With the same letter given to both, a board and a side complement
 * each other in their corner.
 */
#include "fronts/drawing/FrontKorpusDrawer.h"

#include <vector>

#include "core/settings/FrontDrawStyle.h"
#include "fronts/drawing/FrontDrawingView.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/FrontTraverser.h"
#include "dialogs/PicturePainter.h"
#include "hostobjects/objects/PolygonInfo.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Which of the two bodies an end code sets back, at the left or right end of a board.
struct EndSetBack {
    bool outer = false;
    bool inner = false;
};

// Only the inner body set back gives a slanted end. Codes 2 and 3 mirror each other: 2 slants a
// right end and stops a left end square, 3 the other way round. Code 4 depends on the board
// instead: the top one runs through, the bottom one stops.
EndSetBack BoardEnd(int code, bool left, bool top)
{
    switch (code) {
    case 1: return {true, true};
    case 2: return left ? EndSetBack{true, true} : EndSetBack{false, true};
    case 3: return left ? EndSetBack{false, true} : EndSetBack{true, true};
    case 4: return top ? EndSetBack{} : EndSetBack{true, true};
    default: return {};
    }
}

}  // namespace

// FrontKorpusDrawer -----------------------------------------------------------------------------------

FrontKorpusDrawer::FrontKorpusDrawer(FrontDrawingView* controller, FrontDrawStyle* style)
    : fController(controller), fCanvas(controller ? controller->GetCanvas() : nullptr), fStyle(style)
{
    ApplyStyle();
}

// Needs both canvas and style; without a canvas the line and outline calls draw nothing either.
void FrontKorpusDrawer::ApplyStyle()
{
    if (!fCanvas || !fStyle)
        return;
    fCanvas->SetLineStyle(fStyle->lineStyle);
    fCanvas->SetColourIndex(fStyle->colourCode);
    fCanvas->SetPenWidth(fStyle->penWidth);
}

void FrontKorpusDrawer::ToDevicePoint(WorldPt& point) const
{
    if (!fController)
        return;
    // Scale first: the view maps only points that are already in picture units.
    fController->ScalePoint(point);
    fController->ToDevice(point);
}

WorldPt FrontKorpusDrawer::ToDevice(WorldPt point) const
{
    ToDevicePoint(point);
    return point;
}

void FrontKorpusDrawer::DrawLine(WorldPt from, WorldPt to)
{
    if (!fCanvas)
        return;
    ToDevicePoint(from);
    ToDevicePoint(to);
    fCanvas->DrawWindowLine(from, to);
}

void FrontKorpusDrawer::DrawEdgeLine(const EdgeLine3D& e)
{
    for (int i = 0; i < e.GetSegmentCount(); ++i)
        DrawLine(e.GetSegment(i).GetStartXY(), e.GetSegment(i).GetEndXY());
}

// Marks the bends along a band. Starts at 1 because segment 0 begins at the band's end, where the
// outline already has a line; three segments give two joints. The count comes from a, so b needs
// at least as many segments.
void FrontKorpusDrawer::DrawEdgeLineJoints(const EdgeLine3D& a, const EdgeLine3D& b)
{
    for (int k = 1; k < a.GetSegmentCount(); ++k)
        DrawLine(a.GetSegment(k).GetStartXY(), b.GetSegment(k).GetStartXY());
}

void FrontKorpusDrawer::DrawBandOutline(const EdgeLine3D& a, const EdgeLine3D& b)
{
    if (!fCanvas)
        return;
    FixedPointList points;
    FrontTraverser::AppendBandPoints(&points, a, b);
    for (int16_t i = 0; i < points.GetCount(); ++i)
        points.SetAt(i, ToDevice(points.GetAt(i)));
    fCanvas->DrawWindowOutline(points.GetPoints(), points.GetCount());
}

void FrontKorpusDrawer::DrawBand(const EdgeLine3D& a, const EdgeLine3D& b)
{
    DrawBandOutline(a, b);
    DrawEdgeLineJoints(a, b);
}

int FrontKorpusDrawer::GetCornerCode(int letter)
{
    switch (letter) {
    case 'B': return 0;
    case 'S': return 1;
    case 'G': return 2;
    default: return 5;
    }
}

// Top and bottom boards ------------------------------------------------------------------------------

void FrontBodenDrawerLW::Draw(int leftLetter, int rightLetter)
{
    if (!fRoot)
        return;
    Extended2DPoly rest = fRoot->GetOutline();
    if (rest.GetVertexCount() == 0)
        return;
    int leftCode = GetCornerCode(leftLetter);
    // Code 2 slants only a right end; without the swap a 'G' corner on the left would come out
    // square.
    if (leftCode == 2)
        leftCode = 3;
    std::vector<FrontNode*> cuts;
    fRoot->CollectCarcassMiddleSides(cuts);
    double leftThickness = fRoot->GetFirstSideDimension();
    const double rightSideThickness = fRoot->GetSecondSideDimension();
    const FrontNode* previous = nullptr;
    auto codeAfter = [this](const FrontNode* p) {
        return p->IsPaired() ? GetSecondTerminationKind(p) : GetFirstTerminationKind(p);
    };
    for (FrontNode* n : cuts) {
        // With both kinds 0 the board runs past this middle side uncut.
        if (GetFirstTerminationKind(n) == 0 && GetSecondTerminationKind(n) == 0)
            continue;
        const double h = n->GetThickness() / 2;
        const double x = n->GetOutlineMinX();
        // Both pieces reach across the whole thickness of an unpaired side, and the end codes take
        // back what is not board. With x = 600 and thickness 20 the left piece ends at 610 and the
        // next begins at 590; code 1 sets them back by 20, to 590 and 610. At a paired side both
        // pieces end at x.
        const double o = n->IsPaired() ? 0 : h;
        Extended2DPoly piece, right;
        // Both cuts start from the same uncut rest because the pieces can overlap. The sides have
        // to come from left to right, since a later cut sees only what remains.
        rest.CutAtXSimple(piece, x + o, 0);
        rest.CutAtXSimple(right, x - o, 1);
        rest = right;
        if (previous)
            leftCode = codeAfter(previous);
        const int rightCode = GetFirstTerminationKind(n);
        // The side where the piece begins decides whether it is drawn. A piece left out is still
        // cut off, and thickness and previous side still move on for the next one.
        if (HasBoardAfter(previous))
            DrawBoardPiece(piece, leftCode, rightCode, leftThickness, 2 * h);
        leftThickness = 2 * h;
        previous = n;
    }
    if (previous)
        leftCode = codeAfter(previous);
    if (HasBoardAfter(previous))
        DrawBoardPiece(rest, leftCode, GetCornerCode(rightLetter), leftThickness, rightSideThickness);
}

// The board's own face is moved in first, then each end by the thickness of the side it meets. An
// empty piece draws nothing.
void FrontBodenDrawerLW::DrawPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness,
                                   double rightThickness, bool top)
{
    if (piece.GetVertexCount() == 0)
        return;
    piece.Normalize(false);
    BoxBody a;
    piece.FillBodyEdges(a);
    const int k = piece.GetKind();
    BoxBody b = a;
    if (top)
        b.OffsetFace0(k, fRoot->GetUpperBoardDimension());
    else
        b.OffsetFace1(k, fRoot->GetLowerBoardDimension());
    const EndSetBack left = BoardEnd(leftCode, true, top);
    if (left.outer)
        a.OffsetFace2(k, leftThickness);
    if (left.inner)
        b.OffsetFace2(k, leftThickness);
    const EndSetBack right = BoardEnd(rightCode, false, top);
    if (right.outer)
        a.OffsetFace3(k, rightThickness);
    if (right.inner)
        b.OffsetFace3(k, rightThickness);
    if (top)
        DrawBand(a.GetEdgeLine0(), b.GetEdgeLine0());
    else
        DrawBand(a.GetEdgeLine1(), b.GetEdgeLine1());
}

void FrontBodenObenDrawerLW::DrawBoardPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness,
                                            double rightThickness)
{
    DrawPiece(piece, leftCode, rightCode, leftThickness, rightThickness, true);
}
int FrontBodenObenDrawerLW::GetFirstTerminationKind(const FrontNode* node) const { return node->GetAbschlussKind1(); }
int FrontBodenObenDrawerLW::GetSecondTerminationKind(const FrontNode* node) const { return node->GetAbschlussKind3(); }
// Null stands for the first piece, which Draw asks about before any side has cut the board.
bool FrontBodenObenDrawerLW::HasBoardAfter(const FrontNode* node) const { return !node || node->GetKBOFlag(); }

void FrontBodenUntenDrawerLW::DrawBoardPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness,
                                             double rightThickness)
{
    DrawPiece(piece, leftCode, rightCode, leftThickness, rightThickness, false);
}
int FrontBodenUntenDrawerLW::GetFirstTerminationKind(const FrontNode* node) const { return node->GetAbschlussKind2(); }
int FrontBodenUntenDrawerLW::GetSecondTerminationKind(const FrontNode* node) const { return node->GetAbschlussKind4(); }
bool FrontBodenUntenDrawerLW::HasBoardAfter(const FrontNode* node) const { return !node || node->GetKBUFlag(); }

// Sides ---------------------------------------------------------------------------------------------------

namespace {

// The side band of the root's outline: left or right; the bodies A (outer) and B (inner) and the outline.
struct SideBand {
    Extended2DPoly outline;
    BoxBody a, b;
    int k = 0;
};

// The counterpart of BoardEnd: with 'B' both bodies stop at the board, with 'G' only the inner
// one, and with 'S' neither, so the side runs through. With a lower board of 20, 'G' starts the
// outer edge in the bottom corner and the inner one 20 higher. False means an empty outline, and
// the bodies are then not filled.
bool BuildSide(const FrontNode& root, bool left, int bottomLetter, int topLetter, SideBand& s)
{
    s.outline = root.GetOutline();
    if (s.outline.GetVertexCount() == 0)
        return false;
    s.outline.Normalize(false);
    s.outline.FillBodyEdges(s.a);
    s.k = s.outline.GetKind();
    s.b = s.a;
    if (left)
        s.b.OffsetFace2(s.k, root.GetFirstSideDimension());
    else
        s.b.OffsetFace3(s.k, root.GetSecondSideDimension());
    const int bottomCode = FrontKorpusDrawer::GetCornerCode(bottomLetter);
    const int topCode = FrontKorpusDrawer::GetCornerCode(topLetter);
    if (bottomCode == 0)
        s.a.OffsetFace1(s.k, root.GetLowerBoardDimension());
    if (bottomCode == 0 || bottomCode == 2)
        s.b.OffsetFace1(s.k, root.GetLowerBoardDimension());
    if (topCode == 0)
        s.a.OffsetFace0(s.k, root.GetUpperBoardDimension());
    if (topCode == 0 || topCode == 2)
        s.b.OffsetFace0(s.k, root.GetUpperBoardDimension());
    return true;
}

// Without a controller or unit the upper ends stay as BuildSide left them.
bool LevelsUpperEnd(FrontDrawingView* controller, int k)
{
    const CabinetUnit* unit = controller ? controller->GetUnit() : nullptr;
    return k == 1 && unit && unit->GetCarcassJointKind() != 'M';
}

WorldPt3 Plus(const WorldPt3& p, double dx) { return WorldPt3(p.x + dx, p.y, p.z); }

// The upper end of a side edge, whichever way the edge runs.
WorldPt3 UpperEndPoint(const EdgeLine3D& e) { return e.GetEndPoint().y >= e.GetStartPoint().y ? e.GetEndPoint() : e.GetStartPoint(); }

// Same test as UpperEndPoint, ties included, so that reading and writing hit the same end.
void SetUpperEndPoint(EdgeLine3D& e, const WorldPt3& p)
{
    if (e.GetEndPoint().y >= e.GetStartPoint().y)
        e.SetEndPoint(p);
    else
        e.SetStartPoint(p);
}

}  // namespace

void FrontSeiteLinksDrawerLW::Draw(int bottomLetter, int topLetter)
{
    SideBand s;
    if (!fRoot || !BuildSide(*fRoot, true, bottomLetter, topLetter, s))
        return;
    EdgeLine3D a = s.a.GetEdgeLine2();
    EdgeLine3D b = s.b.GetEdgeLine2();
    if (LevelsUpperEnd(fController, s.k)) {
        const double t = fRoot->GetFirstSideDimension();
        // Either branch makes the upper end level and t wide; the sign at corner 3 tells which
        // edge keeps its height. With t = 20, a ending at (0, 700) and b at (20, 690), the first
        // moves b to (20, 700), the second a to (0, 690).
        if (s.outline.CornerCosine(3, 1) > 0)
            SetUpperEndPoint(b, Plus(UpperEndPoint(a), t));
        else
            SetUpperEndPoint(a, Plus(UpperEndPoint(b), -t));
    }
    DrawBand(a, b);
}

void FrontSeiteRechtsDrawerLW::Draw(int bottomLetter, int topLetter)
{
    SideBand s;
    if (!fRoot || !BuildSide(*fRoot, false, bottomLetter, topLetter, s))
        return;
    EdgeLine3D a = s.a.GetEdgeLine3();
    EdgeLine3D b = s.b.GetEdgeLine3();
    if (LevelsUpperEnd(fController, s.k)) {
        const double t = fRoot->GetSecondSideDimension();
        // Mirrored: the inner edge lies to the left of the outer one here, so the signs of t are
        // swapped and corner 4 decides.
        if (s.outline.CornerCosine(4, 1) > 0)
            SetUpperEndPoint(b, Plus(UpperEndPoint(a), -t));
        else
            SetUpperEndPoint(a, Plus(UpperEndPoint(b), t));
    }
    DrawBand(a, b);
}
