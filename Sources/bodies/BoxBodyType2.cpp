// Construction type 2: faces 2 and 3 carry the outline and are drawn as single polygons.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/BoxBodyDrawing.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/CADObject.h"

namespace body_drawing {
namespace {

// Faces 2 and 3 end in rows with four edges, the side faces in strips of two. The numbers agree
// with the indices of fEdges: the plain face 0 row, S8 S10, names the two edges that
// AddNotchedSegments walks. The face 0 row reading only "segments" lists no edges, since a notched
// face 0 is a run of separate quads.
constexpr FaceCase kCases[] = {
    Case(4, N(4), 1, true, "group strip A2 A3 | strip L9 L11 | strip C6 C7 | [strip C9 C11] | [strip T2 T3]"),
    Case(4, N(3), 1, true, "poly A3 S0 S2 B1 [Q3 G1] G2 G0"),
    Case(4, N(2), 1, true, "poly A2 S0 S3 B1 [Q2 G1] G3 G0"),
    Case(4, kAnyN, kAnyR, true, "strip S2 S3"),

    Case(5, kAnyN, 5, true, "strip F6 F7"),
    Case(5, N(5), 1, true, "group strip A6 A7 | strip L9 L11 | strip C2 C3 | [strip C9 C11] | [strip T6 T7]"),
    Case(5, N(3), 1, true, "poly A7 S4 S6 B5 [Q7 G5] G6 G4"),
    Case(5, N(2), 1, true, "poly A6 S4 S7 B5 [Q6 G5] G7 G4"),
    Case(5, kAnyN, kAnyR, true, "strip S6 S7"),

    Case(2, N(2), 1, true, "group poly A2 A8 A6 A9 | poly L1 L9 L5 L11 | poly C3 C10 C7 C11 | [poly C1 C9 C5 C11] | [poly T2 T8 T6 T9]"),
    Case(2, N(2), kAnyR, false, "group poly A2 A8 A6 A9 | poly V0 V2 V1 V3 | poly V3 V10 V7 V11 | [poly V4 V6 V5 V7] | [poly P2 P8 P6 P9]"),
    Case(2, N(0), kAnyR, false, "poly A8 S2 S9 B6 [Q8 G6] G9 G2"),
    Case(2, N(1), kAnyR, false, "poly A9 S2 S8 B6 [Q9 G6] G8 G2"),
    Case(2, N(4), 1, false, "poly A2 S8 S6 B9 [H2 H8] G6 G8"),
    Case(2, N(5), 1, false, "poly A6 S8 S2 B9 [H6 H8] G2 G8"),
    Case(2, kAnyN, kAnyR, false, "poly S2 S8 S6 S9"),

    Case(3, N(3), 1, true, "group poly A3 A10 A7 A11 | poly L1 L11 L5 L9 | poly C2 C8 C6 C9 | [poly C1 C11 C5 C9] | [poly T3 T10 T7 T11]"),
    Case(3, N(3), kAnyR, false, "group poly A3 A10 A7 A11 | poly V0 V2 V1 V3 | poly V2 V8 V6 V9 | [poly V4 V6 V5 V7] | [poly P3 P10 P7 P11]"),
    Case(3, N(0), kAnyR, false, "poly A10 S3 S11 B7 [Q10 G7] G11 G3"),
    Case(3, N(1), kAnyR, false, "poly A11 S3 S10 B7 [Q11 G7] G10 G3"),
    Case(3, N(4), 1, false, "poly A3 S10 S7 B11 [H3 H10] G7 G10"),
    Case(3, N(5), 1, false, "poly A7 S10 S3 B11 [H7 H10] G3 G10"),
    Case(3, kAnyN, kAnyR, false, "poly S3 S10 S7 S11"),

    Case(0, N(0), kAnyR, true, "group strip A8 A10 | strip C2 C3 | strip C9 C11 | [strip C6 C7] | [strip P8 P10]"),
    Case(0, N(2, 3), kNotR1, false, "segments"),
    Case(0, kAnyN, kAnyR, true, "strip S8 S10"),

    Case(1, N(2, 3) | N(4, 5), 1, true, "poly B1 B9 B5 B11"),
    Case(1, N(1), kAnyR, true, "group strip A9 A11 | strip C2 C3 | strip C8 C10 | [strip C6 C7] | [strip P9 P11]"),
    Case(1, N(3), kAnyR, true, "poly B5 S9 S1 A11 C1 C9 [C5 P11]"),
    Case(1, N(2), kAnyR, true, "poly B5 S11 S1 A9 C1 C11 [C5 P9]"),
    Case(1, kAnyN, kAnyR, true, "strip S9 S11"),
};

// A vector of no length comes back as zero instead of causing a division by zero. In
// AddNotchedSegments this makes the climb 0, which keeps the quad plain.
WorldPt3 Unit(const WorldPt3& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length == 0 ? WorldPt3(0, 0, 0) : WorldPt3(v.x / length, v.y / length, v.z / length);
}

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

}  // namespace

const BodyDrawing kType2Drawing{2, kCases, std::size(kCases)};

}  // namespace body_drawing

CADObjectGroup BoxBody::BuildGeometryType2(CADObjectGroup& group) { return DrawBody(group, body_drawing::kType2Drawing); }

void BoxBody::AddType2Faces4And5(CADObjectGroup& group) { AddDrawnFaces(group, body_drawing::kType2Drawing, 4, 5); }

// In this type these are the outline faces, not side faces.
void BoxBody::AddType2Faces2And3(CADObjectGroup& group) { AddDrawnFaces(group, body_drawing::kType2Drawing, 2, 3); }

// Face 0 with a notch cut into face 2 or 3 along face 5: one quad per segment of edges 8 and 10, the
// last one notched at its end on face 5's side. The notch width and distance are measured along the body
// z axis and turned into lengths along the notched edge.
void BoxBody::AddNotchedSegments(CADObjectGroup& target, int n)
{
    using body_drawing::Scaled;
    using body_drawing::Unit;
    const EdgeLine3D& e8 = fEdges[8];
    const EdgeLine3D& e10 = fEdges[10];
    // Point i + 1 is needed on both edges, so the one with fewer segments sets the count. If
    // either has none, nothing is added.
    const int p = std::min(e8.GetSegmentCount(), e10.GetSegmentCount());
    // In order: the width along the edge, the reach across the face, and the distance from the
    // edge's end.
    const double w = fNotch[0], t = fNotch[1], s = fNotch[2];
    const TXString className(fClassName);
    // Swaps y and z, so from here on the body's z is the y of every point, and u.y below measures
    // the climb along the body's z.
    auto host = [](const WorldPt3& q) { return WorldPt3(q.x, q.z, q.y); };
    for (int i = 0; i < p; ++i) {
        // The corners run round the quad, with p0 and p3 on edge 8 and p1 and p2 on edge 10.
        // Another order would make its sides cross.
        const WorldPt3 p0 = host(e8.GetPoint(i)), p1 = host(e10.GetPoint(i));
        const WorldPt3 p2 = host(e10.GetPoint(i + 1)), p3 = host(e8.GetPoint(i + 1));
        std::vector<WorldPt3> corners = {p0, p1, p2, p3};
        // The notch sits at the end of edge 10 (n = 3) or of edge 8 (n = 2): u runs back along that
        // edge, v across the face.
        const WorldPt3 u = Unit(n == 3 ? p1 - p2 : p0 - p3);
        const WorldPt3 v = Unit(n == 3 ? p3 - p2 : p2 - p3);
        // The climb along z per unit of edge length. At 0.8, a width of 40 along z takes 40 / 0.8
        // = 50 along the edge. The reach t runs across the face and is not converted.
        const double q = std::fabs(u.y);
        // An edge that does not climb along z cannot carry the notch: the quad stays plain.
        if (i == p - 1 && q > kNearlyEqualTolerance) {
            const WorldPt3 au = Scaled(u, w / q), cu = Scaled(u, s / q), tv = Scaled(v, t);
            // With s = 0 the notch takes away the corner itself, which leaves six corners.
            // Otherwise the corner stays and the notch becomes a bay set back from it by cu, which
            // makes eight. Any n other than 3 is handled as a notch on edge 8.
            if (n == 3 && s == 0)
                corners = {p0, p1, p2 + au, p2 + au + tv, p2 + tv, p3};
            else if (s == 0)
                corners = {p0, p1, p2, p3 + tv, p3 + tv + au, p3 + au};
            else if (n == 3)
                corners = {p0, p1, p2 + cu + au, p2 + cu + au + tv, p2 + cu + tv, p2 + cu, p2, p3};
            else
                corners = {p0, p1, p2, p3, p3 + cu, p3 + cu + tv, p3 + cu + au + tv, p3 + cu + au};
        }
        ThreeDPoly polygon;
        polygon.SetClass(className);
        for (const WorldPt3& corner : corners)
            polygon.Add3DVertex(corner);
        // The corner list does not repeat its first point, so the last side exists only because
        // the polygon is closed.
        polygon.SetPolyClosed(true);
        polygon.SetColours(fBase.GetColourSet(4));
        polygon.ApplyTextureMapping(fBase.GetTexture(4), &fFrame);
        polygon.Reset();
        target.Add(polygon);
    }
}
