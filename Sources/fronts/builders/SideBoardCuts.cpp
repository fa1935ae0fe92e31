#include "fronts/builders/SideBoardCuts.h"

#include <cmath>

#include "fronts/division/FrontNode.h"

namespace side_boards {

namespace {
constexpr double kEdgeTolerance = 1e-6;
}

void TerminationCodes(int32_t kind, char& here, char& next)
{
    switch (kind) {
    case 0: here = 'P', next = 'P'; break;
    case 2: here = 'M', next = 'I'; break;
    case 3: here = 'I', next = 'M'; break;
    default: here = 'I', next = 'I'; break;
    }
}

char PairedNextCode(int32_t kind) { return kind == 0 ? 'P' : kind == 3 ? 'M' : 'I'; }

bool FindVerticalEdgeAt(const Extended2DPoly& outline, double x, int32_t& code)
{
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        const WorldPt s = outline.GetStartPoint(i), e = outline.GetEndPoint(i);
        if (std::fabs(s.x - x) < kEdgeTolerance && std::fabs(e.x - x) < kEdgeTolerance &&
            std::fabs(s.y - e.y) > kEdgeTolerance) {
            code = outline.GetSideCode(i);
            return true;
        }
    }
    return false;
}

double NodeBottomZ(const FrontNode& node) { return node.GetBottomZ(); }

void CutRest(Extended2DPoly& rest, Extended2DPoly& piece, double pieceEnd, double restStart, int32_t pieceCutCode,
             int32_t restCutCode)
{
    if (rest.GetKind() == 2) {
        // A side view's width runs across the drawing: the front tree keeps it in the z range, the board's
        // body takes it from the x range, so both are cut.
        piece = rest;
        piece.SetZRange(rest.GetZMin(), pieceEnd);
        piece.SetXRange(rest.GetXMin(), pieceEnd);
        rest.SetZRange(restStart, rest.GetZMax());
        rest.SetXRange(restStart, rest.GetXMax());
        return;
    }
    // The cuts store the kept chain's reference points before they align the side edges; the next cut
    // starts from them, so only the cut edge's code changes here.
    int cut = -1;
    rest.CutAtX(piece, pieceEnd, 0, false, cut, nullptr, nullptr, true);
    if (pieceCutCode != 0 && cut >= 0)
        piece.SetSideCode(cut, pieceCutCode);
    Extended2DPoly remaining;
    cut = -1;
    rest.CutAtX(remaining, restStart, 1, false, cut, nullptr, nullptr, true);
    if (restCutCode != 0 && cut >= 0)
        remaining.SetSideCode(cut, restCutCode);
    rest = remaining;
}

}  // namespace side_boards

double FrontNode::GetBottomZ() const
{
    const Extended2DPoly& o = Outline();
    return o.GetKind() == 2 ? o.GetZMin() : GetOutlineMinX();
}
