/*
 * Cuts slabs off a body: the layer just inside a face, the layer just outside it, or a shifted
 * copy of the face. The work is done on a copy in which one ring of four edges is the face itself
 * and the opposite ring is the same face at the other side of the slab. The connecting edges are
 * fitted last, between the two finished rings. The output is assigned at the very end, so the
 * source body is read unchanged throughout.
 */
#include "bodies/BoxBody.h"

namespace {

struct Pair {
    int edge, opposite;
};
struct Connecting {
    int edge, ring;
};
// One row for each face: which edge across the body replaces which, the axis whose normals flip,
// and the connecting edges with their ring indices.
struct LayerRow {
    Pair offsetOrder[4];
    int insetOrder[4];
    int negatedAxis;
    Connecting offsetConnecting[4];
    Connecting insetConnecting[4];
    int cutAxis;
};

constexpr LayerRow kLayers[6] = {
    {{{0, 1}, {4, 5}, {8, 9}, {10, 11}}, {0, 8, 4, 10}, 1,
     {{2, 0}, {3, 2}, {6, 4}, {7, 6}}, {{2, 0}, {3, 2}, {6, 4}, {7, 6}}, 0},
    {{{1, 0}, {5, 4}, {9, 8}, {11, 10}}, {1, 5, 9, 11}, 1,
     {{2, 0}, {3, 2}, {6, 4}, {7, 6}}, {{2, 0}, {3, 2}, {6, 4}, {7, 6}}, 0},
    {{{2, 3}, {6, 7}, {8, 10}, {9, 11}}, {8, 9, 2, 6}, 0,
     {{0, 1}, {1, 3}, {4, 5}, {5, 7}}, {{0, 1}, {4, 5}, {1, 3}, {5, 7}}, 1},
    {{{10, 8}, {11, 9}, {3, 2}, {7, 6}}, {10, 11, 3, 7}, 0,
     {{0, 1}, {1, 3}, {4, 5}, {5, 7}}, {{0, 1}, {4, 5}, {1, 3}, {5, 7}}, 1},
    {{{0, 4}, {1, 5}, {2, 6}, {3, 7}}, {0, 1, 2, 3}, 2,
     {{8, 8}, {10, 9}, {9, 11}, {11, 10}}, {{8, 8}, {10, 9}, {9, 11}, {11, 10}}, 0},
    {{{4, 0}, {5, 1}, {6, 2}, {7, 3}}, {4, 5, 6, 7}, 2,
     {{8, 8}, {10, 9}, {9, 11}, {11, 10}}, {{8, 8}, {10, 9}, {9, 11}, {11, 10}}, 0},
};

// An edge reused on the far side of a slab bounds it from the other direction, so its normals
// along the moving axis must turn round.
void NegateAxis(EdgeLine3D& e, int axis)
{
    if (axis == 0)
        e.NegateNormalsX();
    else if (axis == 1)
        e.NegateNormalsY();
    else
        e.NegateNormalsZ();
}

// The result indexes fEdges directly in InsetLayer, so an edge listed in insetOrder must also
// appear in offsetOrder.
int OppositeOf(const LayerRow& row, int edge)
{
    for (const Pair& p : row.offsetOrder)
        if (p.edge == edge)
            return p.opposite;
    return -1;
}

}  // namespace

BoxBody BoxBody::FrontSlab(int mode, double thickness) const
{
    BoxBody before = *this;
    // With a thickness of 18, face 4 first goes out by 18 and the layer then reaches 18 back, so
    // the slab sits in front of the original face.
    before.OffsetFace4(mode, -thickness);
    BoxBody slab = before;
    before.MakeOffsetLayer4(slab, mode, thickness);
    return slab;
}

// Takes mode before face, while OffsetLayer takes face before mode; both are int, so a swap still
// compiles. A face outside 0 to 5 leaves out untouched.
void BoxBody::MakeOffsetLayer(BoxBody& out, int mode, int face, double d) const
{
    if (face >= 0 && face < 6)
        OffsetLayer(out, face, mode, d);
}

void BoxBody::MakeInsetLayer(BoxBody& out, int mode, int face, double d) const
{
    if (face >= 0 && face < 6)
        InsetLayer(out, face, mode, d);
}

void BoxBody::OffsetLayer(BoxBody& out, int face, int mode, double d) const
{
    const LayerRow& row = kLayers[face];
    BoxBody c = *this;
    c.OffsetFace(face, mode, d);
    // The moved ring must be copied to the opposite side before the next loop puts the original
    // face back over it.
    for (const Pair& p : row.offsetOrder) {
        EdgeLine3D moved = c.fEdges[p.edge];
        NegateAxis(moved, row.negatedAxis);
        c.fEdges[p.opposite] = moved;
    }
    for (const Pair& p : row.offsetOrder)
        c.fEdges[p.edge] = fEdges[p.edge];
    for (const Connecting& k : row.offsetConnecting) {
        c.fEdges[k.edge] = fEdges[k.edge];
        c.fEdges[k.edge] = c.CutEdge(k.ring, row.cutAxis);
    }
    out = c;
}

void BoxBody::InsetLayer(BoxBody& out, int face, int mode, double d) const
{
    const LayerRow& row = kLayers[face];
    BoxBody c = *this;
    switch (face) {
    case 0: c.InsetFace0(mode, d); break;
    case 1: c.InsetFace1(mode, d); break;
    case 2: c.InsetFace2(mode, d); break;
    case 3: c.InsetFace3(mode, d); break;
    case 4: c.InsetFace4(mode, d); break;
    default: c.InsetFace5(mode, d); break;
    }
    for (int edge : row.insetOrder) {
        EdgeLine3D source = fEdges[edge];
        NegateAxis(source, row.negatedAxis);
        c.fEdges[OppositeOf(row, edge)] = source;
    }
    for (const Connecting& k : row.insetConnecting)
        c.fEdges[k.edge] = c.CutEdge(k.ring, row.cutAxis);
    out = c;
}

void BoxBody::ShiftedLayer(BoxBody& out, int face, double d) const
{
    static constexpr Pair kFace1[4] = {{1, 0}, {5, 4}, {9, 8}, {11, 10}};
    static constexpr Pair kFace0[4] = {{0, 1}, {4, 5}, {8, 9}, {10, 11}};
    BoxBody c = *this;
    // A face other than 1 is treated as face 0.
    for (const Pair& p : face == 1 ? kFace1 : kFace0) {
        EdgeLine3D e = fEdges[p.edge];
        e.NegateNormalsY();
        c.fEdges[p.opposite] = e;
        e.NegateNormalsY();
        // Face 1 moves along -y, face 0 along +y: either way the slab lies outside the body.
        e.Translate(face == 1 ? 7 : 1, d);
        c.fEdges[p.edge] = e;
    }
    c.RebuildCrossEdges();
    out = c;
}

void BoxBody::CutToLengthAlongOblique(BoxBody& out, double length) const
{
    BoxBody c = *this;
    for (int k = 8; k < 12; ++k) {
        EdgeLine3D& e = c.fEdges[k];
        WorldPt3 dir, v0, v1, v2;
        int index = -1;
        const WorldPt3 p = e.GetPointAtDistance(length, dir, v0, v1, v2, &index);
        if (index < 0)
            continue;
        // If the cut falls in segment 1, two segments remain: points 0 and 1 stay and the cut
        // becomes point 2.
        e.SetSegmentCount(index + 1);
        e.SetPoint(index + 1, p);
    }
    // Face 5's ring between the new ends: 4 top (8 to 10), 5 bottom (9 to 11), 6 left (9 to 8), 7 right
    // (11 to 10), each keeping the vectors of its old first segment.
    static constexpr int kRing[4][3] = {{4, 8, 10}, {5, 9, 11}, {6, 9, 8}, {7, 11, 10}};
    for (const auto& r : kRing) {
        const EdgeLine3D& old = fEdges[r[0]];
        EdgeLine3D e(c.fEdges[r[1]].GetEndPoint(), c.fEdges[r[2]].GetEndPoint());
        for (int slot = 0; slot < 3; ++slot)
            e.SetNormal(slot, 0, old.GetNormal(slot, 0));
        c.fEdges[r[0]] = e;
    }
    out = c;
}
