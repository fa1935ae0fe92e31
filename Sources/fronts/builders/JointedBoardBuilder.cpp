/*
 * Cuts one board out of a box body and joins its ends to the neighbouring boards. SetUp has to
 * come first: Build takes the slab from the stored source, has ApplyJoints shift its end edges by
 * the neighbours' thicknesses, and writes the resulting sizes into record 0. ApplyJoints is driven
 * by a table with one row per side and can also run on a board handed in from outside. RotatePiece
 * then turns the finished piece 0.
 */
#include "fronts/builders/JointedBoardBuilder.h"

#include "sdk/WorldGeometry.h"

namespace {

// The body's ring index of a storage-order edge.
int RingOfEdge(int edge)
{
    // Edges are numbered in two ways: storage edge 9 is ring index 11, for example. GetEdgeLine
    // and SetEdgeLine take the first number, SlideEdge, CutEdge and SnapEdgeToCorners the second.
    static constexpr int kRing[12] = {1, 3, 0, 2, 5, 7, 4, 6, 8, 11, 9, 10};
    return edge >= 0 && edge < 12 ? kRing[edge] : -1;
}

struct Joint {
    int side;   // the neighbouring board's side
    int outer;  // the edge on the board's own face
    int inner;  // the edge on its opposite face
    int mode;   // the move axis of that side
};

struct JointRow {
    Joint joints[4];
    int reconnect[4];  // ring indices of the edges across the thickness
};

// Indexed by the board's side. The eight joint edges and the four reconnect edges of a row
// together cover all twelve edges once. Rows come in pairs for opposite sides, with outer and
// inner swapped: the joint to side 2 is 8, 9 in row 0 and 9, 8 in row 1.
constexpr JointRow kRows[6] = {
    {{{2, 8, 9, 0}, {5, 4, 5, 2}, {3, 10, 11, 0}, {4, 0, 1, 2}}, {0, 2, 4, 6}},
    {{{2, 9, 8, 0}, {5, 5, 4, 2}, {3, 11, 10, 0}, {4, 1, 0, 2}}, {0, 2, 4, 6}},
    {{{0, 8, 10, 1}, {1, 9, 11, 1}, {4, 2, 3, 2}, {5, 6, 7, 2}}, {1, 3, 5, 7}},
    {{{0, 10, 8, 1}, {1, 11, 9, 1}, {4, 3, 2, 2}, {5, 7, 6, 2}}, {1, 3, 5, 7}},
    {{{0, 0, 4, 1}, {1, 1, 5, 1}, {2, 2, 6, 0}, {3, 3, 7, 0}}, {8, 11, 9, 10}},
    {{{0, 4, 0, 1}, {1, 5, 1, 1}, {2, 6, 2, 0}, {3, 7, 3, 0}}, {8, 11, 9, 10}},
};

EdgeLine3D MovedEdge(const BoxBody& board, int edge, int mode, double d)
{
    // The slide may repair a collapsing face in the body it runs on: a scratch copy keeps the board.
    BoxBody scratch = board;
    uint8_t a = 0, b = 0, c = 0;
    return scratch.SlideEdge(RingOfEdge(edge), mode, d, 0, a, b, c);
}

}  // namespace

JointedBoardBuilder::JointedBoardBuilder() = default;

void JointedBoardBuilder::SetUp(const BoxBody& source, const SideCodes& codes, const BoundaryThicknesses& thicknesses,
                                const CuttingListInfo& record)
{
    fSource = source;
    fCodes = codes;
    fThicknesses = thicknesses;
    SetAllCuttingListInfos(record);
}

void JointedBoardBuilder::SetPiece(int i, const BoxBody& body)
{
    if (IsSlot(i))
        fPieces[i] = body;
}

void JointedBoardBuilder::SetCuttingListInfo(int i, const CuttingListInfo& record)
{
    if (IsSlot(i))
        fRecords[i] = record;
}

void JointedBoardBuilder::SetAllCuttingListInfos(const CuttingListInfo& record)
{
    for (CuttingListInfo& r : fRecords)
        r = record;
}

void JointedBoardBuilder::ApplyJoints(int side, const SideCodes& codes, const BoundaryThicknesses& thicknesses,
                                      BoxBody& board)
{
    if (side < 0 || side > 5)
        return;
    const JointRow& row = kRows[side];
    // w collects the new edge lines while board stays uncut, so that no joint is measured from an
    // end already moved by another.
    BoxBody w;
    bool changed = false;
    for (const Joint& j : row.joints) {
        const double d = thicknesses.GetBySide(int16_t(j.side));
        const int32_t c = codes.GetKind(int16_t(j.side));
        // Both edges move by the neighbour's thickness, so the whole end gives way to it.
        if (c == 'I') {
            w.SetEdgeLine(j.outer, MovedEdge(board, j.outer, j.mode, d));
            w.SetEdgeLine(j.inner, MovedEdge(board, j.inner, j.mode, d));
            changed = true;
        } else if (c == 'M') {
            // Only the inner edge moves, which leaves the end sloping from the full outer face to
            // a shorter inner one.
            w.SetEdgeLine(j.outer, board.GetEdgeLine(j.outer));
            w.SetEdgeLine(j.inner, MovedEdge(board, j.inner, j.mode, d));
            changed = true;
        } else {
            w.SetEdgeLine(j.outer, board.GetEdgeLine(j.outer));
            w.SetEdgeLine(j.inner, board.GetEdgeLine(j.inner));
        }
    }
    // With four ends running through, the board is left exactly as it came in.
    if (!changed)
        return;
    // CutEdge works on w as a whole, so this pass has to wait until all eight lines are in it.
    for (const Joint& j : row.joints) {
        board.SetEdgeLine(j.outer, w.CutEdge(RingOfEdge(j.outer), j.mode));
        board.SetEdgeLine(j.inner, w.CutEdge(RingOfEdge(j.inner), j.mode));
    }
    // The edges across the thickness were not moved above and still have their old ends; they are
    // fitted to the new corners last.
    for (int ring : row.reconnect)
        board.SnapEdgeToCorners(ring);
}

void JointedBoardBuilder::Build(int mode, int side)
{
    fPieceCount = 1;
    BoxBody board;
    // Any other side leaves piece 0 an empty body, and record 0 takes its sizes from that.
    if (side >= 0 && side < 6) {
        const double t = fThicknesses.GetBySide(int16_t(side));
        fSource.MakeOffsetLayer(board, mode, side, t);
        ApplyJoints(side, fCodes, board);
    }
    fPieces[0] = board;
    board.UpdateBounds();
    CuttingListInfo record = fRecords[0];
    record.SetLength(board.GetExtentX());
    record.SetWidth(board.GetExtentY());
    record.SetThickness(board.GetExtentZ());
    fRecords[0] = record;
}

// Moves the axis onto the y axis, turns there, and undoes the moves in reverse order: shift the
// start to the origin, turn by w about y into the yz plane, then by g about x. The segment a is
// carried along only to read off the angles.
void JointedBoardBuilder::RotatePiece(const Segment3D& axis, double angle)
{
    BoxBody p = fPieces[0];
    Segment3D a = axis;
    const WorldPt3 o = a.GetStart();
    p.Translate(WorldPt3(-o.x, -o.y, -o.z));
    a.Translate(WorldPt3(-o.x, -o.y, -o.z));
    const Segment3D zAxis(WorldPt3(0, 0, 0), WorldPt3(0, 0, 1));
    const WorldPt3 s = a.GetStart(), e = a.GetEnd();
    const double w = zAxis.AngleTo(Segment3D(WorldPt3(s.x, 0, s.z), WorldPt3(e.x, 0, e.z)));
    p.RotateAboutY(w);
    a.RotateAboutY(w);
    const Segment3D yAxis(WorldPt3(0, 0, 0), WorldPt3(0, 1, 0));
    const WorldPt3 rs = a.GetStart(), re = a.GetEnd();
    double g = yAxis.AngleTo(Segment3D(WorldPt3(0, rs.y, rs.z), WorldPt3(0, re.y, re.z)));
    // The sign of g follows the side of the y axis on which the end lies.
    if (re.z < 0)
        g = -g;
    p.RotateAboutX(g);
    p.RotateAboutY(angle);
    p.RotateAboutX(-g);
    p.RotateAboutY(-w);
    p.Translate(o);
    fPieces[0] = p;
}
