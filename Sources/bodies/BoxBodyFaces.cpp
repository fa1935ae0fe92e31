/*
 * Moves faces of a box held as twelve edges and mends the edges that meet a moved face. An offset
 * by a positive distance pushes a face into the body, an inset pushes it out, and a negative
 * distance turns one into the other. Both pass through MoveFaceEdges, which shifts or slides the
 * face's own four edges depending on the mode, and then through an adjusting step that fits the
 * connecting edges to the new corners. The batch calls fix the order of moves, which matters
 * because a move works on the edges the last one left in fEdges.
 */
#include <cmath>

#include "bodies/BoxBody.h"

namespace {

constexpr int kFaceAxis[6] = {1, 1, 0, 0, 2, 2};
// The axis code of each face's inward normal (Translate codes).
constexpr int kNormalCode[6] = {7, 1, 0, 6, 2, 8};
// The mode in which a face moves rigidly, its four edges translated as they are. In the other two
// modes two edges slide and two are carried.
constexpr int kMainMode[6] = {0, 0, 2, 2, 1, 1};
constexpr int kMainEdges[6][4] = {{0, 4, 8, 10}, {1, 5, 9, 11}, {2, 6, 8, 9}, {3, 7, 10, 11}, {2, 3, 0, 1}, {6, 7, 4, 5}};

struct Corner {
    int edge;
    bool end;
};
struct SideMove {
    int mode;
    int slid[2];    // storage numbers
    int carried[2];
    Corner to[2];   // where each carried edge's start lands
};
// Two rows a face, one for each mode that is not its main mode. Face 0 in mode 1 slides edges 0
// and 4, then carries edge 8 to the start of edge 0 and edge 10 to its end.
constexpr SideMove kSideMoves[6][2] = {
    {{1, {0, 4}, {8, 10}, {{0, false}, {0, true}}}, {2, {8, 10}, {0, 4}, {{8, false}, {8, true}}}},
    {{1, {1, 5}, {9, 11}, {{1, false}, {1, true}}}, {2, {9, 11}, {1, 5}, {{9, false}, {9, true}}}},
    {{0, {8, 9}, {2, 6}, {{9, false}, {9, true}}}, {1, {2, 6}, {8, 9}, {{2, true}, {2, false}}}},
    {{0, {10, 11}, {3, 7}, {{11, false}, {11, true}}}, {1, {3, 7}, {10, 11}, {{3, true}, {3, false}}}},
    {{0, {0, 1}, {2, 3}, {{1, false}, {1, true}}}, {2, {2, 3}, {0, 1}, {{2, true}, {2, false}}}},
    {{0, {4, 5}, {6, 7}, {{5, false}, {5, true}}}, {2, {6, 7}, {4, 5}, {{6, true}, {6, false}}}},
};

// Turns a storage number into the ring index that SlideEdge and CutEdge take: edge 10, for
// instance, has ring index 9.
constexpr int kRingOfEdge[12] = {1, 3, 0, 2, 5, 7, 4, 6, 8, 11, 9, 10};

// Reference edge of each face by mode (0, 1, other).
constexpr int kReferenceEdge[6][3] = {{10, 0, 10}, {11, 1, 11}, {8, 2, 8}, {10, 3, 10}, {0, 3, 3}, {4, 7, 7}};

}  // namespace

void BoxBody::OffsetFace(int face, int mode, double d)
{
    if (face >= 0 && face < 6)
        OffsetFaceN(face, mode, d);
}

void BoxBody::OffsetFaceN(int face, int mode, double d)
{
    // Face 5 ignores moves shorter than 0.00001, the other faces just an exact zero.
    if (face == 5 ? std::fabs(d) < 0.00001 : d == 0)
        return;
    // The sign is flipped on the way, so the two functions cannot keep calling each other.
    if (d < 0) {
        InsetFaceN(face, mode, -d);
        return;
    }
    uint8_t flags[3] = {0, 0, 0};
    MoveFaceEdges(face, mode, d, +1, flags);
    AdjustAfterOffset(face);
}

void BoxBody::InsetFaceN(int face, int mode, double d)
{
    if (d == 0)
        return;
    if (d < 0) {
        OffsetFaceN(face, mode, -d);
        return;
    }
    uint8_t flags[3] = {0, 0, 0};
    MoveFaceEdges(face, mode, d, -1, flags);
    AdjustAfterInset(face, mode);
}

// Moves the face's own edges and, apart from the corner cases in the body, leaves the connecting
// ones to the caller's adjusting step. sign is +1 inwards and -1 outwards, with d positive. A mode
// outside 0 to 2 moves nothing.
void BoxBody::MoveFaceEdges(int face, int mode, double d, int sign, uint8_t flags[3])
{
    auto corner = [this](const Corner& c) { return c.end ? fEdges[c.edge].GetEndPoint() : fEdges[c.edge].GetStartPoint(); };
    auto move = [&](int k) {
        if (sign > 0)
            fEdges[k].Translate(kNormalCode[face], d);
        else
            fEdges[k].TranslateBack(kNormalCode[face], d);
    };
    if (mode < 0 || mode > 2)
        return;
    if (mode == kMainMode[face]) {
        const int* edges = kMainEdges[face];
        move(edges[0]);
        move(edges[1]);
        // Faces 2 and 3 pull the x-running edges of face 5 along before their z edges move.
        if (sign > 0 && face == 2) {
            // Edge 5 starts where edge 6 starts and edge 4 where edge 6 ends, so both take their
            // new corner from the edge 6 just moved.
            fEdges[5].SetStartPoint(fEdges[6].GetStartPoint());
            fEdges[4].SetStartPoint(fEdges[6].GetEndPoint());
        } else if (sign > 0 && face == 3) {
            fEdges[5].SetEndPoint(fEdges[7].GetStartPoint());
            fEdges[4].SetEndPoint(fEdges[7].GetEndPoint());
        }
        move(edges[2]);
        move(edges[3]);
        return;
    }
    // The main mode has returned above, so when the first row does not match, the second must.
    const SideMove& side = kSideMoves[face][kSideMoves[face][0].mode == mode ? 0 : 1];
    // Both slides come before the carrying, because the corners read there are ends of slid edges.
    for (int k : side.slid)
        fEdges[k] = SlideEdge(kRingOfEdge[k], kFaceAxis[face], sign * d, 0, flags[0], flags[1], flags[2]);
    for (int i = 0; i < 2; ++i)
        fEdges[side.carried[i]].MoveStartTo(corner(side.to[i]));
    if (mode != 1)
        return;
    if (sign > 0 && (face == 2 || face == 3) && flags[2]) {
        // The slide collapsed a bound into a point: the z edge at that corner follows the moved face.
        const int farEdge = face == 2 ? 10 : 8, nearEdge = face == 2 ? 11 : 9;
        const int own = face == 2 ? 2 : 3;
        if (!flags[1])
            fEdges[farEdge].MoveStartTo(fEdges[own].GetEndPoint());
        if (!flags[0])
            fEdges[nearEdge].MoveStartTo(fEdges[own].GetStartPoint());
    }
    // With edge 0 a mere point, faces 2 and 3 share that corner: pushing face 2 out takes the ends
    // of edges 3 and 7 along, and edge 10 is redrawn between them.
    if (sign < 0 && face == 2 && fEdges[0].IsDegenerate()) {
        fEdges[3].SetEndPoint(fEdges[2].GetEndPoint());
        fEdges[7].SetEndPoint(fEdges[6].GetEndPoint());
        fEdges[10] = EdgeLine3D(fEdges[2].GetEndPoint(), fEdges[6].GetEndPoint());
    }
}

void BoxBody::AdjustAfterOffset(int face)
{
    if (face == 0 || face == 1) {
        struct Connecting {
            int edge, ring;
        };
        for (const Connecting c : {Connecting{2, 0}, Connecting{6, 4}, Connecting{3, 2}, Connecting{7, 6}}) {
            // An edge with some length is cut anew between its neighbours. One shrunk to a point
            // has no direction to fit, so its corner is set by hand below.
            if (!fEdges[c.edge].IsDegenerate()) {
                fEdges[c.edge] = CutEdge(c.ring, 0);
                continue;
            }
            // Faces 0 and 1 meet here: the face-1 edge decides the corner.
            switch (c.edge) {
            case 2:
                // If edge 1 starts at (0, 5, 0), edge 0 is made to start there too, edge 2 becomes
                // a line from that point to itself, and edge 8 starts on it. Building edge 2
                // before edge 0 is pulled over could give it a length again.
                fEdges[0].SetStartPoint(fEdges[1].GetStartPoint());
                fEdges[2] = EdgeLine3D(fEdges[1].GetStartPoint(), fEdges[0].GetStartPoint());
                fEdges[8].SetStartPoint(fEdges[2].GetEndPoint());
                if (face == 0)
                    fEdges[9].SetStartPoint(fEdges[2].GetStartPoint());
                break;
            case 6:
                fEdges[4].SetStartPoint(fEdges[5].GetStartPoint());
                fEdges[6] = EdgeLine3D(fEdges[5].GetStartPoint(), fEdges[4].GetStartPoint());
                fEdges[8].SetEndPoint(fEdges[6].GetEndPoint());
                if (face == 0)
                    fEdges[9].SetEndPoint(fEdges[6].GetStartPoint());
                break;
            case 3:
                fEdges[0].SetEndPoint(fEdges[1].GetEndPoint());
                fEdges[3] = EdgeLine3D(fEdges[1].GetEndPoint(), fEdges[0].GetEndPoint());
                fEdges[10].SetStartPoint(fEdges[3].GetEndPoint());
                break;
            default:
                fEdges[4].SetEndPoint(fEdges[5].GetEndPoint());
                fEdges[7] = EdgeLine3D(fEdges[5].GetEndPoint(), fEdges[4].GetEndPoint());
                fEdges[10].SetEndPoint(fEdges[7].GetEndPoint());
                if (face == 0)
                    fEdges[11].SetEndPoint(fEdges[7].GetEndPoint());
                break;
            }
        }
    } else if (face == 2 || face == 3) {
        RefitXEdges();
    } else {
        fEdges[8] = CutEdge(8, 1);
        fEdges[10] = CutEdge(9, 1);
        fEdges[9] = CutEdge(11, 1);
        fEdges[11] = CutEdge(10, 1);
    }
}

void BoxBody::RefitXEdges()
{
    struct Row {
        int edge, ring;
        Corner from, to;
    };
    static constexpr Row kRows[4] = {
        {0, 1, {2, true}, {3, true}},
        {4, 5, {6, true}, {7, true}},
        {1, 3, {2, false}, {3, false}},
        {5, 7, {6, false}, {7, false}},
    };
    auto corner = [this](const Corner& c) { return c.end ? fEdges[c.edge].GetEndPoint() : fEdges[c.edge].GetStartPoint(); };
    for (const Row& r : kRows) {
        if (!fEdges[r.edge].IsDegenerate()) {
            fEdges[r.edge] = CutEdge(r.ring, 1);
            continue;
        }
        // Drawn anew between its corners, the edge still bounds the same faces: a later move of one of them
        // slides it along their normals.
        EdgeLine3D straight(corner(r.from), corner(r.to));
        // Copied before the assignment below, which overwrites the old edge the vectors come from.
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; i < 3; ++i)
                straight.SetNormal(slot, i, fEdges[r.edge].GetNormal(slot, i));
        fEdges[r.edge] = straight;
    }
}

// Stretches the connecting edges to the face just pushed out. A zero-length edge gives no line to
// stretch, so cases 1, 2 and 4 test for it and place or redraw it from the corners of the edges
// around it.
void BoxBody::AdjustAfterInset(int face, int mode)
{
    auto start = [this](int k) { return fEdges[k].GetStartPoint(); };
    auto end = [this](int k) { return fEdges[k].GetEndPoint(); };
    auto cutStart = [this](int k, int at) { fEdges[k] = fEdges[k].CutStartAt(fEdges[at]); };
    auto cutEnd = [this](int k, int at) { fEdges[k] = fEdges[k].CutEndAt(fEdges[at]); };
    auto point = [](const WorldPt3& p) { return EdgeLine3D(p, p); };
    switch (face) {
    case 0:
        cutEnd(2, 8);
        cutEnd(6, 8);
        cutEnd(7, 10);
        cutEnd(3, 10);
        break;
    case 1:
        if (!fEdges[2].IsDegenerate()) {
            cutStart(2, 9);
        } else {
            fEdges[2] = point(start(1));
            cutStart(0, 1);
            fEdges[8].MoveStartTo(start(1));
        }
        if (!fEdges[6].IsDegenerate()) {
            cutStart(6, 9);
        } else {
            fEdges[6] = point(start(5));
            // In mode 2 edge 4 becomes a full copy of edge 5 and edge 8 is cut against that.
            // Otherwise edge 4 is cut at edge 5 and the end of edge 8 is put on edge 5's start.
            if (mode == 2) {
                fEdges[4] = fEdges[5];
                cutEnd(8, 5);
            } else {
                cutStart(4, 5);
                fEdges[8].MoveEndTo(start(5));
            }
        }
        if (!fEdges[7].IsDegenerate()) {
            cutStart(7, 11);
        } else {
            fEdges[7] = point(end(5));
            if (mode == 2) {
                cutEnd(10, 7);
            } else {
                cutEnd(4, 5);
                fEdges[10].MoveEndTo(end(5));
            }
        }
        if (!fEdges[3].IsDegenerate()) {
            cutStart(3, 11);
        } else {
            fEdges[3] = point(end(1));
            cutEnd(0, 1);
            fEdges[10].MoveStartTo(end(1));
        }
        break;
    case 2:
        fEdges[0] = fEdges[0].IsDegenerate() ? EdgeLine3D(end(2), end(3)) : fEdges[0].CutStartAt(fEdges[8]);
        fEdges[4] = fEdges[4].IsDegenerate() ? EdgeLine3D(end(6), end(7)) : fEdges[4].CutStartAt(fEdges[8]);
        fEdges[5] = fEdges[5].IsDegenerate() ? EdgeLine3D(start(6), start(7)) : fEdges[5].CutStartAt(fEdges[9]);
        fEdges[1] = fEdges[1].IsDegenerate() ? EdgeLine3D(start(2), start(3)) : fEdges[1].CutStartAt(fEdges[9]);
        break;
    case 3:
        cutEnd(0, 10);
        cutEnd(4, 10);
        cutEnd(5, 11);
        cutEnd(1, 11);
        break;
    case 4:
        fEdges[8] = fEdges[8].IsDegenerate() ? EdgeLine3D(start(0), start(4)) : fEdges[8].CutStartAt(fEdges[0]);
        fEdges[9] = fEdges[9].IsDegenerate() ? EdgeLine3D(start(1), start(5)) : fEdges[9].CutStartAt(fEdges[1]);
        fEdges[10] = fEdges[10].IsDegenerate() ? EdgeLine3D(end(0), end(4)) : fEdges[10].CutStartAt(fEdges[0]);
        fEdges[11] = fEdges[11].IsDegenerate() ? EdgeLine3D(end(1), end(5)) : fEdges[11].CutStartAt(fEdges[1]);
        break;
    default:
        cutEnd(8, 4);
        cutEnd(9, 5);
        cutEnd(10, 4);
        cutEnd(11, 5);
        break;
    }
}

// Moves several faces, with distances indexed by face number. The faces that move rigidly in this
// mode go first, the others follow from the shortest reference edge to the longest. The caller's
// array changes: entries of the rigid faces become 0, so that the second part skips them.
void BoxBody::OffsetFaces(int mode, double distances[6])
{
    static constexpr int kMainFaces[3][2] = {{0, 1}, {4, 5}, {2, 3}};
    if (mode >= 0 && mode <= 2) {
        for (int face : kMainFaces[mode]) {
            OffsetFaceN(face, mode, distances[face]);
            distances[face] = 0;
        }
    }
    const int column = mode == 0 || mode == 1 ? mode : 2;
    double priority[6];
    for (int face = 0; face < 6; ++face) {
        // Lengths are taken once, after the rigid moves, and not measured again as the queue runs.
        // Reference edges of 600 and 18 give priorities 600.0001 and 18.0001, so the face with 18
        // moves first.
        const EdgeLine3D& e = fEdges[kReferenceEdge[face][column]];
        // The small addition keeps a face with a zero-length reference edge in the queue.
        priority[face] = distances[face] != 0 ? PointDistance(e.GetStartPoint(), e.GetEndPoint()) + 0.0001 : 0;
    }
    for (;;) {
        double best = 2e20;
        int choice = -1;
        for (int face = 0; face < 6; ++face) {
            // Zero marks a face with nothing to do or already moved. On equal priorities the lower
            // face number goes first, as the comparison is strict.
            if (priority[face] != 0 && priority[face] < best) {
                best = priority[face];
                choice = face;
            }
        }
        if (choice < 0)
            return;
        OffsetFaceN(choice, mode, distances[choice]);
        priority[choice] = 0;
    }
}

void BoxBody::OffsetAllFaces(int mode, double d0, double d1, double d2, double d3, double d4, double d5)
{
    double distances[6] = {d0, d1, d2, d3, d4, d5};
    OffsetFaces(mode, distances);
}

// The record is not in face order: its entries 0 to 3 belong to faces 0, 2, 1 and 3.
void BoxBody::OffsetSideFaces(int mode, const double record[4])
{
    OffsetFaceN(0, mode, record[0]);
    OffsetFaceN(1, mode, record[2]);
    OffsetFaceN(2, mode, record[1]);
    OffsetFaceN(3, mode, record[3]);
}
