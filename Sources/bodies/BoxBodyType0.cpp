// Construction type 0: faces 0 and 1 carry the outline and are drawn as single polygons.
#include "bodies/BoxBody.h"
#include "bodies/BoxBodyDrawing.h"
#include "hostobjects/objects/CADObject.h"

namespace body_drawing {
namespace {

// Each face's rows end in a catch-all, and the narrower rows stand above it because they overlap
// it. That last row shows the edges a plain face is built on: all four for face 0, S8 S4 S10 S0,
// but just two opposite ones for a strip such as S9 S8 on face 2. Faces 4 and 5 mirror each other:
// adding 4 to the numbers of A3 S0 S2 B1 gives A7 S4 S6 B5, so a change to one such row needs its
// twin changed too.
constexpr FaceCase kCases[] = {
    Case(4, N(3), 1, true, "poly A3 S0 S2 B1 [Q3 G1] G2 G0"),
    Case(4, N(2), 1, false, "poly A2 S0 S3 B1 [Q2 G1] G3 G0"),
    Case(4, N(4), 1, false, "group strip A1 A0 | poly L1 L11 L5 L9 | strip C5 C4 | [poly C1 C11 C5 C9] | [strip T1 T0]"),
    Case(4, kAnyN, kAnyR, false, "strip S1 S0", true),

    Case(5, N(3), 1, true, "poly A7 S4 S6 B5 [Q7 G5] G6 G4"),
    Case(5, N(2), 1, false, "poly A6 S4 S7 B5 [Q6 G5] G7 G4"),
    Case(5, N(5), 1, false, "group strip A5 A4 | poly L1 L11 L5 L9 | strip C1 C0 | [poly C1 C11 C5 C9] | [strip T5 T4]"),
    Case(5, kAnyN, kAnyR, true, "strip F5 F4"),

    Case(2, N(0), kAnyR, true, "poly B6 S9 S2 A8 L6 C9 [C6 Q8]"),
    Case(2, N(1), kAnyR, false, "poly B6 S8 S2 A9 L6 C8 [C6 Q9]"),
    Case(2, N(5), 1, false, "poly A6 S8 S2 B9 [H6 H8] G2 G8"),
    Case(2, N(4), 1, false, "poly A2 S8 S6 B9 [H2 H8] G6 G8"),
    Case(2, N(2), 1, false, "group strip A9 A8 | strip L5 L1 | strip C11 C10 | [strip C5 C1] | [strip T9 T8]"),
    Case(2, N(2), kAnyR, false, "group strip A9 A8 | strip L5 L4 | strip C11 C10 | [strip C5 C4] | [strip T9 T8]"),
    Case(2, kAnyN, kAnyR, false, "strip S9 S8"),

    Case(3, N(0), kAnyR, true, "poly B7 S11 S3 A10 L7 C11 [C7 Q10]"),
    Case(3, N(1), kAnyR, false, "poly B7 S10 S3 A11 L7 C10 [C7 Q11]"),
    Case(3, N(3), 1, false, "group strip A11 A10 | strip L5 L1 | strip C9 C8 | [strip C5 C1] | [strip T11 T10]"),
    Case(3, N(3), kAnyR, false, "group strip A11 A10 | strip L5 L4 | strip C9 C8 | [strip C5 C4] | [strip T11 T10]"),
    Case(3, N(5), 1, false, "poly A7 S10 S3 B11 [H7 H10] G3 G10"),
    Case(3, N(4), 1, false, "poly A3 S10 S7 B11 [H3 H10] G7 G10"),
    Case(3, kAnyN, kAnyR, false, "strip S11 S10"),

    Case(0, N(2), kNotR1, true, "poly A8 S0 S10 B4 [Q8 G4] G10 G0"),
    Case(0, N(3), kNotR1, false, "poly A10 S0 S8 B4 [Q10 G4] G8 G0"),
    Case(0, N(0), kAnyR, false, "group poly A8 A4 A10 A0 | strip L4 L5 | poly C9 C5 C11 C1 | [strip C4 C5] | [poly T8 T4 T10 T0]"),
    Case(0, kAnyN, kAnyR, false, "poly S8 S4 S10 S0"),

    Case(1, N(2), kNotR1, true, "poly A9 S1 S11 B5 [Q9 G5] G11 G1"),
    Case(1, N(3), kNotR1, false, "poly A11 S1 S9 B5 [Q11 G5] G9 G1"),
    Case(1, N(1), kAnyR, false, "group poly A9 A5 A11 A1 | strip L5 L4 | poly C8 C4 C10 C0 | [strip C5 C4] | [poly T9 T5 T11 T1]"),
    // A rebate opening into face 1 from face R = 1 shortens it by the depth.
    Case(1, kAnyN, 1, false, "poly B9 B5 B11 B1"),
    Case(1, kAnyN, kAnyR, false, "poly S9 S5 S11 S1"),
};

}  // namespace

// The count is taken from the array, so rows can be added without touching this line. The unnamed
// namespace keeps this kCases apart from the tables of the same name for the other construction
// types.
const BodyDrawing kType0Drawing{0, kCases, std::size(kCases)};

}  // namespace body_drawing

// Uses the same table as the two methods for single pairs of faces, so a changed row reaches the
// whole body and the pairs alike.
CADObjectGroup BoxBody::BuildGeometryType0(CADObjectGroup& group) { return DrawBody(group, body_drawing::kType0Drawing); }

void BoxBody::AddType0Faces4And5(CADObjectGroup& group) { AddDrawnFaces(group, body_drawing::kType0Drawing, 4, 5); }

void BoxBody::AddType0Faces2And3(CADObjectGroup& group) { AddDrawnFaces(group, body_drawing::kType0Drawing, 2, 3); }
