/*
 * Holds six thicknesses, one per side, and finds the one that bounds a given edge of a given box
 * face. That lookup goes from the face and edge through a fixed table to a side code, and from the
 * side code to the field. An unknown side or pair yields 0, which a caller cannot tell from a
 * neighbour of zero thickness.
 */
#include "model/records/BoundaryThicknesses.h"

namespace {
enum Side : int16_t { kTop = 0, kBottom, kLeft, kRight, kFront, kBack, kNone };

struct FaceEdge {
    int16_t face;
    int16_t edge;
    Side side;
};

// An edge belongs to two faces and stands under both, with a side as seen from each: edge 0 is the
// front of face 2 and the left of face 4.
constexpr FaceEdge kFaceEdges[] = {
    {0, 1, kFront}, {0, 5, kBack}, {0, 8, kLeft}, {0, 9, kRight},
    {1, 3, kFront}, {1, 7, kBack}, {1, 10, kRight}, {1, 11, kLeft},
    {2, 0, kFront}, {2, 4, kBack}, {2, 8, kTop}, {2, 11, kBottom},
    {3, 2, kFront}, {3, 6, kBack}, {3, 9, kTop}, {3, 10, kBottom},
    {4, 0, kLeft}, {4, 1, kTop}, {4, 2, kRight}, {4, 3, kBottom},
    {5, 4, kLeft}, {5, 5, kTop}, {5, 6, kRight}, {5, 7, kBottom},
};
}  // namespace

void BoundaryThicknesses::Set(double top, double bottom, double left, double right, double front, double back)
{
    fTop = top;
    fBottom = bottom;
    fLeft = left;
    fRight = right;
    fFront = front;
    fBack = back;
}

void BoundaryThicknesses::Negate() { Set(-fTop, -fBottom, -fLeft, -fRight, -fFront, -fBack); }

BoundaryThicknesses BoundaryThicknesses::Add(const BoundaryThicknesses& o) const
{
    BoundaryThicknesses sum;
    sum.Set(fTop + o.fTop, fBottom + o.fBottom, fLeft + o.fLeft, fRight + o.fRight, fFront + o.fFront, fBack + o.fBack);
    return sum;
}

double BoundaryThicknesses::GetBySide(int16_t side) const
{
    switch (side) {
    case kTop: return fTop;
    case kBottom: return fBottom;
    case kLeft: return fLeft;
    case kRight: return fRight;
    case kFront: return fFront;
    case kBack: return fBack;
    default: return 0;
    }
}

double BoundaryThicknesses::GetForFaceEdge(int16_t face, int16_t edge) const
{
    for (const FaceEdge& entry : kFaceEdges)
        if (entry.face == face && entry.edge == edge)
            return GetBySide(entry.side);
    return 0;
}
