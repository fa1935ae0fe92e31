/*
 * Paints the frame as four separate bands: VisitNode builds two nested bodies from one front body
 * and passes each pair of matching edges to FillBand, which turns the pair into one closed
 * polygon.
 */
#include "fronts/drawing/FrontSymbolDrawer.h"

#include "fronts/division/FrontNode.h"
#include "dialogs/PicturePainter.h"

namespace {

// Blue as a Windows colour value.
constexpr ui::COLORREF kSymbolBlue = 0xFF0000;

}  // namespace

void FrontSymbolDrawer::VisitNode(FrontNode* node, FrontElement*)
{
    if (!node || !node->HasSymbol() || node->Outline().GetVertexCount() == 0)
        return;
    const int k = node->Outline().GetKind();
    BoxBody q = node->GetFrontBody();
    q.OffsetFace0(k, node->GetUpperBoardDimension());
    q.OffsetFace2(k, node->GetFirstSideDimension());
    q.OffsetFace3(k, node->GetSecondSideDimension());
    q.OffsetFace1(k, node->GetLowerBoardDimension());
    // The second body is moved by w on all four faces, so the band keeps one width even where the
    // boards differ: an upper board of 19 gives 9.5 all round.
    const double w = node->GetUpperBoardDimension() / 2;
    BoxBody r = q;
    r.OffsetFace0(k, w);
    r.OffsetFace2(k, w);
    r.OffsetFace3(k, w);
    r.OffsetFace1(k, w);
    for (int edge = 0; edge < 4; ++edge) {
        const EdgeLine3D a = q.GetEdgeLine(edge);
        const EdgeLine3D b = r.GetEdgeLine(edge);
        FillBand(&a, &b);
    }
}

void FrontSymbolDrawer::FillBand(const EdgeLine3D* a, const EdgeLine3D* b)
{
    FixedPointList points;
    AppendBandPoints(&points, *a, *b);
    // Edges that yield no points leave here, before the canvas is touched.
    if (points.GetCount() == 0)
        return;
    points.CloseRing();
    ToDevicePoints(&points);
    if (!fCanvas)
        return;
    const ui::COLORREF kept = fCanvas->GetFillColour();
    fCanvas->SetFillColour(kSymbolBlue);
    fCanvas->DrawWindowPolygon(points.GetPoints(), points.GetCount());
    fCanvas->SetFillColour(kept);
}
