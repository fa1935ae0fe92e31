#pragma once
// What the side board builders share: the joint letters of carcass corner kinds and termination kinds,
// the vertical outline edge at an x, the cut of a rest outline into a piece, and one record per built
// piece.

#include <cstdint>

#include "geometry/Extended2DPoly.h"
#include "core/text/SideCodes.h"
#include "model/records/BoundaryThicknesses.h"
#include "sdk/MCObjectHandle.h"

class FrontNode;

namespace side_boards {

// 'S' runs through ('P'), 'G' is mitred ('M'), any other corner is set in ('I').
inline char SideCornerCode(char corner) { return corner == 'S' ? 'P' : corner == 'G' ? 'M' : 'I'; }

// The joint letter a middle side's termination kind gives the board it ends at, and the letter of the
// next piece: 0 'P'/'P', 2 "AbGl" 'M'/'I', 3 "AbGr" 'I'/'M', any other 'I'/'I'.
void TerminationCodes(int32_t kind, char& here, char& next);
// The next piece's letter of a paired middle side by its other termination kind: 0 'P', 3 'M', else 'I'.
char PairedNextCode(int32_t kind);

// The side code of a vertical outline edge at x; false when there is none.
bool FindVerticalEdgeAt(const Extended2DPoly& outline, double x, int32_t& code);

// The bottom position of a node: the bottom of its outline's z range for kind 2, else its smallest x.
double NodeBottomZ(const FrontNode& node);

// The piece of the rest below x (kind 2: in z) and the rest above x2; the rest's cut edge takes the
// code given (0 keeps the cut's own).
void CutRest(Extended2DPoly& rest, Extended2DPoly& piece, double pieceEnd, double restStart, int32_t pieceCutCode,
             int32_t restCutCode);

// One board part a side or bottom builder made: where its outline ran and the joint letters it was
// built with.
struct BuiltPiece {
    double minX = 0;
    double maxX = 0;
    SideCodes codes{SideCodes::kAbsent};
    BoundaryThicknesses thicknesses;
    int32_t previousId = 0;
    int32_t id = 0;
    double previousCut = 0;
    MCObjectHandle group = nullptr;
};

}  // namespace side_boards
