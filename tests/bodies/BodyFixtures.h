/*
 * Builds a box from its six bounds as twelve one-segment edges, each carrying the inward normals
 * of the two faces that meet in it. MakeBox picks end points and normals, and BodyEdge packs them
 * into an edge line.
 */
#pragma once
// Bodies built by hand for the tests: an axis-aligned box with the face normals of its edges.

#include "bodies/BoxBody.h"

inline EdgeLine3D BodyEdge(const WorldPt3& a, const WorldPt3& b, const WorldPt3& nx, const WorldPt3& ny,
                           const WorldPt3& nz)
{
    EdgeLine3D e(a, b);
    e.SetNormalX(0, nx);
    e.SetNormalY(0, ny);
    e.SetNormalZ(0, nz);
    return e;
}

// Faces: 0 at y1, 1 at y0, 2 at x0, 3 at x1, 4 at z0, 5 at z1.
inline BoxBody MakeBox(double x0, double x1, double y0, double y1, double z0, double z1)
{
    // Fills the slot of the axis an edge runs along, as neither of its faces is perpendicular to
    // that axis.
    const WorldPt3 o(0, 0, 0);
    // Fixed directions, inward only if the lower bound comes first: with y0 above y1, n0 would
    // point out of the box.
    const WorldPt3 n0(0, -1, 0), n1(0, 1, 0), n2(1, 0, 0), n3(-1, 0, 0), n4(0, 0, 1), n5(0, 0, -1);
    BoxBody b;
    b.SetEdgeLine0(BodyEdge(WorldPt3(x0, y1, z0), WorldPt3(x1, y1, z0), o, n0, n4));
    b.SetEdgeLine1(BodyEdge(WorldPt3(x0, y0, z0), WorldPt3(x1, y0, z0), o, n1, n4));
    b.SetEdgeLine2(BodyEdge(WorldPt3(x0, y0, z0), WorldPt3(x0, y1, z0), n2, o, n4));
    b.SetEdgeLine3(BodyEdge(WorldPt3(x1, y0, z0), WorldPt3(x1, y1, z0), n3, o, n4));
    b.SetEdgeLine4(BodyEdge(WorldPt3(x0, y1, z1), WorldPt3(x1, y1, z1), o, n0, n5));
    b.SetEdgeLine5(BodyEdge(WorldPt3(x0, y0, z1), WorldPt3(x1, y0, z1), o, n1, n5));
    b.SetEdgeLine6(BodyEdge(WorldPt3(x0, y0, z1), WorldPt3(x0, y1, z1), n2, o, n5));
    b.SetEdgeLine7(BodyEdge(WorldPt3(x1, y0, z1), WorldPt3(x1, y1, z1), n3, o, n5));
    // These four join the z0 and z1 ends; edge 8 lies between faces 2 and 0.
    b.SetEdgeLine8(BodyEdge(WorldPt3(x0, y1, z0), WorldPt3(x0, y1, z1), n2, n0, o));
    b.SetEdgeLine9(BodyEdge(WorldPt3(x0, y0, z0), WorldPt3(x0, y0, z1), n2, n1, o));
    b.SetEdgeLine10(BodyEdge(WorldPt3(x1, y1, z0), WorldPt3(x1, y1, z1), n3, n0, o));
    b.SetEdgeLine11(BodyEdge(WorldPt3(x1, y0, z0), WorldPt3(x1, y0, z1), n3, n1, o));
    return b;
}
