// Construction type 1: faces 4 and 5 carry the outline and are drawn as single polygons.
#include "bodies/BoxBody.h"
#include "bodies/BoxBodyDrawing.h"
#include "hostobjects/objects/CADObject.h"

namespace body_drawing {
namespace {

// The outline faces end in rows naming all four of their edges, while a side face needs only a
// strip from an edge of face 5 to one of face 4, such as S6 S2 on face 2. Side faces come in
// mirrored pairs: from face 2 to face 3 the edges 2, 6, 8 and 9 become 3, 7, 10 and 11, and from
// face 0 to face 1 each number rises by 1, so A10 S0 S8 B4 becomes A11 S1 S9 B5. The catch-all row
// stands last for each face.
constexpr FaceCase kCases[] = {
    Case(4, N(3), 1, true, "poly A3 S0 S2 B1 [Q3 G1] G2 G0"),
    Case(4, N(2), 1, true, "poly A2 S0 S3 B1 [Q2 G1] G3 G0"),
    Case(4, N(4), 1, true, "group strip A2 A3 | poly L1 L11 L5 L9 | strip C6 C7 | [poly C1 C11 C5 C9] | [strip T2 T3]"),
    Case(4, kAnyN, kAnyR, true, "poly S2 S0 S3 S1", true),

    Case(5, N(3), 1, true, "poly A7 S4 S6 B5 [Q7 G5] G6 G4"),
    Case(5, N(2), 1, true, "poly A6 S4 S7 B5 [Q6 G5] G7 G4"),
    Case(5, N(5), 1, true, "group strip A6 A7 | poly L5 L11 L1 L9 | strip C2 C3 | [poly C5 C11 C1 C9] | [strip T6 T7]"),
    Case(5, kAnyN, kAnyR, true, "poly F6 F4 F7 F5", true),

    Case(2, N(2), 1, true, "group strip A6 A2 | poly L1 L11 L5 L9 | strip C7 C3 | [poly C1 C11 C5 C9] | [strip T6 T2]"),
    Case(2, N(2), 5, false, "group strip A6 A2 | poly L4 L6 L5 L7 | strip C7 C3 | [poly C4 C7 C5 C6] | [strip T6 T2]"),
    Case(2, N(4), 1, false, "poly A2 S8 S6 B9 [H2 H8] G6 G8"),
    Case(2, N(5), 1, false, "poly A6 S8 S2 B9 [H6 H8] G2 G8"),
    Case(2, N(1), kAnyR, false, "poly A9 S2 S8 B6 [Q9 G6] G8 G2"),
    Case(2, N(0), kAnyR, false, "poly A8 S2 S9 B6 [Q8 G6] G9 G2"),
    Case(2, kAnyN, kAnyR, false, "strip S6 S2"),

    Case(3, N(3), 1, true, "group strip A7 A3 | poly L1 L9 L5 L11 | strip C6 C2 | [poly C1 C9 C5 C11] | [strip T7 T3]"),
    Case(3, N(3), 5, false, "group strip A7 A3 | poly L6 L4 L7 L5 | strip C6 C2 | [poly C6 C4 C7 C5] | [strip T7 T3]"),
    Case(3, N(1), kAnyR, false, "poly A11 S3 S10 B7 [Q11 G7] G10 G3"),
    Case(3, N(4), 1, false, "poly A3 S10 S7 B11 [H3 H10] G7 G10"),
    Case(3, N(5), 1, false, "poly A7 S10 S3 B11 [H7 H10] G3 G10"),
    Case(3, N(0), kAnyR, false, "poly A10 S3 S11 B7 [Q10 G7] G11 G3"),
    Case(3, kAnyN, kAnyR, false, "strip S7 S3"),

    Case(0, N(3), 5, true, "poly A10 S0 S8 B4 [Q10 G4] G8 G0"),
    Case(0, N(2), 5, false, "poly A8 S0 S10 B4 [Q8 G4] G10 G0"),
    Case(0, N(0), kAnyR, false, "group strip A4 A0 | poly L6 L4 L7 L5 | strip C1 C5 | [poly C6 C4 C7 C5] | [strip T0 T4]"),
    Case(0, kAnyN, kAnyR, false, "strip S4 S0"),

    Case(1, N(3), 5, true, "poly A11 S1 S9 B5 [Q11 G5] G9 G1"),
    Case(1, N(2, 3) | N(4, 5), 1, false, "strip B5 B1"),
    Case(1, N(2), 5, false, "poly A9 S1 S11 B5 [Q9 G5] G11 G1"),
    Case(1, N(1), kAnyR, false, "group strip A5 A1 | poly L6 L4 L7 L5 | strip C0 C4 | [poly C6 C4 C7 C5] | [strip T1 T5]"),
    Case(1, kAnyN, kAnyR, false, "strip S5 S1"),
};

}  // namespace

// The leading number repeats the construction type and has to agree with the table passed beside
// it.
const BodyDrawing kType1Drawing{1, kCases, std::size(kCases)};

}  // namespace body_drawing

CADObjectGroup BoxBody::BuildGeometryType1(CADObjectGroup& group) { return DrawBody(group, body_drawing::kType1Drawing); }

// This pair and the pair 0 and 1 are the side faces of this type. Both are drawn from the full
// table, so their rows must stay in it even though the outline faces are listed first.
void BoxBody::AddType1Faces2And3(CADObjectGroup& group) { AddDrawnFaces(group, body_drawing::kType1Drawing, 2, 3); }

void BoxBody::AddType1Faces0And1(CADObjectGroup& group) { AddDrawnFaces(group, body_drawing::kType1Drawing, 0, 1); }
