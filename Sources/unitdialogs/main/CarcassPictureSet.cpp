/*
 * Chooses the bitmap ids for a carcass front view. It works on a plain Inputs record and keeps no
 * state beyond the stretchers flag and the id groups given at construction. ReadUnit fills the
 * inputs from a unit, and the picture methods then answer one id for each part asked for.
 * CornerPicture and BoardEnd complement each other: at a closed board with letter 'B' the corner
 * shows kNone and the board end has the picture.
 */
#include "unitdialogs/main/CarcassPictureSet.h"

#include "model/unit/CabinetUnit.h"

namespace {

// Bitmaps that do not change with the page: open top, open bottom, missing side, an open corner and
// the corner pictures of a top closed by stretchers only.
constexpr int kOpenTopOverStretchers = 31414, kOpenTopStretchers = 1882, kOpenBoard = 18037, kMissingSide = 18038;
constexpr int kOpenCorner = 18014, kStretcherCornerLeft = 31415, kStretcherCornerRight = 31416;

bool IsLeft(CarcassPictureSet::Corner c) { return c == CarcassPictureSet::kTopLeft || c == CarcassPictureSet::kBottomLeft; }
bool IsTop(CarcassPictureSet::Corner c) { return c == CarcassPictureSet::kTopLeft || c == CarcassPictureSet::kTopRight; }

}  // namespace

// Leaves the inset flags at false; a caller that wants the inset pictures sets them on the result.
CarcassPictureSet::Inputs CarcassPictureSet::ReadUnit(const CabinetUnit& unit)
{
    Inputs in;
    // Stretchers without a top board also count as closed, so TopBoard shows the board bitmap for
    // them.
    in.topClosed = unit.HasTopBoard() || unit.HasAnyTraverse();
    in.bottom = unit.HasBottomBoard();
    in.left = unit.HasLeftSide();
    in.right = unit.HasRightSide();
    in.corners[kTopLeft] = unit.GetCornerKindTopLeft();
    in.corners[kBottomLeft] = unit.GetCornerKindBottomLeft();
    in.corners[kTopRight] = unit.GetCornerKindTopRight();
    in.corners[kBottomRight] = unit.GetCornerKindBottomRight();
    return in;
}

bool CarcassPictureSet::HasStretchers(const CabinetUnit& unit)
{
    return unit.HasFrontTraverse() || unit.IsFrontTraverseRotated() || unit.HasBackTraverse() ||
           unit.IsBackTraverseRotated();
}

int CarcassPictureSet::TopBoard(const Inputs& in) const
{
    if (in.topClosed)
        return fGroups.boards[0];
    if (fStretchers && in.corners[kTopLeft] == 'B' && in.corners[kTopRight] == 'B')
        return kOpenTopOverStretchers;
    return fStretchers ? kOpenTopStretchers : kOpenBoard;
}

int CarcassPictureSet::BottomBoard(const Inputs& in) const { return in.bottom ? fGroups.boards[1] : kOpenBoard; }

int CarcassPictureSet::Side(const Inputs& in, bool left) const
{
    if (left ? in.left : in.right)
        return fGroups.boards[left ? 2 : 3];
    return kMissingSide;
}

int CarcassPictureSet::CornerPicture(const Inputs& in, Corner corner) const
{
    const bool side = IsLeft(corner) ? in.left : in.right;
    const char letter = in.corners[corner];
    // With the stretchers flag set the top never counts as closed here, so its mitre letter has no
    // effect: 'G' at the top left beside a left side gives sideThrough[0], not mitres[0].
    const bool closed = IsTop(corner) ? in.topClosed && !fStretchers : in.bottom;
    if (closed) {
        switch (letter) {
        case 'B': return kNone;
        case 'G': return side ? fGroups.mitres[corner] : fGroups.mitresAlone[corner];
        case 'S':
            // Without a side nothing can run through, so the corner takes the same picture as a
            // mitre standing alone.
            if (!side)
                return fGroups.mitresAlone[corner];
            return in.inset[corner] ? fGroups.insetCorners[corner] : fGroups.sideThrough[corner];
        default: return fGroups.sideThrough[corner];
        }
    }
    if (IsTop(corner) && fStretchers)
        return letter == 'B' || !side ? (IsLeft(corner) ? kStretcherCornerLeft : kStretcherCornerRight)
                                      : fGroups.sideThrough[corner];
    return side ? fGroups.sideThrough[corner] : kOpenCorner;
}

int CarcassPictureSet::BoardEnd(const Inputs& in, Corner corner) const
{
    const bool board = IsTop(corner) ? in.topClosed : in.bottom;
    // Only a board that is present and runs over the side has an end to show.
    if (!board || in.corners[corner] != 'B')
        return kNone;
    return in.inset[corner] ? fGroups.insetEnds[corner] : fGroups.boardEnds[corner];
}
