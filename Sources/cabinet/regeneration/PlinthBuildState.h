#pragma once
// What one plinth build works on: the normalised outline, the plinth group, the offsets of the pieces and
// the dividers that split the plinth. Shared by the build of the pieces and that of the levellers.

#include <optional>
#include <utility>
#include <vector>

#include "bodies/BoxBody.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/PlinthModel.h"

// A divider of the front division where the plinth pieces are split.
struct PlinthSplit {
    double x = 0;          // the divider's smallest x
    double thickness = 0;  // its thickness
    bool paired = false;
    int32_t kind2 = 0, kind4 = 0;
    int32_t id = -1;
    double fittingOffset = 0;
    // The plinth flags of the column the divider closes (the node just left of it) and of its own column.
    bool plinthBefore = true, plinthAfter = true;
    // Half the thickness on each side; a paired divider takes none.
    double Half() const { return paired ? 0.0 : thickness / 2; }
};

struct PlinthModel::BuildState {
    Extended2DPoly outline;
    int mode = 0;
    CADObjectGroup group{true};
    bool overLeft = false, overRight = false;
    double F = 0, G = 0;
    bool sidesToFloor = false;
    double coverInset = 0;
    double coverDrop = 0;  // a bottom cover's thickness and its offset: how far it lowers the unit
    std::vector<PlinthSplit> dividers;

    bool Over() const { return overLeft || overRight; }

    BoxBody OutlineBody(const Extended2DPoly& source) const
    {
        Extended2DPoly copy = source;
        copy.Normalize(false);
        BoxBody body;
        copy.FillBodyEdges(body);
        if (coverInset > 0)
            body.InsetFace1(mode, coverInset);
        return body;
    }
    // The slab of the height under the outline's body, square to the floor or following the sides.
    BoxBody Slab(const Extended2DPoly& source, double height, bool square) const
    {
        const BoxBody above = OutlineBody(source);
        BoxBody slab;
        if (square) {
            above.MakeShiftedLayer1(slab, height);
            return slab;
        }
        // Following the sides: the bottom face moved down by the height, the old bottom as the top.
        slab = above;
        slab.InsetFace1(mode, height);
        static constexpr int kBottomToTop[4][2] = {{1, 0}, {5, 4}, {9, 8}, {11, 10}};
        for (const auto& pair : kBottomToTop) {
            EdgeLine3D e = above.GetEdgeLine(pair[0]);
            e.NegateNormalsY();
            slab.SetEdgeLine(pair[1], e);
        }
        slab.RebuildCrossEdges();
        return slab;
    }
    // The part of the outline left (side 0) or right (side 1) of x.
    Extended2DPoly Cut(const Extended2DPoly& source, double x, int side) const
    {
        Extended2DPoly part = source;
        if (source.GetKind() == 2)
            side == 0 ? part.SetZRange(source.GetZMin(), x) : part.SetZRange(x, source.GetZMax());
        else
            source.CutAtXSimple(part, x, side);
        return part;
    }
};


// A column of the front division whose plinth is switched off (room for an appliance standing on the
// floor), along a leveller row from its start: the opening, where the levellers at its two edges stand and
// how much of the row it takes from the levellers spread along it.
struct PlinthLevellerGap {
    double from = 0, to = 0;
    double before = 0, after = 0;
    double excluded = 0;
};

// Where the levellers of a row of that length stand, from its start: the first at 0, the second at the end,
// two at the edges of every gap, the others spread over the row outside the gaps (one alone in the middle);
// at most 32. A plate (its extent from the point, left to right) over an obstacle moves to the nearer side
// of it. A place that falls in a gap or off the row gets no leveller (empty), the others keep their index.
std::vector<std::optional<double>> PlinthLevellerPositions(int count, double length,
                                                          const std::vector<std::pair<double, double>>& obstacles,
                                                          double plateLeft, double plateRight,
                                                          const std::vector<PlinthLevellerGap>& gaps = {});

// The gaps under the unit's front division along a row starting at rowStart (outline x), for a leveller of
// that fitting whose plate spans left to right and top to bottom about its point.
class CabinetUnit;
class FittingRecord;
std::vector<PlinthLevellerGap> PlinthLevellerGaps(CabinetUnit& unit, const FittingRecord& leveller, double rowStart,
                                                  double left, double top, double right, double bottom);
